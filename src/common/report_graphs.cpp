/*
 * Keeps one optional graph description per report kind in a table indexed by the kind's value;
 * lookups return a pointer into it, so registering a kind again changes what earlier pointers
 * show.
 */
#include "common/report_graphs.h"

#include <array>
#include <optional>

#include "common/main_window.h"

namespace {
std::array<std::optional<ReportGraph>, 3> gGraphs;
// WeekWeight is 2, hence three slots.
static_assert(gGraphs.size() == static_cast<std::size_t>(ReportKind::WeekWeight) + 1);

std::optional<ReportGraph>& GraphSlot(ReportKind kind) { return gGraphs.at(static_cast<std::size_t>(kind)); }
}  // namespace

void RegisterReportGraph(ReportKind kind, const ReportGraph& graph) { GraphSlot(kind) = graph; }

const ReportGraph* ReportGraphOf(ReportKind kind) {
    const std::optional<ReportGraph>& graph = GraphSlot(kind);
    return graph ? &*graph : nullptr;
}

int ColumnWidthOf(const ReportGraph& graph) { return graph.columnCharacters * gCharWidth; }
