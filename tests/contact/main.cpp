// Runs the contact window and link label tests on the program's resources,
// under an application object of their own, on a desktop of their own.
#include <QApplication>
#include <QTest>

#include "desktop_fixture.h"
#include "launch_operations_test.h"
#include "platform/cwinapp.h"
#include "res/module.h"

namespace {
class TestApp : public CWinApp {};
}  // namespace

int main(int argc, char** argv) {
  // Before anything reads the XDG variables.
  contact_test::DesktopFixture::Instance();
  QApplication application(argc, argv);
  TestApp app;
  AfxWinInit(ResonaxModule(), argv[0]);
  int failures = 0;
  {
    LaunchOperationsTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
