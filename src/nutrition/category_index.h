// The foods of an indexed category (0 to 82), read through catindex.dat and cattable.dat.
#pragma once

// Fills gFoodList with the category's names as the run lists them, each cut at its first comma
// and to 25 characters. A missing file is shown and answers kStatusFailed with gFoodList as it
// was. A run start that cannot be used (negative, or not held by a short catindex.dat) lists
// nothing, like an empty run. A run ends at -1, at the end of cattable.dat, at an offset that is
// no place in dietfood.dat, or when the list is full.
int ListIndexedCategory(int category);
