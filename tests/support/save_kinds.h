// The kinds of save that tests/crash/crash_save_main.cpp makes, each a rewrite of one or two
// stored files: the crash-safety and the scratch-sync tests run every one.
#pragma once

inline constexpr const char* kSaveKinds[] = {"user",         "delete",     "rdas",         "options",
                                             "plan",         "plandelete", "day",          "recipenew",
                                             "recipesaveas", "recipeedit", "recipedelete", "newfood"};
