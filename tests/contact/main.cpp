// Runs the contact window and link label tests on the program's resources,
// under an application object of their own, on a desktop of their own.
#include <QApplication>
#include <QTest>

#include "contact_window_test.h"
#include "desktop_fixture.h"
#include "launch_operations_test.h"
#include "link_label_test.h"
#include "link_test_dialog.h"
#include "platform/cwinapp.h"

namespace {
class TestApp : public CWinApp {};
}  // namespace

int main(int argc, char** argv) {
  // Before anything reads the XDG variables.
  contact_test::DesktopFixture::Instance();
  QApplication application(argc, argv);
  TestApp app;
  AfxWinInit(contact_test::TestModule(), argv[0]);
  int failures = 0;
  {
    LaunchOperationsTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  {
    LinkLabelTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  {
    ContactWindowTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
