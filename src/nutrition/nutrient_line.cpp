#include "nutrition/nutrient_line.h"

#include <string>
#include <string_view>

#include "common/report.h"
#include "common/text_helpers.h"
#include "nutrition/nutrient_amount.h"

namespace {
constexpr float kGramsBasis = 100.0f;
constexpr double kTwoDecimalsBelow = 10.0;
constexpr double kOneDecimalBelow = 100.0;
constexpr float kNoAllowance = -1.0f;
constexpr std::size_t kAmountWidth = 30;
constexpr std::size_t kCalorieShareColumn = 40;
constexpr int kFirstCalorieShare = 2;  // protein to alcohol carry energy
constexpr int kLastCalorieShare = 8;

// A float's amount takes at most 40 characters; a wider percentage would lie past the line's end.
using NumberText = char[kReportLineSize];

// A percentage column: one blank more below 10 keeps the column's width, no decimal from 100 on.
void AppendPercentage(std::string& line, double percentage, const char* lead, const char* label) {
    line += lead;
    if (percentage < kTwoDecimalsBelow) line += ' ';
    NumberText text;
    FormatInto(text, sizeof text, percentage < kOneDecimalBelow ? "%3.1f" : "%4.0f", percentage);
    line += text;
    line += label;
}

void PadTo(std::string& line, std::size_t width) {
    if (line.size() < width) line.resize(width, ' ');
}
}  // namespace

void NutrientLine(int index, float gramWeight, float servingCalories, const char* longName, const char* unit,
                  float allowance, FoodFieldWalk& position) {
    std::string_view field = position.next();
    const std::optional<float> stored = FoodValue(field);
    float number = stored.value_or(0.0f);
    // Index 0 is the serving's weight itself; the others are per 100 grams.
    float amount = index > 0 ? number * gramWeight / kGramsBasis : number;
    // The graph gets a negative value as it was read.
    gFoodValues[index] = number > 0.0f ? amount : number;

    bool available = stored.has_value();
    NumberText valueText = "NA";
    if (available) FormatNutrientAmount(valueText, sizeof valueText, amount);
    std::string line;
    line.reserve(kReportLineSize);
    line += "   ";
    line += longName;
    line += "  ";
    line += valueText;
    line += ' ';
    line += available ? unit : "  ";
    // Percentages are of the amount as shown, so that they agree with the printed figure.
    double shown = LeadingNumber(valueText);
    double perGram = CaloriesPerGram(index);

    if (allowance != kNoAllowance && allowance != 0.0f) {
        PadTo(line, kAmountWidth);
        if (available && allowance > 0.0f && servingCalories > 0.0f) {
            AppendPercentage(line, PercentageOfAllowance(index, shown, servingCalories, allowance), " ", "% RDA");
        }
    }
    if (index >= kFirstCalorieShare && index <= kLastCalorieShare && servingCalories > 0.0f) {
        PadTo(line, kCalorieShareColumn);
        AppendPercentage(line, shown * perGram / servingCalories * 100.0, "  ", "% CAL");
    }
    ReportAppend(line);
}
