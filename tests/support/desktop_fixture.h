// A desktop of its own for the tests: XDG directories in a temporary
// folder, with the system's MIME database linked in, a fake browser and a
// fake mail client that record the arguments they were started with. Made
// before the toolkit or GIO read the environment.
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

class DesktopFixture {
 public:
  // Sets XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_DATA_DIRS and XDG_CONFIG_DIRS.
  DesktopFixture();

  static DesktopFixture& Instance();

  QString Path(const QString& relative) const { return m_root.filePath(relative); }

  // A recording program bin/<name>; a shebang naming a missing interpreter
  // gives a program the system cannot start for want of a file.
  QString AddRecorder(const QString& name, bool missingInterpreter = false);
  // applications/<id>.desktop with this Exec line (program paths written
  // with {bin}/) and MIME types.
  void WriteApplication(const QString& id, const QString& exec, const QString& mimeTypes);
  void RemoveApplication(const QString& id);
  // The default applications of mimeapps.list, "type=id.desktop" each.
  void WriteDefaults(const QStringList& defaults);
  // The browser for https and web pages, the mail client for mailto.
  void Standard();

  // The arguments the recorder was last started with, its own path first;
  // empty until it has run. Forget clears the record.
  QStringList Recorded(const QString& name) const;
  bool HasRecord(const QString& name) const;
  void Forget(const QString& name);

 private:
  // applications/mimeinfo.cache, as the desktop's database tool writes it:
  // the index of the types each application claims.
  void WriteTypeIndex();

  QTemporaryDir m_root;
  std::map<QString, QStringList> m_claims;
};

}  // namespace gui_test
