#include "nutrition/nutrient_amount.h"

#include "common/text_helpers.h"

namespace {
constexpr double kTwoDecimalsBelow = 10.0;
constexpr double kOneDecimalBelow = 100.0;
constexpr std::size_t kFigureSize = 64;  // any float's figure
constexpr int kFirstCalorieShare = 3;
constexpr int kLastCalorieShare = 7;
}  // namespace

int FormatNutrientAmount(char* text, std::size_t size, float amount) {
    const char* format = amount < kTwoDecimalsBelow ? "%1.2f" : amount < kOneDecimalBelow ? "%2.1f" : "%2.0f";
    return FormatInto(text, size, format, static_cast<double>(amount));
}

double ShownNutrientAmount(float amount) {
    char text[kFigureSize];
    FormatNutrientAmount(text, sizeof text, amount);
    return LeadingNumber(text);
}

double CaloriesPerGram(int index) {
    switch (index) {
    case 2: return 4.25;
    case 3: return 3.92;
    case 8: return 6.9412;
    default: return 9.0;
    }
}

bool AllowanceIsCalorieShare(int index) { return index >= kFirstCalorieShare && index <= kLastCalorieShare; }

// One order of operations for the text and the chart, so that a figure on the edge of its last
// decimal rounds the same way in both.
double PercentageOfAllowance(int index, double amount, double calories, double allowance) {
    if (AllowanceIsCalorieShare(index) && calories > 0.0) {
        return amount * CaloriesPerGram(index) / calories * 100.0 / allowance * 100.0;
    }
    return amount * 100.0 / allowance;
}
