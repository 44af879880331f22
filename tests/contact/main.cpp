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
#include "tests/gui/run_suites.h"

namespace {
class TestApp : public CWinApp {};
}  // namespace

int main(int argc, char** argv) {
  // Before anything reads the XDG variables.
  contact_test::DesktopFixture::Instance();
  QApplication application(argc, argv);
  TestApp app;
  AfxWinInit(contact_test::TestModule(), argv[0]);
  return gui_test::RunSuites<LaunchOperationsTest, LinkLabelTest, ContactWindowTest>(argc, argv);
}
