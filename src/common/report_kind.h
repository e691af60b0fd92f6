// What a report on view is: a nutrient report or a weight analysis, the day's or the week's.
#pragma once

// The values are the state the scripted window dump shows.
enum class ReportKind {
    Nutrient = 0,
    DayWeight = 1,
    WeekWeight = 2,
};
