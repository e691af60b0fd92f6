// The plan files: named week plans in mealplan.dbs and exerplan.dbs, the day's plans alone in
// daymeal.dat and dayexer.dat. Every operation works on the file of gPlanKind.
#pragma once

#include <string>

#include "common/record_baseline.h"
#include "common/record_file.h"
#include "plans/plan_table.h"

// The week plan this window opened, named or saved last, as the file held it then.
extern RecordBaseline gOpenedPlan;

constexpr const char* kMealPlanFileName = "mealplan.dbs";
constexpr const char* kExercisePlanFileName = "exerplan.dbs";
constexpr const char* kDayMealFileName = "daymeal.dat";
constexpr const char* kDayExerciseFileName = "dayexer.dat";
constexpr const char* kDayMealPlanName = "1 DAY MEAL PLAN";
constexpr const char* kDayExercisePlanName = "1 DAY EXERCISE PLAN";

// mealplan.dbs for the week meal plan, exerplan.dbs for any other kind.
const char* WeekPlanFileName();
// The week plans of gPlanKind's file.
RecordFile WeekPlanFile();
// daymeal.dat for the day meal plan, dayexer.dat for any other kind.
const char* DayPlanFileName();

// 1 when no whole record of the file has that name (or there is no file), else 0.
[[nodiscard]] int PlanNameIsFree(const std::string& name);
// The record named `name` into gPlan, its exercise rates for the current user's weight; when
// there is none, gPlan.name is left empty.
int OpenPlan(const std::string& name);
// gPlan, its name sanitised, replaces the record of that name or joins the file at its end. When
// another window stored that name since this one opened or named the plan, the person is asked
// first; No leaves the file as it is and answers kStatusFailed.
int SavePlan();
// A new plan's name accepted: a plan another window stores under it before this one saves is asked about.
void NotePlanNamed(const std::string& name);
int DeletePlan(const std::string& name);

// A missing or short file gives an empty plan.
int LoadDayPlan();
// Replaces the file with gPlan under the day plan's name.
int SaveDayPlan();
