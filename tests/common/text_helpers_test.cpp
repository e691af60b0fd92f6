/*
 * Checks how numbers are read from text, how values are narrowed or formatted, and how names are
 * cut, mostly at the edges of what the result can hold. The tests share no state and can run in
 * any order, as each passes literals or a local buffer and compares what comes back. Number
 * reading is held against strtod where the two must agree and against a fixed table where they
 * must differ. Helpers that write into a caller's buffer are given one too small for the text.
 */
#include "common/text_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {
TEST(LeadingNumber, ReadsTheLeadingNumberOnly) {
    EXPECT_DOUBLE_EQ(LeadingNumber("2x"), 2.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("x2"), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(""), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(".5"), 0.5);
    EXPECT_DOUBLE_EQ(LeadingNumber("-1.25kg"), -1.25);
    EXPECT_DOUBLE_EQ(LeadingNumber("?"), 0.0);
}

TEST(LeadingNumber, ReadsWhatTheStandardConversionReads) {
    for (const char* text : {"12.5", "-12.5", ".5",    "-.5",    "5.",  "1e3",   "1e",  "1.2.3", "  7",   "+3",  "-",
                             ".",    "-x",    "1e999", "1e-999", "0.1", "00012", "3,4", "7\r\n", "2e+3x", "\t-4"}) {
        // Compares exactly rather than within a tolerance, so the last bit must match strtod as
        // well; 1e999 has to give the same infinity and 1e-999 the same underflowed value.
        EXPECT_EQ(LeadingNumber(text), std::strtod(text, nullptr)) << text;
    }
}

// The standard conversion of today reads these as numbers; typed into a field they are text.
TEST(LeadingNumber, ReadsOnlyDecimalNumbers) {
    // strtod would give 26 for 0x1A, and a NaN or infinity for the words. Here the words count as
    // 0 and a hexadecimal number yields no more than its leading zero.
    const std::pair<const char*, double> cases[] = {
        {"nan", 0.0},  {"NAN", 0.0},    {"inf", 0.0},   {"-inf", 0.0},  {"infinity", 0.0},
        {"0x1A", 0.0}, {"-0x1A", -0.0}, {"12x3", 12.0}, {"+.5e1", 5.0},
    };
    for (const auto& [text, expected] : cases) {
        double value = LeadingNumber(text);
        EXPECT_FALSE(std::isnan(value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(LeadingNumber, DoesNotReadBeyondTheView) {
    // The view ends after "12", but "345" follows it in memory. A conversion that ran on to the
    // terminating null would return 12345.
    std::string_view digits = std::string_view("12345").substr(0, 2);
    EXPECT_DOUBLE_EQ(LeadingNumber(digits), 12.0);
}

TEST(TruncateToInt, GoesTowardZeroAndStopsAtTheLimits) {
    EXPECT_EQ(TruncateToInt(2.9), 2);
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    // Converting a double outside the range of int is undefined in C++, so the limits and NaN need
    // an answer chosen before the cast.
    EXPECT_EQ(TruncateToInt(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}

TEST(FormatInto, CutsToTheBufferAndTerminates) {
    // Room for five characters and the terminator. 1234.5678 formats as "1234.57", seven
    // characters, and the result is the 5 that were kept, not the 7 that snprintf would report.
    char buffer[6];
    EXPECT_EQ(FormatInto(buffer, sizeof buffer, "%2.2f", 1234.5678), 5);
    EXPECT_STREQ(buffer, "1234.");
    EXPECT_EQ(FormatInto(buffer, sizeof buffer, "%d", 7), 1);
    EXPECT_STREQ(buffer, "7");
}

TEST(FormatText, FormatsAnyLength) {
    EXPECT_EQ(FormatText("%+d Cal", 250), "+250 Cal");
    EXPECT_EQ(FormatText("%s", std::string(500, 'a').c_str()).size(), 500u);
    EXPECT_EQ(FormatText("%s", ""), "");
}

TEST(CopyInto, TerminatesWithinTheBuffer) {
    // Filled without a null, so the terminator seen afterwards must have been written by CopyInto:
    // three characters and the null fill the four bytes.
    char buffer[4] = {'x', 'x', 'x', 'x'};
    CopyInto(buffer, "abcdef");
    EXPECT_STREQ(buffer, "abc");
}

TEST(NameBeforeLastBracket, CutsBeforeTheLastBracketAndItsBlanks) {
    // The second argument matches the number of blanks between the name and its bracket, 1 or 2
    // here. A name that is empty before the bracket gives an empty result, and one with no bracket
    // comes back whole.
    EXPECT_EQ(NameBeforeLastBracket("Apple [1 medium]", 1), "Apple");
    EXPECT_EQ(NameBeforeLastBracket("Walking  [4.20 cal/min]", 2), "Walking");
    EXPECT_EQ(NameBeforeLastBracket("Odd [x] name [1 cup]", 1), "Odd [x] name");
    EXPECT_EQ(NameBeforeLastBracket("No bracket", 1), "No bracket");
    EXPECT_EQ(NameBeforeLastBracket("[1 cup]", 1), "");
    EXPECT_EQ(NameBeforeLastBracket(" [1 cup]", 2), "");
}
}  // namespace
