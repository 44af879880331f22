// SPDX-License-Identifier: GPL-3.0-or-later
// The process around one Qt Test suite, as QTEST_MAIN makes it, with what the
// program's windows need besides: an application object that routes the help
// command as the program's does, tied to a resource module. One suite a
// program, so that `<suite> <slot>` runs one slot alone.
#pragma once

#include <QObject>

#include "platform/resource_types.h"
#include "res/module.h"

namespace gui_test {

enum class Environment {
  AsFound,     // the desktop of the environment the tests run in
  OwnDesktop,  // DesktopFixture's, made before the toolkit reads the environment
};

// Runs the suite's slots (or those the command line names) on the module's
// resources; the status of QTest::qExec.
int RunSuite(QObject& suite, int argc, char** argv, Environment environment = Environment::AsFound,
             HINSTANCE module = ResonaxModule());

// The program's module with a suite's own dialog template added; made once
// for each template.
HINSTANCE ModuleWith(const DialogTemplate& extra);

}  // namespace gui_test

// RESONAX_TEST_MAIN(Suite), or with RunSuite's environment and module after it.
#define RESONAX_TEST_MAIN(Suite, ...)                                        \
  int main(int argc, char** argv) {                                          \
    Suite suite;                                                             \
    return gui_test::RunSuite(suite, argc, argv __VA_OPT__(, ) __VA_ARGS__); \
  }
