/*
 * Checks the parsers that take a food record apart, from plain text lines and without any food
 * file. A record is a number, a tag, a name, a serving size and 37 values, separated by commas;
 * the name starts at column 11 and the later fields are found by walking from there. The cases
 * concentrate on where each walk must stop: at a comma, a column limit, the line end or the end of
 * the text. The last tests cover the cleaning of typed text before it can upset the commas, and
 * the view of the shared gFoodString buffer.
 */
#include "nutrition/food_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// A record with the given name and serving size and values 0..36 written as "v0".."v36".
std::string Record(const std::string& name, const std::string& serving, const std::string& lineEnd = "\r\n") {
    std::string line = "01234,SRCE," + name + "," + serving;
    for (int i = 0; i < kNutrientCount; ++i) {
        // Value i is written as i * 10 + 0.5, from 0.5 up to 360.5, so a parser that slips by one
        // field is off by 10 and shows up at once. Halves are exact in a float.
        line += "," + std::to_string(i * 10) + ".5";
    }
    return line + lineEnd;
}

// A full-length 298-character record whose fields all stay where they belong.
std::string LongestRecord() {
    std::string line = Record("APPLE", "1 MEDIUM", "");
    // The line is 236 characters long without its end, so 60 zeros bring it to 296 and the CR LF
    // to 298. A base line longer than 296 would make this unsigned subtraction wrap around.
    line.append(298 - 2 - line.size(), '0');  // the last value grows: 360.5000...
    return line + "\r\n";
}

TEST(ParseFoodName, TakesTheTextUpToTheFirstComma) {
    EXPECT_EQ(ParseFoodName(Record("APPLE, RAW", "1 CUP")), "APPLE");
    EXPECT_EQ(ParseFoodName(Record("SOUP  WITH BLANKS", "1 CUP")), "SOUP  WITH BLANKS");
}

TEST(ParseFoodName, KeepsAtMostFortyCharacters) {
    std::string forty(40, 'N');
    EXPECT_EQ(ParseFoodName(Record(forty, "1 CUP")), forty);
    EXPECT_EQ(ParseFoodName(Record(forty + "XYZ", "1 CUP")), forty);
}

TEST(ParseFoodName, ShortAndUnterminatedLinesStayInsideTheText) {
    EXPECT_EQ(ParseFoodName(""), "");
    // Eight characters end before column 11, where the name would start, so the name is empty.
    EXPECT_EQ(ParseFoodName("01234,SR"), "");
    EXPECT_EQ(ParseFoodName("01234,SRCE,"), "");
    EXPECT_EQ(ParseFoodName("01234,SRCE,NO COMMA AFTER"), "NO COMMA AFTER");
    // The view ends after 16 characters, 11 before the name and 5 of "BREAD", with more letters
    // behind it in memory. The parser has to stop at the view's size, since neither a comma nor a
    // terminator marks the end.
    std::string_view cut = std::string_view("01234,SRCE,BREADXXXX").substr(0, 16);
    EXPECT_EQ(ParseFoodName(cut), "BREAD");
}

struct ServingCase {
    std::string name;
    std::string serving;
    std::string expected;
};

class ParseServingSizeCases : public testing::TestWithParam<ServingCase> {};

TEST_P(ParseServingSizeCases, FindsTheFieldAfterTheName) {
    const ServingCase& c = GetParam();
    EXPECT_EQ(ParseServingSize(Record(c.name, c.serving)), c.expected);
}

// Names of 38 and 39 characters put the comma after them at columns 49 and 50, the last places the
// walk still reaches. In the last case the serving size starts at column 17, so columns 17 to 69
// give 53 of its 70 characters.
INSTANTIATE_TEST_SUITE_P(Names, ParseServingSizeCases,
                         testing::Values(ServingCase{"APPLE", "1 MEDIUM", "1 MEDIUM"},
                                         ServingCase{std::string(38, 'A'), "1 CUP", "1 CUP"},
                                         ServingCase{std::string(39, 'A'), "1 CUP", "1 CUP"},
                                         // the name walk ends at column 50: a 40-character name
                                         // leaves the serving size empty
                                         ServingCase{std::string(40, 'A'), "1 CUP", ""}, ServingCase{"APPLE", "", ""},
                                         // never beyond column 69
                                         ServingCase{"APPLE", std::string(70, 'S'), std::string(53, 'S')}));

