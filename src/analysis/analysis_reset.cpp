/*
 * Clears the day totals and registers the functions that paint the two graphs and write the plan
 * report.
 */
#include "analysis/analysis_reset.h"

#include "analysis/nutrient_graph.h"
#include "analysis/plan_analysis.h"
#include "analysis/weight_graph.h"
#include "analysis/weight_totals.h"
#include "common/report_graphs.h"

void ResetAnalysis() {
    ClearDayTotals();
    RegisterGraphPainter(ReportGraph::Nutrient, DrawNutrientGraph);
    RegisterGraphPainter(ReportGraph::Weight, DrawWeightGraph);
    ResetPlanAnalysis();
}
