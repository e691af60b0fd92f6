/*
 * Runs each analysis module's own reset or registration, so that callers need just one call.
 */
#include "analysis/analysis_reset.h"

#include "analysis/nutrient_graph.h"
#include "analysis/plan_analysis.h"
#include "analysis/weight_graph.h"
#include "analysis/weight_totals.h"

void ResetAnalysis() {
    ClearDayTotals();
    RegisterNutrientGraph();
    RegisterWeightGraphs();
    ResetPlanAnalysis();
}
