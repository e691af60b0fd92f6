/*
 * Leads from a report kind to its graph, and from the graph to its column width and painter. The
 * enum value is the index into kPainters.
 */
#include "shell/report_graphs.h"

#include <cstddef>
#include <iterator>

#include "analysis/nutrient_graph.h"
#include "analysis/weight_graph.h"
#include "shell/main_window.h"

namespace {
// One entry per ReportGraph, in its order.
constexpr GraphPainter kPainters[] = {
    DrawNutrientGraph,
    DrawWeightGraph,
};
// Catches a missing or extra painter, but not two in the wrong order.
static_assert(std::size(kPainters) == static_cast<std::size_t>(ReportGraph::Weight) + 1);
}  // namespace

// Kinds 1 and 2, day and week, share the weight graph.
ReportGraph GraphOfReportKind(int reportKind) { return reportKind == 0 ? ReportGraph::Nutrient : ReportGraph::Weight; }

int GraphColumnWidth(ReportGraph graph) {
    return graph == ReportGraph::Nutrient ? gNutrientColumnWidth : gWeightColumnWidth;
}

GraphPainter GraphPainterFor(ReportGraph graph) { return kPainters[static_cast<int>(graph)]; }
