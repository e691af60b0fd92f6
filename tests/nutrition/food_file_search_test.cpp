// Lookups made in one search see the food files as that search first found them, each file
// looked at once; the next search sees them as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "food_search_fixture.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_line_store.h"
#include "platform/input.h"
#include "platform/windows.h"

namespace {
using Names = std::vector<std::string>;

std::function<void()> gWork;

LRESULT InputWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        gWork();
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Runs `work` as a window's answer to one input of the person: closing it.
void AsOneInput(std::function<void()> work) {
    static const bool registered = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = InputWindowProc;
        wc.lpszClassName = "InputProbe";
        return RegisterClass(wc) != 0;
    }();
    ASSERT_TRUE(registered);
    HWND window =
        CreateWindow("InputProbe", "Probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, HWND(), HMENU(), HINSTANCE());
    ShowWindow(window, SW_SHOW);
    gWork = std::move(work);
    ASSERT_EQ(PostClose(window), "");
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    DestroyWindow(window);
    EXPECT_EQ(InputUnderWay(), 0u);
}

// What another program does to a food file is seen at the person's next input; what this
// program writes, at its next lookup.
TEST_F(FoodSearchTest, TheFilesAreLookedAtOncePerInputAndAgainAfterThisProgramWritesOne) {
    WriteMainFoods(FoodLine("APPLE RAW") + FoodLine("BANANA RAW"));
    WorkingDirectory::Write(kNewFoodFileName, FoodLine("OAT BAR", "USER"));
    int inputs = 0;
    AsOneInput([&] {
        ++inputs;
        EXPECT_NE(InputUnderWay(), 0u);
        EXPECT_EQ(Found("OAT BAR", ExactName), Names{"OAT BAR"});
        // Another program replaces the file, as a save does.
        WorkingDirectory::Write("replacement", FoodLine("PEAR BAR", "USER"));
        std::filesystem::rename("replacement", kNewFoodFileName);
        EXPECT_EQ(Found("OAT BAR", ExactName), Names{"OAT BAR"});
        EXPECT_EQ(Found("PEAR BAR", ExactName), Names{});
    });
    AsOneInput([&] {
        ++inputs;
        EXPECT_EQ(Found("OAT BAR", ExactName), Names{});
        EXPECT_EQ(Found("PEAR BAR", ExactName), Names{"PEAR BAR"});
        ASSERT_EQ(StoreFoodLine(kNewFoodFileName, FoodLine("FIG BAR", "USER")), RewriteStatus::Done);
        EXPECT_EQ(Found("FIG BAR", ExactName), Names{"FIG BAR"});
        EXPECT_EQ(FoodStringView(), FoodLine("FIG BAR", "USER"));
        ASSERT_EQ(RemoveFoodLines(kNewFoodFileName, "PEAR BAR"), RewriteStatus::Done);
        EXPECT_EQ(Found("PEAR BAR", ExactName), Names{});
    });
    EXPECT_EQ(inputs, 2);
}

TEST_F(FoodSearchTest, ASearchHeldAroundLookupsLooksAtEachFileOnce) {
    WriteMainFoods(FoodLine("APPLE RAW") + FoodLine("BANANA RAW"));
    WorkingDirectory::Write(kNewFoodFileName, FoodLine("OAT BAR", "USER"));
    {
        FoodFileSearch search;
        EXPECT_EQ(Found("OAT BAR", ExactName), Names{"OAT BAR"});
        WorkingDirectory::Write(kRecipeFoodFileName, FoodLine("OAT BAR", "RECI"));
        std::filesystem::remove(kNewFoodFileName);
        std::filesystem::remove(kFoodFileName);
        EXPECT_EQ(Found("OAT BAR", ExactName), Names{"OAT BAR"});
        EXPECT_EQ(FoodStringView(), FoodLine("OAT BAR", "USER"));
        EXPECT_EQ(Found("BANANA RAW", ExactName), Names{"BANANA RAW"});
    }
    EXPECT_EQ(Found("OAT BAR", ExactName), Names{});
    EXPECT_EQ(driver.messageBoxes, Names{"Quorvin ERROR: dietfood.dat file not found"});
    WriteMainFoods(FoodLine("APPLE RAW"));
    EXPECT_EQ(Found("OAT BAR", ExactName), Names{"OAT BAR"});
    EXPECT_EQ(FoodStringView(), FoodLine("OAT BAR", "RECI"));
}

// Each search of its own, as every existing caller makes them, sees a change at once.
TEST_F(FoodSearchTest, ASearchOfItsOwnSeesTheFilesAsTheyAre) {
    WriteMainFoods(FoodLine("APPLE RAW"));
    EXPECT_EQ(Found("APPLE", QuickSearch), Names{"APPLE RAW"});
    WriteMainFoods(FoodLine("PEACH RAW"));
    EXPECT_EQ(Found("APPLE", QuickSearch), Names{});
    EXPECT_EQ(Found("PEACH RAW", ExactName), Names{"PEACH RAW"});
}
}  // namespace
