// Runs the whole planner in this process under the automation driver, with a script. The windows
// stay in the model afterwards so that a test can look at them; the next run starts clean.
#pragma once

#include <sstream>
#include <string>

#include "drivers/automation/automation_driver.h"
#include "platform/program.h"
#include "resources/quorvin_resources.h"
#include "shell/inspections.h"
#include "shell/winmain.h"

struct PlannerRun {
    int exitCode = 0;
    std::string output;       // the dump lines
    std::string diagnostics;  // why a run stopped early
};

inline PlannerRun RunPlanner(const std::string& scriptText) {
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
    AutomationDriver driver(std::move(script), out, diagnostics);
    RunProgram(driver, QuorvinResources(), WinMain);
    run.exitCode = driver.finish();
    run.output = out.str();
    run.diagnostics = diagnostics.str();
    return run;
}
