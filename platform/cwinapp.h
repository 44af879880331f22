// SPDX-License-Identifier: GPL-3.0-or-later
// The application object and the entry of the windowing layer.
#pragma once

#include <string>

#include "platform/cmd_target.h"
#include "platform/cwnd.h"
#include "platform/resource_types.h"

class CWinApp : public CCmdTarget {
 public:
  // With no name, the application takes the name of its program file,
  // without extension, as the module's version record gives it.
  explicit CWinApp(LPCTSTR appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  virtual int ExitInstance();

  HICON LoadIcon(UINT id) const;

  LPCTSTR m_pszAppName = nullptr;
  // The program file's name without directory and extension, as started.
  LPCTSTR m_pszExeName = nullptr;
  CWnd* m_pMainWnd = nullptr;
  HINSTANCE m_hInstance = nullptr;

 protected:
  // Turns on the three-dimensional look; controls always have it here.
  BOOL Enable3dControls();
  // The standard help command (ID_HELP, F1): there is no help window, so a
  // message box tells where the program's manual page and README are.
  void OnHelp();

 private:
  friend void AfxWinInit(HINSTANCE, const char*);
  std::string m_appName;
  std::string m_exeName;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetResourceHandle();
void AfxEnableControlContainer();

// Ties the application object to its module and settles its name; run by
// AfxWinMain before InitInstance (and by tests that run windows without it).
void AfxWinInit(HINSTANCE module, const char* programPath);

// Creates the toolkit's application, runs InitInstance and ends: this program
// runs all its life inside the main dialog's modal loop. Returns the exit code.
int AfxWinMain(HINSTANCE module, int argc, char** argv, int nCmdShow);
