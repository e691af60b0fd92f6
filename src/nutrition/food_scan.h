// Reading the three food files for a search text and keeping what matches.
#pragma once

#include <string_view>

#include "nutrition/search_mode.h"

// dietfood.dat from byte `start` on (negative counts as 0): to its end in CompleteSearch, at most
// 80 lines otherwise, the first of them being the rest of the line `start` falls in. Then
// recifood.dbs and newfoods.dbs whole, each where it exists. Every hit joins
// gFoodList; in ExactName mode the first hit of each file stops that file and puts its line into
// gFoodString, so the last file with a hit wins.
int ScanFoodFiles(long start, std::string_view text, SearchMode mode);
