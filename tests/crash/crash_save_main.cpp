// One save of the planner's databases in the working directory, for the crash-safety test to kill
// at each of its system calls: `crash_save setup [COUNT]` writes the files as they were (COUNT plans,
// recipes and own foods in place of the few the test needs), then
// `crash_save KIND` saves once (KIND: user, delete, rdas, options, reuse, plan, plandelete, day,
// recipenew, recipesaveas, recipeedit, recipedelete, newfood), and `crash_save repair` does what
// opening recipes does. The save's first system
// call is the one after getppid, which nothing else here calls.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "addfoods/new_food.h"
#include "addfoods/new_food_file.h"
#include "nutrition/food_files.h"
#include "plans/plan_files.h"
#include "plans/plan_record_bytes.h"
#include "platform/driver.h"
#include "platform/fake_driver.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_food.h"
#include "recipes/recipe_record.h"
#include "recipes/recipe_repair.h"
#include "recipes/recipe_table.h"
#include "support/typical_user.h"
#include "user/options.h"
#include "user/personal_rda_record.h"
#include "user/rda_systems.h"
#include "user/rdas.h"
#include "user/user_file.h"
#include "user/user_record.h"
#include "user/user_record_bytes.h"

namespace {
// A failure must show in the exit status, not wait for an answer.
class FailingDriver : public FakeDriver {
public:
    // _Exit ends the process at once, without flushing open files or running destructors, so a
    // save that wants to show a message never gets an answer. Status 3 tells this from an ordinary
    // failed save, which ends as 1.
    int messageBox(HWND, std::string_view text, std::string_view, UINT) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::_Exit(3);
    }
};

// Both globals are filled first because SavePersonalRdas takes no arguments. The name in gUser
// says whose table it is.
int SaveTable(const char* name, float fill) {
    gUser = TypicalUser(name, 40.0f);
    gRdas.fill(fill);
    return SavePersonalRdas();
}

// Enough users and tables that each file is copied in several writes, so that a kill can come
// between them. Written directly: a save per user would take minutes.
constexpr int kFillerUsers = 1200;

// Writes users and RDA tables in one pass, bypassing the save functions. Bea lands at index 600,
// with records on both sides of hers, and Cleo at 1199, the last. Since 1199 % 3 is 2, Cleo gets
// no table, so the rdas save is for a user who has none stored.
bool WriteOldDatabases() {
    std::FILE* users = std::fopen(kUserFileName, "wb");
    std::FILE* tables = std::fopen(kPersonalRdaFileName, "wb");
    // If only one file opens, the loop is skipped and the closing lines below still close that
    // one.
    bool written = users && tables;
    for (int i = 0; written && i < kFillerUsers; ++i) {
        const std::string name = i == kFillerUsers / 2   ? "Bea"
                                 : i == kFillerUsers - 1 ? "Cleo"
                                                         : "User " + std::to_string(i);
        gUser = TypicalUser(name, 30.0f + static_cast<float>(i % 50));
        written = WriteUserRecord(users, EncodeUser(gUser));
        // Bea must have a table whatever kFillerUsers is, because delete and reuse act on her;
        // with 1200 users, 600 % 3 is 0 and she would have one anyway.
        if (i % 3 == 0 || name == "Bea") {
            PersonalRdaRecord table;
            // Copies the whole fixed-size field, terminator and padding included, so gUser.name
            // must be at least as large as table.name.
            std::memcpy(table.name, gUser.name, sizeof table.name);
            table.values.fill(static_cast<float>(i));
            written = written && WritePersonalRda(tables, table);
        }
    }
    // fclose stands before the && so that the file is closed even after a failed write. Its result
    // counts because buffered data may only reach the file here.
    if (users) written = std::fclose(users) == 0 && written;
    if (tables) written = std::fclose(tables) == 0 && written;
    return written;
}

int gStoredPlans = 20;  // 120 kB: several writes of the copy

