// The bar chart of a nutrient report: each nutrient's amount as a share of its allowance.
#pragma once

#include "platform/win_types.h"

// Paints the nutrient columns that meet `repaint` from the amounts gFoodValues holds and gRdas.
void DrawNutrientGraph(HDC dc, int columnWidth, int clientWidth, int clientHeight, int top, int scrollPosition,
                       const RECT& repaint);
