/*
 * Creates the one QApplication the Qt tests share when TestApplication is first called, and
 * deletes it from a global test environment, while the tests still run under main.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "drivers/qt/printing_module.h"
#include "qt/desktop_run.h"

namespace {

QApplication* gApplication = nullptr;

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        delete gApplication;
        gApplication = nullptr;
    }
};

[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace

QApplication& TestApplication() {
    if (!gApplication) {
        // QApplication keeps references to argc and argv, so they must outlive it.
        static int argc = 1;
        static char name[] = "qt_tests";
        static char* argv[] = {name, nullptr};
        gApplication = new QApplication(argc, argv);
        // The tests are not built beside the programs, where the printing module is.
        UsePrintingModuleFrom(QUORVIN_PRINTING_MODULE_DIR);
    }
    return *gApplication;
}