TEST(ParseServingSize, StopsAtTheEndOfAShortLine) {
    EXPECT_EQ(ParseServingSize(""), "");
    EXPECT_EQ(ParseServingSize("01234,SRCE,APPLE"), "");
    EXPECT_EQ(ParseServingSize("01234,SRCE,APPLE,1 CUP"), "1 CUP");
}

struct NumberCase {
    const char* line;
    float gramWeight;
    float calories;
};

class SingleValueParsers : public testing::TestWithParam<NumberCase> {};

TEST_P(SingleValueParsers, ConvertTheLeadingNumber) {
    const NumberCase& c = GetParam();
    EXPECT_FLOAT_EQ(ParseGramWeight(c.line), c.gramWeight);
    EXPECT_FLOAT_EQ(ParseCalories(c.line), c.calories);
}

// Calories are the second value, per 100 g, scaled by the gram weight: a weight of 0.5 and a value
// of 200 give 1. Only the leading number of a field counts, so "50g" and "40kcal" give 20. An
// unreadable weight reads as 0 and takes the calories to 0 with it.
INSTANTIATE_TEST_SUITE_P(Fields, SingleValueParsers,
                         testing::Values(NumberCase{"01234,SRCE,APPLE,1 MEDIUM,138,52,0.3\r\n", 138.0f, 52.0f * 1.38f},
                                         NumberCase{"01234,SRCE,APPLE,1 MEDIUM,.5,200,1\r\n", 0.5f, 1.0f},
                                         NumberCase{"01234,SRCE,APPLE,1 MEDIUM,?,52,1\r\n", 0.0f, 0.0f},
                                         NumberCase{"01234,SRCE,APPLE,1 MEDIUM,100,?,1\r\n", 100.0f, 0.0f},
                                         NumberCase{"01234,SRCE,APPLE,1 MEDIUM,ABC,52,1\r\n", 0.0f, 0.0f},
                                         NumberCase{"01234,SRCE,APPLE,1 MEDIUM,50g,40kcal\r\n", 50.0f, 20.0f},
                                         NumberCase{"01234,SRCE,APPLE,1 MEDIUM,50\r\n", 50.0f, 0.0f},
                                         NumberCase{"01234,SRCE,APPLE", 0.0f, 0.0f}, NumberCase{"", 0.0f, 0.0f}));

TEST(SingleValueParsers, LookAtTheFirst150CharactersOnly) {
    // The 150-character name runs from column 11 to 160, so both numbers lie beyond the part that
    // is looked at.
    std::string line = "01234,SRCE," + std::string(150, 'N') + ",1 CUP,100,50\r\n";
    EXPECT_FLOAT_EQ(ParseGramWeight(line), 0.0f);
    EXPECT_FLOAT_EQ(ParseCalories(line), 0.0f);
    std::string edge = "01234,SRCE,APPLE,1 CUP," + std::string(120, ' ') + "7";
    // The 7 stands at column 143 and six zeros fill columns 144 to 149, so the number read is
    // 7000000. The 5 at column 150 is cut off; reading it would give 70000005.
    edge += std::string(150 - edge.size(), '0') + "5,12\r\n";  // value 0 crosses column 150
    EXPECT_FLOAT_EQ(ParseGramWeight(edge), 7e6f);
}

TEST(ParseFoodValues, ReadsAll37ValuesInOrder) {
    NutrientValues values;
    ParseFoodValues(Record("APPLE", "1 MEDIUM"), values);
    for (int i = 0; i < kNutrientCount; ++i) {
        EXPECT_FLOAT_EQ(values[i], i * 10 + 0.5f) << "value " << i;
    }
}

TEST(ParseFoodValues, LineEndsDoNotChangeTheValues) {
    NutrientValues crlf, crcrlf, lf, none;
    ParseFoodValues(Record("APPLE", "1 MEDIUM", "\r\n"), crlf);
    ParseFoodValues(Record("APPLE", "1 MEDIUM", "\r\r\n"), crcrlf);
    ParseFoodValues(Record("APPLE", "1 MEDIUM", "\n"), lf);
    // Without any line end, the last value is closed by the end of the text alone.
    ParseFoodValues(Record("APPLE", "1 MEDIUM", ""), none);
    EXPECT_EQ(crlf, crcrlf);
    EXPECT_EQ(crlf, lf);
    EXPECT_EQ(crlf, none);
}

