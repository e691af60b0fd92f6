/*
 * Maps report kinds to graphs and keeps each graph's painter in a table indexed by the enum value,
 * so the view can draw without knowing who paints.
 */
#include "common/report_graphs.h"

#include <cstddef>
#include <iterator>

#include "common/main_window.h"

namespace {
GraphPainter gPainters[] = {nullptr, nullptr};
// Holds only while Weight stays the last enumerator.
static_assert(std::size(gPainters) == static_cast<std::size_t>(ReportGraph::Weight) + 1);
}  // namespace

ReportGraph GraphOfReportKind(int reportKind) { return reportKind == 0 ? ReportGraph::Nutrient : ReportGraph::Weight; }

int GraphColumnWidth(ReportGraph graph) {
    return graph == ReportGraph::Nutrient ? gNutrientColumnWidth : gWeightColumnWidth;
}

GraphPainter GraphPainterFor(ReportGraph graph) { return gPainters[static_cast<int>(graph)]; }

void RegisterGraphPainter(ReportGraph graph, GraphPainter painter) { gPainters[static_cast<int>(graph)] = painter; }
