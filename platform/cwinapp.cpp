// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cwinapp.h"

#include <QApplication>
#include <memory>

#include "platform/detail/display_connection.h"
#include "platform/detail/code_page_text.h"
#include "platform/message_box.h"

namespace {

// The one application object of the process, as its constructor registers it.
CWinApp* g_application = nullptr;

// A leading dot does not count as the start of an extension: "tool.exe" gives "tool", but ".tool"
// stays whole.
std::string WithoutExtension(std::string name) {
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

// Gives what follows the last slash: "/usr/bin/tool" becomes "tool", and a path that ends in a
// slash gives an empty name.
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The application object must be constructed before AfxWinMain looks for it; one constructed later
// takes its place.
CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName) { g_application = this; }

CWinApp::~CWinApp() {
  // Only the registered object clears the pointer, so destroying an older one leaves its successor
  // registered.
  if (g_application == this) g_application = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

HICON CWinApp::LoadIcon(UINT id) const { return FindIcon(m_hInstance, static_cast<int>(id)); }

BOOL CWinApp::Enable3dControls() { return TRUE; }

void CWinApp::OnHelp() {
  CString text;
  // Missing names are printed as empty text, since a null pointer for %s is undefined.
  text.Format(
      "%s has no help window.\n\n"
      "Its manual page tells how to use it: type \"man %s\" in a terminal.\n"
      "The README that comes with its sources tells how to build and install it.",
      m_pszAppName != nullptr ? m_pszAppName : "", m_pszExeName != nullptr ? m_pszExeName : "");
  AfxMessageBox(text.c_str(), MB_ICONASTERISK);
}

CWinApp* AfxGetApp() { return g_application; }

CWnd* AfxGetMainWnd() { return g_application != nullptr ? g_application->m_pMainWnd : nullptr; }

// Null until AfxWinInit has stored the module, so resource lookups belong after it.
HINSTANCE AfxGetResourceHandle() { return g_application != nullptr ? g_application->m_hInstance : nullptr; }

void AfxEnableControlContainer() {}

void AfxWinInit(HINSTANCE module, const char* programPath) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return;
  app->m_hInstance = module;
  app->m_exeName = WithoutExtension(BaseName(programPath != nullptr ? programPath : ""));
  // The public pointer refers to the characters of m_exeName, so that string must not be changed
  // while the pointer is in use.
  app->m_pszExeName = app->m_exeName.c_str();
  // A name given to the constructor wins; only without one is the name worked out here.
  if (app->m_pszAppName == nullptr) {
    // The program file's name as the module records it, else as started.
    const char* recorded = FindVersionString(module, "OriginalFilename");
    app->m_appName = WithoutExtension(recorded != nullptr ? recorded : BaseName(programPath));
    app->m_pszAppName = app->m_appName.c_str();
  }
  QCoreApplication::setApplicationName(platform::detail::ToQString(app->m_pszAppName));
}

int AfxWinMain(HINSTANCE module, int argc, char** argv, int) {
  // The program reads nothing from its command line.
  std::unique_ptr<QApplication> application = platform::detail::OpenDisplay(argc > 0 ? argv[0] : nullptr);
  QGuiApplication::setDesktopFileName(QStringLiteral(RESONAX_APP_ID));
  AfxWinInit(module, argc > 0 ? argv[0] : "");
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return -1;
  // InitInstance returning FALSE skips the toolkit's event loop, as suits a program whose main
  // dialog has already run its modal loop in there. ExitInstance is called either way and supplies
  // the exit code.
  if (app->InitInstance()) application->exec();
  const int code = app->ExitInstance();
  // The toolkit's application is handed over only after ExitInstance, so that one can still use
  // it.
  platform::detail::CloseDisplay(std::move(application), code);
  return code;
}
