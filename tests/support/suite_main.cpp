// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/suite_main.h"

#include <QApplication>
#include <QTest>
#include <map>
#include <memory>
#include <vector>

#include "platform/cwinapp.h"
#include "tests/support/desktop_fixture.h"

namespace gui_test {

namespace {

// Prepares the process for a Qt Test suite and runs it: environment first, then QApplication, then
// the application object and its module, then the suite. The message map sends ID_HELP to OnHelp.
// ModuleWith supplies resource modules that are kept until the process ends.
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
  // QApplication picks its platform plugin from the environment as it is constructed, so the
  // variables must be set by now.
  QApplication application(argc, argv);
  TestApp app;
  AfxWinInit(module, argv[0]);
  return QTest::qExec(&suite, argc, argv);
}

HINSTANCE ModuleWith(const DialogTemplate& extra) {
  struct Extended {
    std::vector<const DialogTemplate*> dialogs;
    ResourceModule module;
  };
  static std::map<const DialogTemplate*, std::unique_ptr<Extended>> made;
  // The key is the template's address, not its content. A first request inserts a null entry,
  // which is filled below; later ones find it made.
  std::unique_ptr<Extended>& extended = made[&extra];
  if (extended == nullptr) {
    const ResourceModule* program = ResonaxModule();
    extended = std::make_unique<Extended>();
    extended->dialogs.assign(program->dialogs.begin(), program->dialogs.end());
    extended->dialogs.push_back(&extra);
    extended->module = {extended->dialogs, program->icons, program->strings, program->version, program->cursors};
  }
  return &extended->module;
}

}  // namespace gui_test
