/*
 * Draws a nutrient report as bars, column 0 standing for nutrient 1. The report view calls
 * DrawNutrientGraph, which works out the font and the chart's bounds once per paint and then has
 * DrawColumn draw each visible column. Amounts and allowances are read from gFoodValues and gRdas
 * at that moment, so a repaint shows whatever they hold by then.
 */
#include "analysis/nutrient_graph.h"

#include <algorithm>
#include <string_view>

#include "analysis/graph_drawing.h"
#include "common/nutrient_table.h"
#include "common/text_helpers.h"
#include "nutrition/food_record.h"
#include "nutrition/nutrient_amount.h"
#include "platform/windows.h"
#include "user/rdas.h"

namespace {
constexpr int kColumnCharacters = 6;
constexpr int kShortestBar = 5;
constexpr double kChartTopPercentage = 200.0;
constexpr int kFineResolution = 400;  // from this vertical resolution on, labels are set in a little
constexpr int kShortAmountLabel = 7;
constexpr double kWidestIndentedPercentage = 9999.0;
constexpr int kCalories = 1;

// Of the amount as its label shows it, as the text report does, so that chart and text agree.
double PercentageOfColumn(int nutrient) {
    return PercentageOfAllowance(nutrient, ShownNutrientAmount(gFoodValues[nutrient]), gFoodValues[kCalories],
                                 gRdas[nutrient]);
}

struct Chart {
    int top;
    int base;
    int height;
};

// Room above the chart for the two labels of the tallest bar, below it for the abbreviations.
Chart ChartOf(int clientHeight, int top, const GraphFont& font) {
    // A client height of 400, top 20 and line height 16 give a chart from 55 down to 382, 327
    // high.
    Chart chart{top + 2 * font.lineHeight + 3, clientHeight - font.lineHeight - 2, 0};
    chart.height = chart.base - chart.top;
    return chart;
}

// Pixel rows grow downwards, so a higher percentage gives a smaller result. With top 55, base 382
// and height 327, 100 % ends at 218, 300 % is held at 55 and 0 % still gets a bar from 377. The
// shortest bar is applied last and so wins over the chart's top in a very low window.
int BarTop(const Chart& chart, double percentage) {
    int barTop = TruncateToInt(chart.base - percentage / kChartTopPercentage * chart.height);
    barTop = std::max(barTop, chart.top);
    return std::min(barTop, chart.base - kShortestBar);
}

// Wide enough for any float and a unit; a longer number is cut.
using LabelText = char[64];

// The view returned points into the caller's buffer, so it must be drawn before that buffer is
// used for another label.
std::string_view AmountLabel(LabelText& text, float amount, const char* unit) {
    int length = FormatNutrientAmount(text, sizeof text, amount);
    length += FormatInto(text + length, sizeof text - static_cast<std::size_t>(length), "%s", unit);
    return std::string_view(text, static_cast<std::size_t>(length));
}

std::string_view PercentageLabel(LabelText& text, double percentage) {
    const char* format = percentage < 100.0 ? "%2.1f%%" : "%3.0f%%";
    return std::string_view(text, FormatInto(text, sizeof text, format, percentage));
}

// A nutrient without an allowance gets the shortest bar in the window's colour and its amount, but
// no percentage, since there is nothing to divide by. The amount stands one line above the bar and
// the percentage one line above that.
void DrawColumn(HDC dc, int column, int left, int right, const Chart& chart, const GraphFont& font, int resolution) {
    int nutrient = column + 1;
    bool hasAllowance = gRdas[nutrient] > 0.0f;
    double percentage = hasAllowance ? PercentageOfColumn(nutrient) : 0.0;
    int barTop = hasAllowance ? BarTop(chart, percentage) : chart.base - kShortestBar;
    DrawBar(dc, left, barTop, right, chart.base, hasAllowance ? ColumnColour(column) : kWindowColour);

    const NutrientEntry& entry = NutrientTable[nutrient];
    DrawColumnLabel(dc, font, left + font.charWidth, chart.base + 2, left, right, entry.abbreviation);

    LabelText text;
    std::string_view amount = AmountLabel(text, gFoodValues[nutrient], entry.unit);
    // The two indents differ at the limit: at exactly 400 the percentage is indented but the
    // amount is not.
    bool indentAmount = amount.size() < kShortAmountLabel && resolution > kFineResolution;
    DrawColumnLabel(dc, font, indentAmount ? left + font.charWidth / 2 : left, barTop - font.lineHeight - 1, left,
                    right, amount);

    if (hasAllowance) {
        bool indentPercentage = percentage <= kWidestIndentedPercentage && resolution >= kFineResolution;
        DrawColumnLabel(dc, font, indentPercentage ? left + font.charWidth : left, barTop - 2 * font.lineHeight - 2,
                        left, right, PercentageLabel(text, percentage));
    }
}
}  // namespace

void DrawNutrientGraph(HDC dc, const GraphArea& area) {
    ColumnSpan columns = VisibleColumns(area.scrollPosition, area.repaint, area.columnWidth, area.columnCount);
    GraphFont font = SelectGraphFont(dc);
    // This is the height of the whole screen in pixels, not of the window.
    int resolution = GetDeviceCaps(dc, VERTRES);
    Chart chart = ChartOf(area.clientHeight, area.top, font);
    for (int column = columns.first; column < columns.end; ++column) {
        // With scroll position 3 and columns 50 wide, column 5 starts at 100.
        int left = area.columnWidth * (column - area.scrollPosition);
        DrawColumn(dc, column, left, left + area.columnWidth, chart, font, resolution);
    }
    RestoreFont(dc, font);
    // Where a bar of exactly 100 % ends.
    DrawDottedLine(dc, chart.top + chart.height / 2, area.clientWidth);
}

void RegisterNutrientGraph() {
    // The last of the 36 columns reads nutrient 36, so the nutrient arrays must reach that index.
    RegisterReportGraph(ReportKind::Nutrient, ReportGraph{kNutrientGraphColumns, kColumnCharacters, DrawNutrientGraph});
}
