// The Weight Goals dialog, opened on its own under the automation driver with a script.
#include <gtest/gtest.h>

#include <string>

#include "common/dialogs.h"
#include "common/text_helpers.h"
#include "support/typical_user.h"
#include "support/user_dialog_harness.h"
#include "support/working_directory.h"
#include "user/energy_targets.h"
#include "user/options.h"
#include "user/user_record.h"

namespace {

// Every test drives the real dialog through a script and then reads gUser back. The targets and
// options live in globals, so a test arranges them first and Runs carries them into the program it
// starts. Unless a test changes the option, a pound a week is worth 500 calories a day (3500 / 7).
class WeightGoalsDialog : public testing::Test {
protected:
    void SetUp() override {
        // One test changes caloriesPerPound, so the options are put back to their built-in values
        // here; otherwise 2800 would leak into whichever test ran next.
        gOptions = Options{};
        gMetabolicCoefficient = 0.021f;
        // 30, male, 150 pounds, moderately active: 3150 recommended, 2061.8 at rest.
        gUser = TypicalUser("Sam");
        gUser.height = 68.0f;
        gUser.targetIntake = gUser.targetExpenditure = -1;  // not set yet
    }

    void SetTargets(int intake, int expenditure, float goal) {
        gUser.targetIntake = static_cast<std::int16_t>(intake);
        gUser.targetExpenditure = static_cast<std::int16_t>(expenditure);
        gUser.weightGoal = goal;
    }

    // Runs the script against the dialog opened on the main window, with the user and coefficient
    // set up here (the planner starts without them); answers the exit status with the diagnostics.
    static testing::AssertionResult Runs(const std::string& script) {
        // Copies are taken before the run, and the callback writes them back over the globals the
        // starting program has reset. Anything a test sets must therefore be set before it calls
        // Runs.
        const UserRecord user = gUser;
        const Options options = gOptions;
        const float coefficient = gMetabolicCoefficient;
        UserDialogRun run = RunUserDialog("weight_goals", USERWEIGHTGOALSDIALOGPROC, script, [&] {
            gUser = user;
            gOptions = options;
            gMetabolicCoefficient = coefficient;
        });
        // The diagnostics go into the failure text, so EXPECT_TRUE(Runs(...)) reports what the
        // script met and not merely that it was false.
        if (run.exitCode != 0) return testing::AssertionFailure() << "exit " << run.exitCode << ": " << run.diagnostics;
        return testing::AssertionSuccess();
    }

    // The goal is compared exactly. That works because the goals used here, such as -1, -2 and -9,
    // are whole numbers that a float holds without rounding.
    void ExpectTargets(int intake, int expenditure, float goal) {
        EXPECT_EQ(gUser.targetIntake, intake);
        EXPECT_EQ(gUser.targetExpenditure, expenditure);
        EXPECT_EQ(gUser.weightGoal, goal);
    }

