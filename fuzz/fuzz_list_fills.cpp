// The first byte picks a list dialog (a week plan's, the users', the own foods', the recipes')
// and what is done in it; the rest is the file it lists. The list is filled, its first entry
// chosen and opened, deleted or left.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "addfoods/new_food_dialogs.h"
#include "dialog_run.h"
#include "fuzz_check.h"
#include "nutrition/food_files.h"
#include "plans/plan_files.h"
#include "plans/plan_name_dialogs.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_file.h"
#include "user/user_file.h"
#include "user_choice.h"

namespace {
struct ListDialog {
    const char* resource;
    DialogProcedure procedure;
    int list;
    int open;
    int remove;
};

const std::array<ListDialog, 4> kDialogs = {{
    {"OPEN_PLAN", PLANOPENDIALOGPROC, 701, 702, 703},
    {"USER_OPEN", USEROPENDIALOGPROC, 100, 101, 102},
    {"OPEN_NEWFOOD", FOODOPENDIALOGPROC, 201, 202, 203},
    {"RECIPE_OPEN", RECIPEOPENDIALOGPROC, 301, 302, 303},
}};

const char* FileOf(unsigned which) {
    switch (which) {
    case 0: return WeekPlanFileName();
    case 1: return kUserFileName;
    case 2: return kNewFoodFileName;
    default: return kRecipeFileName;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ChosenInput input = SplitChoice(data, size);
    const unsigned which = input.choice % kDialogs.size();
    const ListDialog& dialog = kDialogs[which];
    gPlanKind = (input.choice & 0x4) ? WeekExercisePlan : WeekMealPlan;
    WriteInputFile(FileOf(which), input.data, input.size);
    const std::string list = std::to_string(dialog.list);
    std::string script = "dump dialog\nselect " + list + " #0\n";
    switch ((input.choice >> 3) % 4) {
    case 0: script += "click " + std::to_string(dialog.open) + "\n"; break;
    case 1: script += "click " + std::to_string(dialog.remove) + "\ndump dialog\n"; break;
    case 2: script += "dblclick " + list + " #0\n"; break;
    default: script += "click 2\n"; break;
    }
    RunDialog(dialog.resource, dialog.procedure, script, [] {});
    return 0;
}
