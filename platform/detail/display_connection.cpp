// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/display_connection.h"

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform::detail {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// A Wayland session without an X server names only its compositor. The
// toolkit would still try X first and give up, so it is told to use Wayland.
void ChooseWindowSystem() {
  if (!Variable("QT_QPA_PLATFORM").empty()) return;
  if (Variable("DISPLAY").empty() && !Variable("WAYLAND_DISPLAY").empty()) setenv("QT_QPA_PLATFORM", "wayland", 1);
}

std::string Described(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::string(name) + " is not set";
  return std::string(name) + "=\"" + value + "\"";
}

// The toolkit reports a failed connection as a fatal message and aborts. While
// the application object is made, its messages are held back: a fatal one
// becomes the program's own one line and exit status 1, the others are passed
// on once the display is open.
struct HeldMessage {
  QtMsgType type;
  QString text;
  QByteArray file, function, category;
  int line;
};

std::vector<HeldMessage>* g_held = nullptr;
QtMessageHandler g_previous = nullptr;
// "resonax: no display could be opened (...)", worded before the window
// system is chosen, so that it names the variables as the user set them.
std::string g_noDisplayLine;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(g_noDisplayLine.c_str(), stderr);
    std::fflush(stderr);
    _exit(1);
  }
  g_held->push_back({type, text, context.file, context.function, context.category, context.line});
}

}  // namespace

std::unique_ptr<QApplication> OpenDisplay(const char* programPath) {
  const std::string path = programPath != nullptr && *programPath != '\0' ? programPath : "resonax";
  g_noDisplayLine = path.substr(path.rfind('/') + 1) + ": no display could be opened (" + Described("QT_QPA_PLATFORM") +
                    ", " + Described("DISPLAY") + ", " + Described("WAYLAND_DISPLAY") + ")\n";
  ChooseWindowSystem();

  // The toolkit reads its own options (-platform, -style, -reverse, ...) from
  // the arguments it is given; it is given the program's name only.
  static std::string name = path;
  static char* arguments[] = {name.data(), nullptr};
  static int count = 1;

  std::vector<HeldMessage> held;
  g_held = &held;
  g_previous = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<QApplication>(count, arguments);
  qInstallMessageHandler(g_previous);
  g_held = nullptr;
  for (HeldMessage& message : held) {
    const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                     message.category.constData());
    if (g_previous != nullptr) {
      g_previous(message.type, context, message.text);
    } else {
      qt_message_output(message.type, context, message.text);
    }
  }
  return application;
}

void CloseDisplay(std::unique_ptr<QApplication> application, int exitCode) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    application.reset();
    return;
  }
#if defined(__SANITIZE_ADDRESS__)
  // The leak check still runs, with the application object in reach.
  __lsan_do_leak_check();
#endif
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

}  // namespace platform::detail
