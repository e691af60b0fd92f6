#include "analysis/analysis_reset.h"

#include <algorithm>

#include "analysis/nutrient_graph.h"
#include "analysis/plan_analysis.h"
#include "analysis/weight_graph.h"
#include "common/report_graphs.h"

void ResetAnalysis() {
    std::fill(std::begin(gDayIntake), std::end(gDayIntake), 0.0f);
    std::fill(std::begin(gDayExpenditure), std::end(gDayExpenditure), 0.0f);
    RegisterGraphPainter(ReportGraph::Nutrient, DrawNutrientGraph);
    RegisterGraphPainter(ReportGraph::Weight, DrawWeightGraph);
    ResetPlanAnalysis();
}
