// How a food name is looked for: around its place in the sorted database, everywhere, or exactly.
#pragma once

enum SearchMode { QuickSearch = 0, CompleteSearch = 1, ExactName = 2 };
