// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/desktop_fixture.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

#include "contact/launch.h"

namespace gui_test {

namespace {

// Builds a private desktop in a temporary folder and points the process environment at it, so that
// a launch ends in a recorder script whose arguments can be read back. The constructor makes the
// folders and links, sets the variables and then calls Standard, which can be called again to
// return to the same browser and mail client. Adding or removing an application updates m_claims
// and rewrites the type index from it.
void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path + ".new");
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
    qFatal("cannot write %s", qPrintable(path));
  file.close();
  // Replaced whole, so that whoever watches the folder never reads half.
  QFile::remove(path);
  // QFile::rename does not overwrite an existing file, hence the removal before it.
  QFile::rename(path + ".new", path);
}

// The desktop the fixture claims to be, for its own mimeapps.list.
constexpr const char* kDesktopName = "Resonax-Test";

QString PlaceFile(DefaultsPlace place) {
  switch (place) {
    case DefaultsPlace::User:
      return QStringLiteral("config/mimeapps.list");
    case DefaultsPlace::UserDesktop:
      // The desktop's name is lower-cased in the file name: resonax-test-mimeapps.list.
      return "config/" + QString::fromLatin1(kDesktopName).toLower() + "-mimeapps.list";
    case DefaultsPlace::System:
      return QStringLiteral("config-dirs/mimeapps.list");
  }
  return {};
}

}  // namespace

QString ClassDefault(const char* key) {
  char value[520] = {};
  if (ReadClassDefault(HKEY_CLASSES_ROOT, key, value) != ERROR_SUCCESS) return QString();
  return QString::fromUtf8(value);
}

DesktopFixture::DesktopFixture() {
  for (const char* folder : {"bin", "tools", "records", "config", "config-dirs", "data/applications", "share"}) {
    QDir(m_root.path()).mkpath(QString::fromLatin1(folder));
  }
  // XDG_DATA_DIRS will name the share folder alone, so the system's MIME database is reachable
  // only through this link.
  QFile::link(QStringLiteral("/usr/share/mime"), Path(QStringLiteral("share/mime")));
  // The shell has a folder apart from bin because Standard deletes the files in bin.
  QFile::link(QStringLiteral("/bin/sh"), Path(QStringLiteral("tools/sh")));
  const auto set = [this](const char* name, const char* relative) {
    // setenv copies the value, so the temporary string behind qPrintable may go away afterwards.
    setenv(name, qPrintable(Path(QString::fromLatin1(relative))), 1);
  };
  set("XDG_CONFIG_HOME", "config");
  set("XDG_CONFIG_DIRS", "config-dirs");
  set("XDG_DATA_HOME", "data");
  set("XDG_DATA_DIRS", "share");
  setenv("XDG_CURRENT_DESKTOP", kDesktopName, 1);
  setenv("PATH", qPrintable(Path(QStringLiteral("bin")) + ':' + Path(QStringLiteral("tools"))), 1);
  Standard();
}

DesktopFixture& DesktopFixture::Instance() {
  static DesktopFixture fixture;
  return fixture;
}

QString DesktopFixture::AddRecorder(const QString& name, bool missingInterpreter) {
  const QString program = Path("bin/" + name);
  const QString record = Path("records/" + name);
  // The script writes its own path and each argument with a NUL after it, so blanks and line
  // breaks inside an argument survive. It writes to a .tmp file and moves that into place, so a
  // record that exists is complete. mv has its full path because PATH holds only the fixture's
  // programs and sh. The record path stands in single quotes and must contain none itself.
  const QByteArray script =
      (missingInterpreter ? QByteArray("#!/nonexistent/interpreter\n") : QByteArray("#!/bin/sh\n")) +
      "for argument in \"$0\" \"$@\"; do printf '%s\\0' \"$argument\"; done > '" + record.toUtf8() +
      ".tmp' && /bin/mv '" + record.toUtf8() + ".tmp' '" + record.toUtf8() + "'\n";
  WriteFile(program, script);
  // WriteFile makes a new file each time, so the execute permission has to be set again.
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return program;
}

void DesktopFixture::RemoveProgram(const QString& name) { QFile::remove(Path("bin/" + name)); }

