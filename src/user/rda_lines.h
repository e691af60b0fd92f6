// Where a user's national allowances sit in RDAS.DAT, and where each value field of a line goes.
#pragma once

#include <array>

constexpr int kRdaValueFields = 36;
constexpr int kNoRdaLine = -1;

// Value field k (1 = the first after the label) goes to NutrientTable index RdaColumnMap[k].
inline constexpr std::array<int, kRdaValueFields + 1> RdaColumnMap = {
    -1,                                  // the label
    2,  4,  3,  33, 1,  8,  10, 30, 34,  // fields 1 to 9
    35, 22, 24, 25, 27, 28, 36, 29, 23,  // 10 to 18
    26, 11, 15, 16, 14, 21, 20, 18, 19,  // 19 to 27
    12, 17, 13, 32, 31, 5,  9,  6,  7,   // 28 to 36
};

// Line numbers count from 0; an increment line is added on top of the base line.
struct RdaLines {
    int base = kNoRdaLine;
    int increment = kNoRdaLine;
};

// No base line for the personal system (18) or a number that names no system.
RdaLines ChooseRdaLines(int system, float age, int category);
