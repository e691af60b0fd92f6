// The graphs of the report view's graphic mode. The subsystem that draws a report kind's graph
// registers its description; a kind without one shows the header band only.
#pragma once

#include "common/report_kind.h"
#include "platform/win_types.h"

// Where a graph is painted: column i at (i - scrollPosition) * columnWidth, under `top`, the top
// of the scrolling region.
struct GraphArea {
    int columnWidth;
    int columnCount;
    int clientWidth;
    int clientHeight;
    int top;
    int scrollPosition;
    RECT repaint;  // only the columns that meet it need painting
};

using GraphPainter = void (*)(HDC dc, const GraphArea& area);

struct ReportGraph {
    int columnCount;
    int columnCharacters;  // a column's width in average character widths of the main window
    GraphPainter paint;
};

void RegisterReportGraph(ReportKind kind, const ReportGraph& graph);
// nullptr when no graph is registered for the kind.
const ReportGraph* ReportGraphOf(ReportKind kind);
// In pixels: also the unit of a horizontal scroll step.
int ColumnWidthOf(const ReportGraph& graph);
