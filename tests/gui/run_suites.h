// Runs several Qt Test suites in one process, in order, on the one
// application object the test main made; the exit status is 1 when any failed.
#pragma once

#include <QtTest/QTest>

namespace gui_test {

template <class Suite>
int RunSuite(int argc, char** argv) {
  Suite suite;
  return QTest::qExec(&suite, argc, argv);
}

template <class... Suites>
int RunSuites(int argc, char** argv) {
  int failures = 0;
  ((failures += RunSuite<Suites>(argc, argv)), ...);
  return failures == 0 ? 0 : 1;
}

}  // namespace gui_test
