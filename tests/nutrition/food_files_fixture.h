// A fresh session, a driver that keeps every message box and a food list that holds an earlier listing, so that a listing which must keep it can be told.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nutrition/food_list.h"
#include "platform/fake_driver.h"
#include "support/session_test.h"
#include "user/options.h"

inline const std::vector<std::string> kEarlierListing = {"EARLIER FOOD ONE", "EARLIER FOOD TWO"};

inline std::vector<std::string> ListedFoods() {
    return std::vector<std::string>(gFoodList.entries, gFoodList.entries + gFoodList.count);
}

class FoodFilesTest : public SessionTest {
protected:
    FoodFilesTest() {
        for (const std::string& name : kEarlierListing) AppendFoodList(name);
    }
};
