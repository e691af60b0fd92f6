// Finding foods by name in dietfood.dat, recifood.dbs and newfoods.dbs.
#pragma once

#include <string>

#include "nutrition/search_mode.h"

// Upper-cases text in place (a to z), empties gFoodList and gFoodString, and searches:
// QuickSearch reads at most 80 records around where text sorts, CompleteSearch every record,
// ExactName puts the record of that name into gFoodString. The names found are in gFoodList.
int SearchFoods(std::string& text, SearchMode mode);
