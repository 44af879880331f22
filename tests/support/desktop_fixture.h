// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop of its own for the tests: XDG directories in a temporary
// folder, with the system's MIME database linked in, a fake browser and a
// fake mail client that record the arguments they were started with, and a
// PATH of the fixture's programs alone (with sh), so that no program of the
// machine, a terminal least of all, is ever started. Made before the toolkit
// or GIO read the environment.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>

namespace gui_test {

// How long a started handler may take to write its record.
inline constexpr int kLaunchTimeoutMs = 20000;

// A target no application of the fixture handles, with blanks, quotes and
// shell characters that must reach the handler untouched.
inline constexpr const char* kAwkwardUnhandled =
    "resonax-none:one two \"three\" 'four' $(touch pwned);`touch pwned`&|>x";

// The default value of a key of the registry view as ReadClassDefault reads
// it; a null string when the read fails.
QString ClassDefault(const char* key);

// Where a mimeapps.list is read from, most important first.
enum class DefaultsPlace {
  User,         // $XDG_CONFIG_HOME/mimeapps.list
  UserDesktop,  // $XDG_CONFIG_HOME/<desktop>-mimeapps.list, for the current desktop
  System,       // $XDG_CONFIG_DIRS/mimeapps.list
};

class DesktopFixture {
 public:
  // Sets XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_DATA_DIRS, XDG_CONFIG_DIRS,
  // XDG_CURRENT_DESKTOP and PATH.
  DesktopFixture();

  static DesktopFixture& Instance();

  QString Path(const QString& relative) const { return m_root.filePath(relative); }

  // A recording program bin/<name>; a shebang naming a missing interpreter
  // gives a program the system cannot start for want of a file.
  QString AddRecorder(const QString& name, bool missingInterpreter = false);
  void RemoveProgram(const QString& name);
  // applications/<id>.desktop with this Exec line (program paths written
  // with {bin}/), MIME types and further lines ("Terminal=true").
  void WriteApplication(const QString& id, const QString& exec, const QString& mimeTypes,
                        const QString& more = QString());
  void RemoveApplication(const QString& id);
  // The default applications, "type=id.desktop" each, in one place's
  // mimeapps.list; the other places have none.
  void WriteDefaults(const QStringList& defaults, DefaultsPlace place = DefaultsPlace::User);
  // With or without applications/mimeinfo.cache, the index of claims the
  // desktop's database tool writes; without it GIO reads the desktop files.
  void SetTypeIndex(bool present);
  // The browser for https and web pages, the mail client for mailto, with
  // the type index, and nothing else: no other application, no terminal,
  // no record.
  void Standard();

  // The arguments the recorder was last started with, its own path first;
  // empty until it has run. Forget clears the record.
  QStringList Recorded(const QString& name) const;
  bool HasRecord(const QString& name) const;
  void Forget(const QString& name);

 private:
  void WriteTypeIndex();

  QTemporaryDir m_root;
  std::map<QString, QStringList> m_claims;
  bool m_typeIndex = true;
};

}  // namespace gui_test
