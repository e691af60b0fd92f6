/*
 * Draws calorie balances as bars above or below a zero line, from the totals in gDayIntake and
 * gDayExpenditure. DrawWeightGraph finds the columns to repaint, GraphOf works out one scale for
 * them, and DrawColumn turns a balance into a bar with its three labels. The scale is taken from
 * all the graph's days even when a single column is repainted, so a bar keeps its height. Day and
 * week share this path and differ only by their column count.
 */
#include "analysis/weight_graph.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "analysis/graph_drawing.h"
#include "common/text_helpers.h"
#include "platform/windows.h"
#include "user/options.h"
#include "user/user_record.h"

float gDayIntake[kWeekDays];
float gDayExpenditure[kWeekDays];

namespace {
constexpr int kWeekColumns = kWeekDays + 1;  // the days and the week's total
constexpr int kColumnCharacters = 8;
constexpr int kDayColumnCharacters = 16;  // alone in the window, it has room for its labels
constexpr int kTotalColumn = kWeekDays;
constexpr int kShortestGap = 5;  // bars stop this far above the day labels
constexpr double kSmallestScale = 350.0;
constexpr const char* kDayLabels[kWeekDays] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

struct Graph {
    int top;
    int bottom;
    int height;
    int zero;
    int days;
    double total;
    double reference;
    double divisor;
};

double Balance(int day) { return static_cast<double>(gDayIntake[day]) - gDayExpenditure[day]; }

Graph GraphOf(int clientHeight, int top, int columnCount, const GraphFont& font) {
    Graph graph{};
    // Leaves room for two label lines above the tallest bar: with barTop at graph.top, the pounds
    // label starts one pixel below the area's top.
    graph.top = top + 2 * font.lineHeight + 3;
    graph.bottom = clientHeight - font.lineHeight - 2;
    graph.height = graph.bottom - graph.top;
    graph.zero = graph.top + graph.height / 2;
    graph.days = std::min(columnCount, kWeekDays);
    for (int day = 0; day < graph.days; ++day) graph.total += Balance(day);
    // A total beyond ten times a pound's calories a day gets twice the room.
    double perDay = gOptions.caloriesPerPound / 7.0;
    double scale = std::max(kSmallestScale, std::fabs(gUser.weightGoal) * 2.0 * perDay);
    graph.divisor = std::fabs(graph.total) > 10.0 * perDay ? 10.0 : 5.0;
    // The floor of 350 keeps DrawColumn from dividing by zero. With 3500 calories a pound, a goal
    // of -1 and a target of 2100, the reference is the largest of 350, 1000 and 700; a balance of
    // +500 then rises 500 / 1000 / 5, a tenth of the height.
    graph.reference = std::max(scale, static_cast<double>(gUser.targetIntake / 3));
    return graph;
}

void DrawColumn(HDC dc, int column, int x0, int columnWidth, const Graph& graph, const GraphFont& font) {
    double value = column == kTotalColumn ? graph.total : Balance(column);
    int y = TruncateToInt(graph.zero - value / graph.reference * graph.height / graph.divisor);
    // Screen y grows downward, so a surplus puts y above the zero line and a deficit below it.
    // Ordering y against zero gives a proper top and bottom either way, and the outer limits cut
    // off a bar that leaves the scale.
    int barTop = std::max(std::min(y, graph.zero), graph.top);
    int barBottom = std::min(std::max(y, graph.zero), graph.bottom - kShortestGap);
    DrawBar(dc, x0, barTop, x0 + columnWidth, barBottom, ColumnColour(column));

    int c = font.charWidth;
    int right = x0 + columnWidth;
    if (graph.days == 1) {
        DrawColumnLabel(dc, font, x0 + c, barBottom + 2, x0, right, "ONE DAY");
    } else if (column == kTotalColumn) {
        DrawColumnLabel(dc, font, x0 + 2 * c, barBottom + 2, x0, right, "TOTAL");
    } else {
        DrawColumnLabel(dc, font, x0 + 3 * c, barBottom + 2, x0, right, kDayLabels[column]);
    }
    char text[64];
    int length = FormatInto(text, sizeof text, "%+d Cal", TruncateToInt(value));
    DrawColumnLabel(dc, font, x0 + c, barTop - font.lineHeight - 1, x0, right, std::string_view(text, length));
    length = FormatInto(text, sizeof text, "%+2.2f lbs", value / gOptions.caloriesPerPound);
    DrawColumnLabel(dc, font, x0 + c, barTop - 2 * font.lineHeight - 2, x0, right, std::string_view(text, length));
}
}  // namespace

void DrawWeightGraph(HDC dc, const GraphArea& area) {
    // The day's one bar stands in the middle of the window, not lost at its left edge.
    int origin = area.columnCount == 1 ? std::max(0, (area.clientWidth - area.columnWidth) / 2) : 0;
    // VisibleColumns is not told of the origin, so the area is shifted back by it: in a window of
    // 600 with a column of 200, the origin is 200 and an area from 200 to 400 becomes 0 to 200.
    RECT repaint = area.repaint;
    repaint.left -= origin;
    repaint.right -= origin;
    ColumnSpan columns = VisibleColumns(area.scrollPosition, repaint, area.columnWidth, area.columnCount);
    GraphFont font = SelectGraphFont(dc);
    Graph graph = GraphOf(area.clientHeight, area.top, area.columnCount, font);
    for (int column = columns.first; column < columns.end; ++column) {
        DrawColumn(dc, column, origin + area.columnWidth * (column - area.scrollPosition), area.columnWidth, graph,
                   font);
    }
    RestoreFont(dc, font);
    DrawDottedLine(dc, graph.zero, area.clientWidth);
}

void RegisterWeightGraphs() {
    RegisterReportGraph(ReportKind::DayWeight, ReportGraph{1, kDayColumnCharacters, DrawWeightGraph});
    RegisterReportGraph(ReportKind::WeekWeight, ReportGraph{kWeekColumns, kColumnCharacters, DrawWeightGraph});
}
