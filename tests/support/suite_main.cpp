// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/suite_main.h"

#include <QApplication>
#include <QTest>

#include "platform/cwinapp.h"
#include "tests/support/desktop_fixture.h"

namespace gui_test {

namespace {

class TestApp : public CWinApp {
  DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
  on::Command(ID_HELP, &TestApp::OnHelp),
END_MESSAGE_MAP()
// clang-format on

}  // namespace

int RunSuite(QObject& suite, int argc, char** argv, Environment environment, HINSTANCE module) {
  if (environment == Environment::OwnDesktop) DesktopFixture::Instance();
  // Run by hand, a suite takes the offscreen platform too unless told another.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  TestApp app;
  AfxWinInit(module, argv[0]);
  return QTest::qExec(&suite, argc, argv);
}

}  // namespace gui_test
