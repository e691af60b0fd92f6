// Runs the whole planner in this process under an automation driver, with a script. The windows
// stay in the model afterwards so that a test can look at them; the next run starts clean.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "drivers/automation/automation_driver.h"
#include "platform/program.h"
#include "resources/quorvin_resources.h"
#include "shell/inspections.h"
#include "shell/winmain.h"
#include "support/working_directory.h"

struct PlannerRun {
    int exitCode = 0;
    std::string output;       // the dump lines
    std::string diagnostics;  // why a run stopped early
};

// Makes the driver of a run from its script and the streams its dumps and diagnostics go to.
using DriverMaker =
    std::function<std::unique_ptr<AutomationDriver>(ParsedScript script, std::ostream& out, std::ostream& diagnostics)>;

inline std::unique_ptr<AutomationDriver> PlainDriver(ParsedScript script, std::ostream& out,
                                                     std::ostream& diagnostics) {
    return std::make_unique<AutomationDriver>(std::move(script), out, diagnostics);
}

inline PlannerRun RunPlanner(const std::string& scriptText, const DriverMaker& makeDriver = PlainDriver) {
    PlannerRun run;
    ParsedScript script = ParseScript(scriptText, "test.script");
    if (!script.error.empty()) {
        run.exitCode = 2;
        run.diagnostics = script.error;
        return run;
    }
    ResetWindowing();
    RegisterQuorvinInspections();
    std::ostringstream out, diagnostics;
    std::unique_ptr<AutomationDriver> driver = makeDriver(std::move(script), out, diagnostics);
    RunProgram(*driver, QuorvinResources(), WinMain);
    run.exitCode = driver->finish();
    run.output = out.str();
    run.diagnostics = diagnostics.str();
    return run;
}

// A fresh working directory with the exercise files the planner reads as it starts.
class PlannerDirectory : public WorkingDirectory {
public:
    PlannerDirectory() {
        CopyData("exercise.alf");
        CopyData("exercise.seq");
    }
};
