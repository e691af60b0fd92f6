#include "shell/session.h"

#include "addfoods/addfoods_reset.h"
#include "analysis/analysis_reset.h"
#include "common/common_reset.h"
#include "nutrition/nutrition_reset.h"
#include "plans/plans_reset.h"
#include "recipes/recipes_reset.h"
#include "shell/title_picture.h"
#include "user/profiles_reset.h"

// Each layer brings its own tables to their start state, lowest first: a second run in the same
// process must not see the tables of the first.
void InitSession() {
    ResetCommon();
    ResetProfiles();
    ResetNutrition();
    ResetAddFoods();
    ResetPlans();
    ResetAnalysis();
    ResetRecipes();
    ResetTitlePicture();
}
