// The bar chart of a nutrient report: each nutrient's amount as a share of its allowance.
#pragma once

#include "common/report_graphs.h"

constexpr int kNutrientGraphColumns = 36;  // calories to sodium; the gram weight has no column

// Paints the nutrient columns that meet the repainted area from the amounts gFoodValues holds and
// gRdas.
void DrawNutrientGraph(HDC dc, const GraphArea& area);
// The graph of every nutrient report, for the report view.
void RegisterNutrientGraph();
