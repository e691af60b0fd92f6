// A food whose report exercises every number format and percentage column, the allowances of a
// named user, and a driver that keeps every message box.
#pragma once

#include <gtest/gtest.h>
#include "support/report_lines.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/nutrient_table.h"
#include "common/report.h"
#include "common/text_helpers.h"
#include "nutrition/food_record.h"
#include "support/session_test.h"
#include "user/options.h"
#include "user/rdas.h"
#include "user/user_record.h"

// A 200-gram serving of 95 calories; "?" for total fat and vitamin B12.
inline const std::string kFixtureFood =
    "01234,USDA,APPLE RAW WITH SKIN,1 MEDIUM 2-3/4 IN,"
    "200,47.5,0.25,12.5,?,.05,0,0.15,0,6,84.5,27,0.02,?,5.7,0.18,0.32,2.8,0.077,0.061,0.014,0.017,7.5,"
    "0.041,0.18,5,0.045,7.25,115,0.04,0,0,0.003,0.77,1.9,2.4,600";

// Every kind of allowance: a share of calories (3 to 7), an amount, none (-1) and zero.
inline const NutrientValues kFixtureRdas = {
    0, 2000, 44,   58,  30, 10, -1,  0, -1,  0,    -1, 5000, 2,   3, 60, -1, 10, 400, 19,
    0, 1.6f, 1.5f, 800, -1, 10, 350, 0, 800, 2000, 15, -1,   300, 0, 5,  -1, 25, 500,
};

class NutrientReportTest : public SessionTest {
protected:
    NutrientReportTest() {
        std::strcpy(gUser.name, "Pat Doe");
        gRdas = kFixtureRdas;
    }

    static void SetFoodString(const std::string& record) { CopyInto(gFoodString, record); }
    // Fills gReport with `count` lines that a report must keep or replace.
    static void FillReport(int count) {
        gReport.lineCount = 0;
        for (int i = 0; i < count; ++i) ReportAppend("earlier line " + std::to_string(i));
    }
};
