// The first byte picks a dialog and how it is left; the lines of the rest are typed into its
// fields in order (the own food's, the options', the personal allowances', the user's and the
// name dialogs'), then it is saved (or its Enter pressed) and every message answered.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "addfoods/new_food.h"
#include "addfoods/new_food_dialogs.h"
#include "common/text_helpers.h"
#include "dialog_run.h"
#include "fuzz_check.h"
#include "nutrition/food_record.h"
#include "plans/plan_name_dialogs.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_table.h"
#include "support/typical_user.h"
#include "user/options.h"
#include "user/options_dialog.h"
#include "user/rda_systems.h"
#include "user/rdas.h"
#include "user/user_dialog.h"
#include "user/user_record.h"
#include "user_choice.h"

namespace {
// One row of the table below. The i-th typed line goes to the control fields[i], so the order of
// the ids decides which control gets which line; save is the control clicked when Enter is not
// pressed.
struct TypedDialog {
    const char* resource;
    DialogProcedure procedure;
    std::vector<int> fields;
    int save;
};

// Appends first to last, both included, after the ids in before: Range(300, 335, {337, 338}) gives
// 337, 338, then 300 to 335.
std::vector<int> Range(int first, int last, std::vector<int> before = {}) {
    for (int id = first; id <= last; ++id) before.push_back(id);
    return before;
}

const std::array<TypedDialog, 7> kDialogs = {{
    {"NEW_FOOD", FOODDIALOGPROC, Range(300, 335, {337, 338}), 420},
    {"GLOBAL_OPTIONS", GLOBALOPTIONSDIALOGPROC, {802}, 420},
    {"RDAS", RDASDIALOGPROC, Range(300, 335), 420},
    {"UserInformation", USERDIALOGPROC, {199, 160, 161, 162, 192}, 190},
    {"NEWNAME_FOOD", FOODNEWNAMEDIALOGPROC, {339}, 1},
    {"RECIPE_NEWNAME", RECIPENEWNAMEDIALOGPROC, {201}, 1},
    {"PLAN_NEWNAME", PLANNEWNAMEDIALOGPROC, {700}, 1},
}};

// Called by the driver just before the dialog opens, so that a run starts from this user and a
// cleared food and recipe, not from what the previous input left in the globals.
void Prepare(unsigned choice) {
    gUser = TypicalUser("Fuzz");
    gOptions.rdaSystem = kRdaSystemPersonal;
    ClearNewFood();
    CopyInto(gNewFood.name, "Fuzzed food");
    if (choice & 0x10) gFoodValues[0] = kNoNewFoodOpen;
    ClearRecipe();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ChosenInput input = SplitChoice(data, size);
    // Choice 0x23 is 35: 35 % 7 = 0 picks NEW_FOOD, and its 0x20 bit presses Enter instead of
    // clicking 420.
    const TypedDialog& dialog = kDialogs[input.choice % kDialogs.size()];
    const std::string_view typed(reinterpret_cast<const char*>(input.data), input.size);
    std::string script;
    const std::vector<std::string_view> lines = TypedLines(typed, dialog.fields.size());
    // TypedLines caps the lines at the number of fields, which keeps fields[i] in range. Fields
    // beyond the last line are not typed into, while an empty line still types an empty word.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        script += "type " + std::to_string(dialog.fields[i]) + " " + ScriptWord(lines[i]) + "\n";
    }
    script += (input.choice & 0x20) ? "key enter\n" : "click " + std::to_string(dialog.save) + "\n";
    RunDialog(dialog.resource, dialog.procedure, script, [&] { Prepare(input.choice); });
    // strnlen stops at the size of the array, so a result equal to it means that no terminator was
    // found.
    Require(strnlen(gUser.name, sizeof gUser.name) < sizeof gUser.name, "the user's name is terminated");
    Require(strnlen(gNewFood.name, sizeof gNewFood.name) < sizeof gNewFood.name, "the food's name is terminated");
    Require(strnlen(gNewFood.servingSize, sizeof gNewFood.servingSize) < sizeof gNewFood.servingSize,
            "the serving size is terminated");
    return 0;
}
