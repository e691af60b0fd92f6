// Lists the foods of one category in gFoodList.
#pragma once

// Categories 0 to 82 through the category index; RECIPES and ADDITIONAL FOODS list every record
// of recifood.dbs and newfoods.dbs, and answer kStatusFailed with an empty list, silently, when
// their file is missing. A number outside the table answers 0 and changes nothing.
int CategorySearch(int category);