TEST(ParseFoodValues, MissingAndUnreadableFieldsGiveZero) {
    NutrientValues values;
    // The filler shows that the parser writes all 37 slots: one it skipped would still hold 99
    // instead of 0.
    values.fill(99.0f);
    ParseFoodValues("01234,SRCE,APPLE,1 MEDIUM,?,abc,.25,,7\r\n", values);
    EXPECT_FLOAT_EQ(values[0], 0.0f);
    EXPECT_FLOAT_EQ(values[1], 0.0f);
    EXPECT_FLOAT_EQ(values[2], 0.25f);
    EXPECT_FLOAT_EQ(values[3], 0.0f);
    EXPECT_FLOAT_EQ(values[4], 7.0f);
    for (int i = 5; i < kNutrientCount; ++i) {
        EXPECT_FLOAT_EQ(values[i], 0.0f) << "value " << i;
    }
    // The array still holds 0.25 and 7 from the call before; a record without values must clear
    // them as well.
    ParseFoodValues("01234,SRCE,APPLE", values);
    for (float value : values) {
        EXPECT_FLOAT_EQ(value, 0.0f);
    }
}

TEST(FoodFieldWalk, GivesEachFieldTextSoQuestionMarksCanBeSeen) {
    // The walk begins behind the serving size, so the first call gives the gram weight. Once the
    // text is used up each further call here gives an empty field, which a caller cannot tell from
    // a field left empty in the record.
    FoodFieldWalk walk("01234,SRCE,APPLE,1 MEDIUM,138,?,0.3\r\n");
    EXPECT_EQ(walk.next(), "138");
    EXPECT_EQ(walk.next(), "?");
    EXPECT_EQ(walk.next(), "0.3");
    EXPECT_EQ(walk.next(), "");  // the LF after the CR
    EXPECT_EQ(walk.next(), "");
}

TEST(FoodParsers, AFullLengthRecordParsesWhole) {
    std::string line = LongestRecord();
    ASSERT_EQ(line.size(), 298u);
    EXPECT_EQ(ParseFoodName(line), "APPLE");
    EXPECT_EQ(ParseServingSize(line), "1 MEDIUM");
    EXPECT_FLOAT_EQ(ParseGramWeight(line), 0.5f);
    NutrientValues values;
    ParseFoodValues(line, values);
    EXPECT_FLOAT_EQ(values[36], 360.5f);
}

TEST(SanitiseField, ReplacesCommasAndBrackets) {
    // A comma would end the field early when the record is read back, as ParseFoodName stops at
    // the first one.
    char text[32] = "Soup, [hot] & thick";
    SanitiseField(text);
    EXPECT_STREQ(text, "Soup/ (hot) & thick");
    char plain[16] = "Plain text";
    SanitiseField(plain);
    EXPECT_STREQ(plain, "Plain text");
}

TEST(SanitiseField, StopsAtTheTerminatorAndTheBufferEnd) {
    char text[8] = {'a', ',', '\0', ',', '[', ']', ',', ','};
    SanitiseField(text);
    // Both strings are built with an explicit length of 8, because a comparison of C strings would
    // stop at the terminator and miss a change to the bytes behind it.
    EXPECT_EQ(std::string(text, 8), std::string("a/\0,[],,", 8));
    char full[3] = {',', '[', ']'};  // no terminator
    SanitiseField(full);
    EXPECT_EQ(std::string(full, 3), "/()");
}

TEST(FoodStringView, EndsAtTheTerminatorOrTheBuffer) {
    std::string line = "00700,RECI,SOUP,1,100\r\n";
    // std::string::copy adds no terminator, so the next line has to write one.
    line.copy(gFoodString, line.size());
    gFoodString[line.size()] = '\0';
    EXPECT_EQ(FoodStringView(), line);
    // Fills the buffer to its last byte, leaving no terminator, so only the buffer size can end
    // the view.
    for (char& c : gFoodString) {
        c = 'X';
    }
    EXPECT_EQ(FoodStringView().size(), static_cast<std::size_t>(kFoodStringSize));
    // gFoodString is global and these plain tests have no fixture to reset it, so it is left empty
    // for whatever runs next.
    gFoodString[0] = '\0';
}
}  // namespace
