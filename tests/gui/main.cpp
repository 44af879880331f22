// Runs the widget tests on the program's resources, under an application
// object of their own.
#include <QApplication>
#include <QTest>

#include "platform/cwinapp.h"
#include "res/module.h"
#include "template_test.h"
#include "response_form_test.h"
#include "platform_test.h"
#include "about_box_test.h"
#include "minimized_icon_test.h"
#include "system_menu_test.h"
#include "tests/gui/run_suites.h"

namespace {
// Routes the help command as the program's application object does.
class TestApp : public CWinApp {
 protected:
  const MessageMap* GetMessageMap() const override {
    static const MessageMapEntry entries[] = {on::Command(ID_HELP, &TestApp::OnHelp)};
    static constexpr MessageMap map{&CWinApp::GetThisMessageMap, entries};
    return &map;
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TestApp app;
  AfxWinInit(ResonaxModule(), argv[0]);
  return gui_test::RunSuites<TemplateTest, ResponseFormTest, PlatformTest, SystemMenuTest, AboutBoxTest, MinimizedIconTest>(argc, argv);
}