void DesktopFixture::WriteApplication(const QString& id, const QString& exec, const QString& mimeTypes,
                                      const QString& more) {
  QString line = exec;
  line.replace(QStringLiteral("{bin}"), Path(QStringLiteral("bin")));
  WriteFile(Path("data/applications/" + id + ".desktop"),
            ("[Desktop Entry]\nType=Application\nName=" + id + "\nIcon=" + id + "-icon\nExec=" + line +
             "\nMimeType=" + mimeTypes + "\n" + (more.isEmpty() ? QString() : more + '\n'))
                .toUtf8());
  // Skipping empty parts keeps the usual closing semicolon from adding an empty type.
  m_claims[id] = mimeTypes.split(';', Qt::SkipEmptyParts);
  WriteTypeIndex();
}

void DesktopFixture::RemoveApplication(const QString& id) {
  QFile::remove(Path("data/applications/" + id + ".desktop"));
  m_claims.erase(id);
  WriteTypeIndex();
}

void DesktopFixture::SetTypeIndex(bool present) {
  m_typeIndex = present;
  WriteTypeIndex();
}

void DesktopFixture::WriteTypeIndex() {
  const QString path = Path(QStringLiteral("data/applications/mimeinfo.cache"));
  if (!m_typeIndex) {
    QFile::remove(path);
    return;
  }
  // Turns the claims round, from types per application to applications per type: if a and b both
  // claim text/html, the line is text/html=a.desktop;b.desktop; in the order of the ids.
  std::map<QString, QString> claimants;
  for (const auto& [id, types] : m_claims) {
    for (const QString& type : types) claimants[type] += id + ".desktop;";
  }
  QByteArray index = "[MIME Cache]\n";
  for (const auto& [type, ids] : claimants) index += (type + '=' + ids + '\n').toUtf8();
  WriteFile(path, index);
}

void DesktopFixture::WriteDefaults(const QStringList& defaults, DefaultsPlace place) {
  for (const DefaultsPlace other : {DefaultsPlace::User, DefaultsPlace::UserDesktop, DefaultsPlace::System}) {
    // Defaults left in another place could still decide which handler is chosen.
    if (other != place) QFile::remove(Path(PlaceFile(other)));
  }
  WriteFile(Path(PlaceFile(place)), ("[Default Applications]\n" + defaults.join('\n') + "\n").toUtf8());
}

void DesktopFixture::Standard() {
  // Set directly, since the application calls below rewrite the index anyway.
  m_typeIndex = true;
  for (const QString& program : QDir(Path(QStringLiteral("bin"))).entryList(QDir::Files)) RemoveProgram(program);
  for (const QString& record : QDir(Path(QStringLiteral("records"))).entryList(QDir::Files)) Forget(record);
  std::map<QString, QStringList> claims;
  // RemoveApplication erases from m_claims, which would invalidate a loop over that map; the loop
  // runs over the swapped-out claims instead.
  claims.swap(m_claims);
  for (const auto& [id, types] : claims) RemoveApplication(id);
  AddRecorder(QStringLiteral("fake-browser"));
  AddRecorder(QStringLiteral("fake-mail"));
  WriteApplication(QStringLiteral("fake-browser"), QStringLiteral("{bin}/fake-browser %u"),
                   QStringLiteral("text/html;x-scheme-handler/http;x-scheme-handler/https;"));
  WriteApplication(QStringLiteral("fake-mail"), QStringLiteral("{bin}/fake-mail %u"),
                   QStringLiteral("x-scheme-handler/mailto;"));
  WriteDefaults({QStringLiteral("text/html=fake-browser.desktop"),
                 QStringLiteral("x-scheme-handler/https=fake-browser.desktop"),
                 QStringLiteral("x-scheme-handler/http=fake-browser.desktop"),
                 QStringLiteral("x-scheme-handler/mailto=fake-mail.desktop")});
}

QStringList DesktopFixture::Recorded(const QString& name) const {
  QFile file(Path("records/" + name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
  // The NUL after the last argument makes split return one empty piece too many. Only that one is
  // dropped, so an argument that is itself empty and comes last is kept.
  if (!arguments.isEmpty() && arguments.last().isEmpty()) arguments.removeLast();
  return arguments;
}

bool DesktopFixture::HasRecord(const QString& name) const { return QFile::exists(Path("records/" + name)); }

void DesktopFixture::Forget(const QString& name) { QFile::remove(Path("records/" + name)); }

}  // namespace gui_test
