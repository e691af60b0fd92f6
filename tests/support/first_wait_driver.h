// The automation driver with one action of the test's own, run the first time the planner waits for
// input: the moment a command would arrive from the menu.
#pragma once

#include <functional>
#include <ostream>
#include <utility>

#include "drivers/automation/automation_driver.h"

class FirstWaitDriver : public AutomationDriver {
public:
    FirstWaitDriver(ParsedScript script, std::ostream& out, std::ostream& diagnostics,
                    std::function<void()> atFirstWait)
        : AutomationDriver(std::move(script), out, diagnostics), atFirstWait_(std::move(atFirstWait)) {}

    void waitForInput() override {
        if (atFirstWait_) {
            std::function<void()> action = std::move(atFirstWait_);
            atFirstWait_ = nullptr;
            action();
        }
        AutomationDriver::waitForInput();
    }

private:
    std::function<void()> atFirstWait_;
};
