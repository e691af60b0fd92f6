// A test of the planner's tables without running the planner: each starts from the state a
// freshly started planner has, in a fresh working directory (so nothing stored is read first),
// under a driver that answers every message box.
#pragma once

#include <gtest/gtest.h>

#include "platform/fake_driver.h"
#include "shell/session.h"
#include "support/planner_run.h"

class SessionTest : public testing::Test {
protected:
    SessionTest() {
        SetDriver(&driver);
        InitSession();
    }
    ~SessionTest() override { SetDriver(nullptr); }

    PlannerDirectory directory;  // with the exercise files a start reads
    FakeDriver driver;           // keeps every message box shown
};

template <typename Param>
class SessionTestWithParam : public SessionTest, public testing::WithParamInterface<Param> {};