// Fills gPlan with rows that follow from their number: row 12 is "Food 12" with 120 calories and
// the amount "2". The row count is not checked against the arrays, so callers must keep within
// them; 40 is the largest used here.
void MakePlan(const std::string& name, int rows) {
    // Zeroing the record first is what ends the name with a null, since strncpy below adds none
    // when it cuts.
    gPlan = PlanRecord{};
    std::strncpy(gPlan.name, name.c_str(), sizeof gPlan.name - 1);
    gPlan.rowCount = static_cast<std::int16_t>(rows);
    for (int row = 0; row < rows; ++row) {
        std::snprintf(gPlan.rowText[row], sizeof gPlan.rowText[row], "Food %d", row);
        gPlan.unitCalories[row] = static_cast<float>(10 * row);
        std::snprintf(gPlan.amount[row][0], sizeof gPlan.amount[row][0], "%d", row % 10);
    }
}

bool WriteOldPlans() {
    std::FILE* plans = std::fopen(kMealPlanFileName, "wb");
    bool written = plans != nullptr;
    for (int i = 0; written && i < gStoredPlans; ++i) {
        MakePlan("Week " + std::to_string(i), 5 + i % 40);
        PlanRecordBytes bytes;
        EncodePlan(gPlan, bytes);
        written = WritePlanRecord(plans, bytes);
    }
    if (plans) written = std::fclose(plans) == 0 && written;
    gPlanKind = DayMealPlan;
    MakePlan(kDayMealPlanName, 3);
    return written && SaveDayPlan() == 0;
}

int gStoredRecipes = 40;  // 90 kB
int gStoredNewFoods = 6;

void MakeRecipe(const std::string& name, int ingredients) {
    ClearRecipe();
    std::strncpy(gRecipe.name, name.c_str(), sizeof gRecipe.name - 1);
    gRecipe.ingredientCount = static_cast<std::int16_t>(ingredients);
    gRecipe.serves = 4;
    // Each ingredient one of the own foods, so that every recipe has its food line.
    for (int i = 0; i < ingredients; ++i) {
        std::snprintf(gRecipe.ingredientText[i], sizeof gRecipe.ingredientText[i], "FOOD %d [1 cup]", i % 6);
        std::snprintf(gRecipe.units[i], sizeof gRecipe.units[i], "%d", i + 1);
    }
    std::snprintf(gRecipe.notes, sizeof gRecipe.notes, "Stir %d times.\r\n", ingredients);
}

void MakeNewFood(const std::string& name) {
    ClearNewFood();
    std::strncpy(gNewFood.name, name.c_str(), sizeof gNewFood.name - 1);
    std::strncpy(gNewFood.servingSize, "1 cup", sizeof gNewFood.servingSize - 1);
    // Starts at 1, so entry 0 stays as ClearNewFood left it. Entry i holds i as text, which makes
    // the 250 stored by the newfood save stand out from the old 1.
    for (std::size_t i = 1; i < kNutrientCount; ++i) std::snprintf(gNewFood.storedValue[i], kStoredValueSize, "%zu", i);
}

// The recipes' ingredients are looked up in the food file before the own foods.
bool WriteFoodFile() {
    std::FILE* foods = std::fopen(kFoodFileName, "wb");
    if (foods == nullptr) return false;
    std::string line = "00100,USDA,APPLE RAW,1 medium,138,52";
    for (int i = 2; i < kNutrientCount; ++i) line += ",1";
    line += "\r\n";
    const bool written = std::fputs(line.c_str(), foods) >= 0;
    return std::fclose(foods) == 0 && written;
}

bool SaveWholeRecipe() { return SaveRecipe() == 0 && SaveRecipeFood() == 0; }