    // As a member it exists before SetUp runs and until the test has ended, so files a test
    // places, such as wtable.dat, go to the directory the dialog reads.
    PlannerDirectory directory;
};

// The resting rate of 2061.8 is cut, not rounded, to "2061". Equal intake and expenditure make a
// goal of 0, which agrees with the goal shown, so autocalc starts checked.
TEST_F(WeightGoalsDialog, UnsetTargetsOpenAtTheRecommendedIntakeWithAutocalcOn) {
    EXPECT_TRUE(Runs("expect dialog WEIGHT_GOALS\nexpect caption \"Weight Goals\"\n"
                     "expect text 825 \"3150\"\nexpect text 826 \"2061\"\n"
                     "expect text 821 \"3150\"\nexpect text 822 \"3150\"\nexpect text 820 \"0.0\"\n"
                     "expect checked 827\nexpect enabled 820\n"));
}

// 2000 - 2500 is -500 a day, exactly the -1 pound a week stored with it.
TEST_F(WeightGoalsDialog, StoredTargetsThatMakeTheGoalOpenWithAutocalcOn) {
    SetTargets(2000, 2500, -1.0f);
    EXPECT_TRUE(Runs("expect text 821 \"2000\"\nexpect text 822 \"2500\"\nexpect text 820 \"-1.0\"\n"
                     "expect checked 827\n"));
}

// 2000 - 2400 is -400 a day, but a goal of -1 needs -500. The calories are shown as stored and the
// goal is left blank, since no single goal can be shown that fits both.
TEST_F(WeightGoalsDialog, StoredTargetsThatMissTheGoalOpenWithAutocalcOffAndTheGoalEmpty) {
    SetTargets(2000, 2400, -1.0f);
    EXPECT_TRUE(Runs("expect text 821 \"2000\"\nexpect text 822 \"2400\"\nexpect text 820 \"\"\n"
                     "expect unchecked 827\nexpect enabled 820\n"));
}

// 1800 is under the resting 2061, so the stored set is not used at all: both figures become 2061
// and the goal becomes 0, rather than keeping -1 and working out an intake from it.
TEST_F(WeightGoalsDialog, AnExpenditureBelowTheRestingRateOpensAtTheRestingRate) {
    SetTargets(1500, 1800, -1.0f);
    EXPECT_TRUE(Runs("expect text 821 \"2061\"\nexpect text 822 \"2061\"\nexpect text 820 \"0.0\"\n"
                     "expect checked 827\n"));
}

// The ideal weight depends on a table in the working directory and on the user's category. When no
// range can be had, for a pregnant user or from a damaged table, the plain caption is expected.
// Each call of Runs picks up the category set just before it.
TEST_F(WeightGoalsDialog, TheCaptionShowsTheIdealWeightWhenTheTableHasOne) {
    WorkingDirectory::CopyData("wtable.dat");
    EXPECT_TRUE(Runs("expect caption \"WEIGHT GOALS  [Ideal Weight: 148-160 pounds]\"\n"));
    gUser.category = CategoryPregnant;
    EXPECT_TRUE(Runs("expect caption \"Weight Goals\"\n"));
    gUser.category = CategoryMale;
    WorkingDirectory::Write("wtable.dat", "short\nlines\n");
    EXPECT_TRUE(Runs("expect caption \"Weight Goals\"\n"));
}

// A typed goal works from the recommended 3150: -1 gives 3150 - 500 = 2650, and +2 gives 3150 +
// 1000 = 4150. A typed intake keeps the goal and moves the expenditure: 3500 at +2 needs 3500 -
// 1000 = 2500.
TEST_F(WeightGoalsDialog, EnterRecalculatesAndShowsTheGoalWithItsSign) {
    EXPECT_TRUE(Runs("type 820 \"-1\"\nkey enter\nexpect dialog WEIGHT_GOALS\n"
                     "expect text 820 \"-1.0\"\nexpect text 821 \"2650\"\nexpect text 822 \"3150\"\n"
                     "type 820 \"2\"\nkey enter\nexpect text 820 \"+2.0\"\nexpect text 821 \"4150\"\n"
                     "type 821 \"3500\"\nkey enter\nexpect text 820 \"+2.0\"\nexpect text 821 \"3500\"\n"
                     "expect text 822 \"2500\"\n"));
    // Enter changes only what is on the screen. The user still has the unset targets, because
    // storing is left to OK.
    ExpectTargets(-1, -1, 0.0f);
}

// The field takes four characters, so "12345" ends as "1234". With autocalc off Enter does not
// even reformat the goal: "-2" stays as typed instead of becoming "-2.0".
TEST_F(WeightGoalsDialog, EnterWithAutocalcOffChangesNothing) {
    SetTargets(2000, 2400, -1.0f);
    EXPECT_TRUE(Runs("type 821 \"12345\"\nexpect text 821 \"1234\"\ntype 820 \"-2\"\nkey enter\n"
                     "expect text 821 \"1234\"\nexpect text 822 \"2400\"\nexpect text 820 \"-2\"\n"));
}

// Checking the box discards the stored 2000 and 2400 and starts from the recommended 3150 on both
// sides. Clearing it empties and disables the goal but leaves the calories as they were.
TEST_F(WeightGoalsDialog, TheCheckBoxStartsAFreshGoalOrClearsIt) {
    SetTargets(2000, 2400, -1.0f);
    EXPECT_TRUE(Runs("click 827\nexpect checked 827\nexpect enabled 820\n"
                     "expect text 820 \"-0.0\"\nexpect text 821 \"3150\"\nexpect text 822 \"3150\"\n"
                     "click 827\nexpect unchecked 827\nexpect disabled 820\nexpect text 820 \"\"\n"
                     "expect text 821 \"3150\"\nexpect text 822 \"3150\"\n"));
}

// Enter is never pressed here, so the 2650 can only come from OK recalculating before it stores.
// Without that step the intake would be stored as the 3150 still on the screen.
TEST_F(WeightGoalsDialog, OkRecalculatesFirstAndStoresTheTargets) {
    EXPECT_TRUE(Runs("type 820 \"-1\"\nclick 190\n"));
    ExpectTargets(2650, 3150, -1.0f);
}

// The difference of -200 a day is not turned into a goal of -0.4; with autocalc off the goal is
// stored as 0.
TEST_F(WeightGoalsDialog, OkWithAutocalcOffStoresWhatIsTyped) {
    SetTargets(2000, 2400, -1.0f);
    EXPECT_TRUE(Runs("type 821 \"1900\"\ntype 822 \"2100\"\nclick 190\n"));
    ExpectTargets(1900, 2100, 0.0f);
}

// Both fields are wrong at first, and only the intake is reported. An intake of 0 is accepted,
// which lets the second OK reach the expenditure check. 2061 then passes although the rate is
// 2061.8, so the limit is the whole number the dialog shows.
TEST_F(WeightGoalsDialog, OkRefusesANegativeIntakeBeforeALowExpenditure) {
    SetTargets(2000, 2400, -1.0f);
    EXPECT_TRUE(Runs("type 821 \"-5\"\ntype 822 \"10\"\nclick 190\n"
                     "message \"Quorvin INPUT ERROR\" \"Calories consumed must be > 0.\"\n"
                     "expect dialog WEIGHT_GOALS\nexpect text 821 \"-5\"\n"
                     "type 821 \"0\"\nclick 190\n"
                     "message \"Quorvin INPUT ERROR\" \"Calories expended must at least equal your metabolic resting "
                     "rate.\"\n"
                     "expect dialog WEIGHT_GOALS\nexpect text 822 \"10\"\n"
                     "type 822 \"2061\"\nclick 190\n"));
    ExpectTargets(0, 2061, 0.0f);
}

// Four characters can hold far more than a calorie figure ("1e30"); such a number is refused before
// it takes part in any arithmetic, and nothing typed is recomputed or stored.
struct OutOfRangeCase {
    const char* what;
    bool autocalc;  // the stored targets make the goal, so the dialog opens with it on
    // Script lines that make the bad entry. They must end in a newline, because the next command
    // is appended directly after them.
    const char* typing;
    const char* message;
};

// GoogleTest finds this overload by argument lookup and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const OutOfRangeCase& c, std::ostream* out) { *out << c.what; }

class WeightGoalsOutOfRange : public WeightGoalsDialog, public testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(WeightGoalsOutOfRange, IsRefusedWithTheFieldsMessageOnEnterAndOk) {
    const OutOfRangeCase& c = GetParam();
    // 2500 makes the goal of -1 exactly and opens the dialog with autocalc on; 2400 misses it by
    // 100 and opens it with autocalc off.
    SetTargets(2000, c.autocalc ? 2500 : 2400, -1.0f);
    // After a refusal the intake field must hold "1e30" if that is where the entry went, and
    // otherwise the stored 2000, which shows that the other fields were not recomputed.
    const std::string refused = std::string("message \"Quorvin INPUT ERROR\" \"") + c.message +
                                "\"\nexpect dialog WEIGHT_GOALS\nexpect text 821 \"" +
                                (std::string(c.typing).find("821") != std::string::npos ? "1e30" : "2000") + "\"\n";
    std::string script = std::string(c.typing) + "click 190\n" + refused;
    // With autocalc on, the entry is tried with Enter first and then typed again for OK, since
    // both recalculate. With it off, Enter does nothing, so only OK is tried.
    if (c.autocalc) script = std::string(c.typing) + "key enter\n" + refused + script;
    EXPECT_TRUE(Runs(script + "click 2\n"));
    ExpectTargets(2000, c.autocalc ? 2500 : 2400, -1.0f);
}

const char* const kIntakeTooLarge = "Calories consumed must be no more than 9999.";
const char* const kExpenditureTooLarge = "Calories expended must be no more than 9999.";

// "1e4" is the near miss: three characters, yet 10000, one above the limit. The goal cases run
// only with autocalc off, because with it on a goal out of range is limited instead of refused.
INSTANTIATE_TEST_SUITE_P(
    Entries, WeightGoalsOutOfRange,
    testing::Values(OutOfRangeCase{"AutocalcExpenditure", true, "type 822 \"1e30\"\n", kExpenditureTooLarge},
                    OutOfRangeCase{"AutocalcIntake", true, "type 821 \"1e30\"\n", kIntakeTooLarge},
                    OutOfRangeCase{"AutocalcFiveDigitExpenditure", true, "type 822 \"1e4\"\n", kExpenditureTooLarge},
                    OutOfRangeCase{"Intake", false, "type 821 \"1e30\"\n", kIntakeTooLarge},
                    OutOfRangeCase{"Expenditure", false, "type 822 \"9e99\"\n", kExpenditureTooLarge},
                    OutOfRangeCase{"Goal", false, "type 820 \"1e30\"\n",
                                   "Weight change goal must be between -9 and +9 pounds/week."},
                    OutOfRangeCase{"NegativeGoal", false, "type 820 \"-9.5\"\n",
                                   "Weight change goal must be between -9 and +9 pounds/week."}),
    [](const testing::TestParamInfo<OutOfRangeCase>& test) { return std::string(test.param.what); });

// The goal is held to 9 either way. +9 gives 3150 + 4500 = 7650. -9 would give 3150 - 4500 =
// -1350, so the intake stops at 0 and the expenditure rises to 4500 to keep the goal true.
TEST_F(WeightGoalsDialog, AHugeTypedGoalIsLimitedLikeAnyOtherWhileAutocalcIsOn) {
    EXPECT_TRUE(Runs("type 820 \"9e99\"\nkey enter\nexpect text 820 \"+9.0\"\nexpect text 821 \"7650\"\n"
                     "type 820 \"-9e9\"\nkey enter\nexpect text 820 \"-9.0\"\nexpect text 821 \"0\"\n"
                     "expect text 822 \"4500\"\nclick 190\n"));
    ExpectTargets(0, 4500, -9.0f);
}

// 2100 - 2500 is -400, a pound a week only at this setting, so autocalc being on already shows the
// option is used when the dialog opens. The new goal of -2 then takes 800 from 3150, leaving 2350.
TEST_F(WeightGoalsDialog, TheCaloriesPerPoundOptionSetsWhatAGoalTakesADay) {
    gOptions.caloriesPerPound = 2800.0f;  // 400 a day for a pound a week
    SetTargets(2100, 2500, -1.0f);
    // A goal typed works from the recommended 3150.
    EXPECT_TRUE(Runs("expect checked 827\nexpect text 820 \"-1.0\"\n"
                     "type 820 \"-2\"\nkey enter\nexpect text 821 \"2350\"\nexpect text 822 \"3150\"\nclick 190\n"));
    ExpectTargets(2350, 3150, -2.0f);
}

// 1650 is 3150 - 1500, so the recalculation did happen on the screen before Cancel dropped it.
// Escape must leave the user untouched in the same way.
TEST_F(WeightGoalsDialog, CancelLeavesTheUserAsItWas) {
    SetTargets(2000, 2500, -1.0f);
    EXPECT_TRUE(Runs("type 820 \"-3\"\nkey enter\nexpect text 821 \"1650\"\nclick 2\n"));
    ExpectTargets(2000, 2500, -1.0f);
    EXPECT_TRUE(Runs("key escape\n"));
    ExpectTargets(2000, 2500, -1.0f);
}
}  // namespace
