// One food's nutrient report, as "View Nutrients" runs it, and the plan's lines appended without
// heading, as the plan analysis runs it.
#include <benchmark/benchmark.h>

#include <cstring>

#include "common/nutrient_table.h"
#include "common/report.h"
#include "common/text_helpers.h"
#include "nutrition/food_record.h"
#include "nutrition/nutrient_report.h"
#include "user/rdas.h"
#include "user/user_record.h"

namespace {
// Four text fields and 37 values. Two values are "?" and one has no digit before its point, so the
// report meets more than plain numbers.
constexpr const char* kFood =
    "01234,USDA,APPLE RAW WITH SKIN,1 MEDIUM 2-3/4 IN,"
    "200,47.5,0.25,12.5,?,.05,0,0.15,0,6,84.5,27,0.02,?,5.7,0.18,0.32,2.8,0.077,0.061,0.014,0.017,7.5,"
    "0.041,0.18,5,0.045,7.25,115,0.04,0,0,0.003,0.77,1.9,2.4,600\r\n";
// The same layout as the food, but every value has three decimals.
constexpr const char* kPlan =
    "#####,DRUV,PLAN,1,1450.000,85.125,4.250,13.500,3.125,1.000,1.250,0.750,0.000,12.000,71.250,"
    "450.000,0.125,0.250,12.500,0.500,0.750,25.000,1.750,0.375,0.125,0.100,95.000,0.050,1.250,"
    "22.500,0.150,110.000,180.000,0.750,5.000,12.500,0.025,0.500,1.250,2.000,210.000\r\n";

// NutrientsToBuffer is not handed a record, so the one to report goes into gFoodString. The table,
// the user's name and the RDAs are set up here, outside the timed loops.
void Prepare(const char* record) {
    BuildNutrientTable();
    std::strcpy(gUser.name, "Bench");
    for (int i = 1; i < kNutrientCount; ++i) gRdas[i] = static_cast<float>(10 * i);
    CopyInto(gFoodString, record);
}

void BM_NutrientsToBuffer_FoodWithHeading(benchmark::State& state) {
    Prepare(kFood);
    for (auto _ : state) {
        NutrientsToBuffer(0);
        benchmark::DoNotOptimize(gReport);
    }
}

void BM_NutrientsToBuffer_PlanWithoutHeading(benchmark::State& state) {
    Prepare(kPlan);
    for (auto _ : state) {
        // This form appends to the report, so the count goes back to zero each time; otherwise the
        // lines would pile up from one iteration to the next.
        gReport.lineCount = 0;
        NutrientsToBuffer(1);
        benchmark::DoNotOptimize(gReport);
    }
}
BENCHMARK(BM_NutrientsToBuffer_FoodWithHeading)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NutrientsToBuffer_PlanWithoutHeading)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