bool WriteOldRecipesAndFoods() {
    bool written = WriteFoodFile();
    NoteFoodFileLength();
    for (int i = 0; written && i < gStoredNewFoods; ++i) {
        MakeNewFood("FOOD " + std::to_string(i));
        written = SaveNewFood() == 0;
    }
    std::FILE* recipes = std::fopen(kRecipeFileName, "wb");
    written = written && recipes != nullptr;
    for (int i = 0; written && i < gStoredRecipes; ++i) {
        MakeRecipe("Recipe " + std::to_string(i), i % kRecipeIngredientsFilled);
        written = WriteRecipeRecord(recipes);
    }
    if (recipes) written = std::fclose(recipes) == 0 && written;
    // Every line as the recipe's save writes it.
    for (int i = 0; written && i < gStoredRecipes; ++i) {
        MakeRecipe("Recipe " + std::to_string(i), i % kRecipeIngredientsFilled);
        written = SaveRecipeFood() == 0;
    }
    return written;
}

// The old files a minute old, as files from an earlier session are: the save's own writes are then
// the newer, even within one tick of the file clock.
void Backdate() {
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        std::filesystem::last_write_time(entry.path(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
    }
}

int Setup() {
    if (!WriteOldDatabases() || !WriteOldPlans() || !WriteOldRecipesAndFoods()) return 1;
    gOptions = Options{};
    if (SaveOptions() != 0) return 1;
    Backdate();
    return 0;
}

int Save(std::string_view kind) {
    if (kind == "user") {
        gUser = TypicalUser("Dora", 51.0f);
        return SaveUser();
    }
    if (kind == "delete") return DeleteUser("Bea");
    if (kind == "rdas") return SaveTable("Cleo", 9.0f);
    if (kind == "options") {
        gOptions.caloriesPerPound = 3000.0f;
        gOptions.database = kDatabaseProfessional;
        gOptions.rdaSystem = RdaBritish;
        return SaveOptions();
    }
    if (kind == "plan") {
        gPlanKind = WeekMealPlan;
        MakePlan("Week 7", 40);
        return SavePlan();
    }
    if (kind == "plandelete") {
        gPlanKind = WeekMealPlan;
        return DeletePlan("Week 12");
    }
    if (kind == "day") {
        gPlanKind = DayMealPlan;
        MakePlan(kDayMealPlanName, 12);
        return SaveDayPlan();
    }
    if (kind == "recipenew") {
        MakeRecipe("Recipe new", 30);
        return SaveWholeRecipe() ? 0 : 1;
    }
    if (kind == "recipesaveas") {
        if (OpenRecipe("Recipe 5") != 0) return 1;
        std::strcpy(gRecipe.name, "Recipe 5 again");
        return SaveWholeRecipe() ? 0 : 1;
    }
    if (kind == "recipeedit") {
        if (OpenRecipe("Recipe 9") != 0) return 1;
        std::strcpy(gRecipe.units[0], "7");
        gRecipe.serves = 2;
        return SaveWholeRecipe() ? 0 : 1;
    }
    if (kind == "recipedelete") return DeleteRecipe("Recipe 12");
    // What the planner does when recipes are next opened.
    if (kind == "repair") return RepairRecipeFoods();
    if (kind == "newfood") {
        MakeNewFood("FOOD 3");
        std::snprintf(gNewFood.storedValue[1], kStoredValueSize, "%d", 250);
        return SaveNewFood();
    }
    // A new user of a deleted user's name.
    if (kind == "reuse") {
        gUser = TypicalUser("Bea", 22.0f);
        return SaveUser();
    }
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    FailingDriver driver;
    SetDriver(&driver);
    const std::string_view kind = argv[1];
    if (kind == "setup" && argc == 3) {
        const int count = std::atoi(argv[2]);
        if (count < 20) return 2;  // the saves name plans and recipes up to 12
        gStoredPlans = gStoredRecipes = gStoredNewFoods = count;
    }
    if (kind == "setup") return Setup() == 0 ? 0 : 1;
    if (argc != 2) return 2;
    NoteFoodFileLength();
    ::getppid();
    return Save(kind) == 0 ? 0 : 1;
}
