// The graphs of the report view's graphic mode; the subsystems that draw them register their painters.
#pragma once

#include "platform/win_types.h"

// Paints the columns that meet `repaint`, column i at (i - scrollPosition) * columnWidth; `top`
// is the top of the scrolling region.
using GraphPainter = void (*)(HDC dc, int columnWidth, int clientWidth, int clientHeight, int top, int scrollPosition,
                              const RECT& repaint);

enum class ReportGraph {
    Nutrient,  // report kind 0
    Weight,    // report kinds 1 and 2
};

ReportGraph GraphOfReportKind(int reportKind);
// The width of one graph column, also the unit of a horizontal scroll step.
int GraphColumnWidth(ReportGraph graph);
// nullptr until a subsystem registers the graph's painter: the view then shows the header only.
GraphPainter GraphPainterFor(ReportGraph graph);
void RegisterGraphPainter(ReportGraph graph, GraphPainter painter);
