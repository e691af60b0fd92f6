/*
 * Turns a command line into one scripted run: the script is read, parsed whole, and only then
 * played against the program through an AutomationDriver. A usage, read or parse failure ends with
 * status 2 before the program starts.
 */
#include "drivers/automation/script_runner.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "drivers/automation/automation_driver.h"
#include "platform/profile.h"

namespace {
bool ReadScript(const std::string& path, std::string& text) {
    std::ostringstream content;
    // A lone dash is taken as standard input, so a file of that name needs a path such as ./-.
    if (path == "-") {
        content << std::cin.rdbuf();
    } else {
        std::ifstream file(path, std::ios::binary);
        if (!file) return false;
        content << file.rdbuf();
    }
    text = content.str();
    return true;
}
}  // namespace

int RunScriptedProgram(int argc, char** argv, const ResourceSet& resources, WinMainFunction winMain) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " SCRIPT (or - for standard input)\n";
        return 2;
    }
    std::string path = argv[1], text;
    if (!ReadScript(path, text)) {
        std::cerr << path << ": cannot read the script\n";
        return 2;
    }
    ParsedScript script = ParseScript(text, path == "-" ? "<stdin>" : path);
    if (!script.error.empty()) {
        std::cerr << script.error << '\n';
        return 2;
    }
    UseEmptyProfileUnlessWindirSet();
    AutomationDriver driver(std::move(script), std::cout, std::cerr);
    // The result of RunProgram is dropped: the exit status is what the driver's finish() answers
    // once the program has ended.
    RunProgram(driver, resources, winMain);
    return driver.finish();
}
