// Whether a record line is a hit: exact names ignore the case of a to z and the database choice;
// substrings are case-sensitive and pass over professional records under Personal.
#include <gtest/gtest.h>

#include <string>

#include "food_search_fixture.h"
#include "nutrition/food_match.h"
#include "user/options.h"

namespace {
// One call of MatchFoodRecord with the answer it must give. The text is passed as it stands,
// because the upper-casing of typed text happens in SearchFoods and not in the match.
struct MatchCase {
    std::string line;
    std::string text;
    SearchMode mode;
    std::int16_t database;
    bool matches;
};

class MatchFoodRecordTest : public SessionTestWithParam<MatchCase> {};

TEST_P(MatchFoodRecordTest, Decides) {
    // Has to be set before the call: the match reads the database choice from the global options,
    // not from a parameter.
    gOptions.database = GetParam().database;
    EXPECT_EQ(MatchFoodRecord(GetParam().line, GetParam().text, GetParam().mode), GetParam().matches);
}

const std::string kApple = FoodLine("APPLE RAW");
const std::string kMixedCase = FoodLine("Apple Pie");
// The 'A' at the end of "TESA" makes this a professional record.
const std::string kProfessional = FoodLine("MOTH BEAN", "TESA");
// Forty letters are the longest name that is kept whole; the next line is one letter over that
// limit.
const std::string kFortyLetters = FoodLine(std::string(40, 'K'));
const std::string kFortyOneLetters = FoodLine(std::string(41, 'K'));
constexpr std::int16_t kPersonal = kDatabasePersonal;
// Named apart from kProfessional, which is a record line and not a database choice.
constexpr std::int16_t kProfessionalView = kDatabaseProfessional;

// "PLE R" hits in the middle of "APPLE RAW", across the blank, but "RAW," does not, since the name
// compared ends before its comma. An empty text is contained in every name, even a missing one, so
// the cut-off lines test the tag alone: "00001,TES" has no fourth letter and counts as an ordinary
// food, while "00001,TESA" is hidden under Personal. In the last case the empty text equals the
// empty name, which makes it an exact hit.
INSTANTIATE_TEST_SUITE_P(Cases, MatchFoodRecordTest,
                         testing::Values(MatchCase{kApple, "APPLE RAW", ExactName, kPersonal, true},
                                         MatchCase{kApple, "apple raw", ExactName, kPersonal, true},
                                         MatchCase{kApple, "ApPlE rAw", ExactName, kPersonal, true},
                                         MatchCase{kApple, "APPLE RAW ", ExactName, kPersonal, false},
                                         MatchCase{kApple, "APPLE RA", ExactName, kPersonal, false},
                                         MatchCase{kApple, "APPLE", ExactName, kPersonal, false},
                                         MatchCase{kMixedCase, "APPLE PIE", ExactName, kPersonal, true},
                                         // only a to z have a case: other bytes must be the same
                                         MatchCase{FoodLine("CR\xC8ME"), "cr\xE8me", ExactName, kPersonal, false},
                                         MatchCase{kProfessional, "MOTH BEAN", ExactName, kPersonal, true},
                                         MatchCase{kFortyLetters, std::string(40, 'k'), ExactName, kPersonal, true},
                                         // a name is cut at 40 characters, so the whole stored name is never its name
                                         MatchCase{kFortyOneLetters, std::string(41, 'K'), ExactName, kPersonal, false},
                                         MatchCase{kFortyOneLetters, std::string(40, 'K'), ExactName, kPersonal, true},
                                         MatchCase{kApple, "PLE R", QuickSearch, kPersonal, true},
                                         MatchCase{kApple, "APPLE RAW", CompleteSearch, kPersonal, true},
                                         MatchCase{kApple, "ple r", QuickSearch, kPersonal, false},
                                         MatchCase{kMixedCase, "APPLE", CompleteSearch, kPersonal, false},
                                         MatchCase{kApple, "RAW,", CompleteSearch, kPersonal, false},
                                         MatchCase{kApple, "1 CUP", CompleteSearch, kPersonal, false},
                                         MatchCase{kProfessional, "BEAN", QuickSearch, kPersonal, false},
                                         MatchCase{kProfessional, "BEAN", CompleteSearch, kPersonal, false},
                                         MatchCase{kProfessional, "BEAN", QuickSearch, kProfessionalView, true},
                                         MatchCase{kProfessional, "BEAN", CompleteSearch, kProfessionalView, true},
                                         // the fourth letter of the tag marks it, nothing else
                                         MatchCase{FoodLine("MOTH BEAN", "ATES"), "BEAN", QuickSearch, kPersonal, true},
                                         MatchCase{"00001,TES", "", CompleteSearch, kPersonal, true},
                                         MatchCase{"00001,TESA", "", CompleteSearch, kPersonal, false},
                                         MatchCase{"", "A", QuickSearch, kPersonal, false},
                                         MatchCase{"00001,TEST,", "", ExactName, kPersonal, true}));
}  // namespace
