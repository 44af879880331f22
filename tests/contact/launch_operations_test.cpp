// SPDX-License-Identifier: GPL-3.0-or-later
// The shell, registry and program-start operations against the fixture's
// desktop, and the text helpers the opening uses.
#include <QFile>
#include <QTest>
#include <cstring>

#include "contact/launch.h"
#include "platform/mbstring.h"
#include "platform/registry.h"
#include "platform/shell_execute.h"
#include "platform/win_exec.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/suite_main.h"

// Checks the Windows-style calls for opening targets, reading classes and starting programs,
// against a desktop that the fixture builds from application entries and fake programs. Tests
// change an entry with WriteApplication and then poll ClassDefault, since the change may show up
// late. Started programs record their arguments, which are compared after a wait. OpenTarget ties
// the parts together: when the shell knows no application, it runs the command read from the
// registry view. init restores the standard entries and forgets old records, but not the code
// page, which the multibyte test must put back itself.
class LaunchOperationsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void shellOpenHandsTheTargetOverWhole();
  void shellFailureCodes_data();
  void shellFailureCodes();
  void registryView_data();
  void registryView();
  void registryIsReadOnlyAndOnlyTheTwoKeysExist();
  void valueLongerThanTheAreaFailsTheRead();
  void composedCommandRunsOnlyIfItFits();
  void programStart_data();
  void programStart();
  void multibyteSearchStepsByCharacters();
};

using namespace gui_test;

namespace {

DesktopFixture& Desktop() { return DesktopFixture::Instance(); }

}  // namespace

void LaunchOperationsTest::init() {
  Desktop().Standard();
  // A test may leave .htm without a class, as the read-only test does, so the next one waits here
  // until the standard entry is visible again.
  QTRY_COMPARE(ClassDefault(".htm"), QStringLiteral("fake-browser.desktop"));
  Desktop().Forget("fake-browser");
  Desktop().Forget("fake-mail");
}

void LaunchOperationsTest::shellOpenHandsTheTargetOverWhole() {
  // Blanks, quotes, $( ) and backquotes: a shell anywhere on the way would split the target or run
  // touch.
  const char* target = "https://www.example.test/a b/\"quoted\"?x=$(touch pwned)&y=`id`";
  // ShellExecute reports success by a value above 32; lower ones are error codes.
  QVERIFY(ShellExecute(nullptr, "open", target, nullptr, nullptr, SW_SHOW) > 32);
  QTRY_VERIFY_WITH_TIMEOUT(Desktop().HasRecord("fake-browser"), kLaunchTimeoutMs);
  QCOMPARE(Desktop().Recorded("fake-browser").mid(1), QStringList{QString::fromLatin1(target)});
  // Looked for in the fixture's directory and in the current one, since a started command could
  // run in either.
  QVERIFY(!QFile::exists(Desktop().Path("pwned")) && !QFile::exists("pwned"));
}

void LaunchOperationsTest::shellFailureCodes_data() {
  QTest::addColumn<QByteArray>("operation");
  QTest::addColumn<QByteArray>("target");
  QTest::addColumn<int>("code");
  QTest::newRow("no application for the scheme")
      << QByteArray("open") << QByteArray(kAwkwardUnhandled) << SE_ERR_NOASSOC;
  QTest::newRow("file that does not exist") << QByteArray("open") << QByteArray("/nonexistent/page.html") << SE_ERR_FNF;
  QTest::newRow("file: URI that does not exist")
      << QByteArray("open") << QByteArray("file:///nonexistent/page.html") << SE_ERR_FNF;
  // /etc/passwd is a file, so nothing can lie below it: the path is wrong, not just the last name.
  QTest::newRow("path through a file") << QByteArray("open") << QByteArray("/etc/passwd/page.html") << SE_ERR_PNF;
  QTest::newRow("empty target") << QByteArray("open") << QByteArray("") << SE_ERR_FNF;
  // The standard desktop has an application for https, so the failure comes from the operation.
  QTest::newRow("another operation") << QByteArray("print") << QByteArray("https://www.example.test/")
                                     << SE_ERR_NOASSOC;
}

void LaunchOperationsTest::shellFailureCodes() {
  QFETCH(QByteArray, operation);
  QFETCH(QByteArray, target);
  QFETCH(int, code);
  QCOMPARE(ShellExecute(nullptr, operation.constData(), target.constData(), nullptr, nullptr, SW_SHOW), code);
}

void LaunchOperationsTest::registryView_data() {
  QTest::addColumn<QString>("exec");
  QTest::addColumn<QString>("command");
  // Four different codes end as the same %1, so whoever fills in the command has a single
  // placeholder to look for.
  QTest::newRow("file and URL codes become %1") << "{bin}/fake-browser %f %F %u %U"
                                                << "{bin}/fake-browser %1 %1 %1 %1";
  QTest::newRow("quoted placeholder") << "{bin}/fake-browser --new-window \"%u\""
                                      << "{bin}/fake-browser --new-window \"%1\"";
  // The dropped codes leave the blanks on both sides of them, hence the two blanks before 100%.
  // %i, %c and %k become quoted text, and %% a single percent sign.
  QTest::newRow("icon, name and file expanded, deprecated codes dropped, %% kept")
      << "{bin}/fake-browser %i --name %c %k %d%D%n%N%v%m 100%% %u"
      << "{bin}/fake-browser --icon 'fake-browser-icon' --name 'fake-browser' "
         "'{data}/applications/fake-browser.desktop'  100% %1";
}

void LaunchOperationsTest::registryView() {
  QFETCH(QString, exec);
  QFETCH(QString, command);
  // Only the expected text is expanded here; exec goes to WriteApplication with its {bin} in
  // place.
  command.replace("{bin}", Desktop().Path("bin")).replace("{data}", Desktop().Path("data"));
  Desktop().WriteApplication("fake-browser", exec, "text/html;x-scheme-handler/https;");
  QTRY_COMPARE(ClassDefault("fake-browser.desktop\\shell\\open\\command"), command);
  // Key names match without regard to case. No wait is needed, as the line above has already seen
  // the new entry.
  QCOMPARE(ClassDefault("fake-browser.desktop\\Shell\\Open\\Command"), command);
}

void LaunchOperationsTest::registryIsReadOnlyAndOnlyTheTwoKeysExist() {
  HKEY key = nullptr;
  // init has waited for .htm to exist, so the refusal is due to asking for write access.
  QCOMPARE(RegOpenKeyEx(HKEY_CLASSES_ROOT, ".htm", 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key), ERROR_ACCESS_DENIED);
  // Each name comes close to a key that exists: another extension, the two parents of the command
  // key, an unknown application and an empty one.
  for (const char* missing : {".html", "fake-browser.desktop", "fake-browser.desktop\\shell\\open",
                              "no-such-app.desktop\\shell\\open\\command", "\\shell\\open\\command"}) {
    QVERIFY2(RegOpenKeyEx(HKEY_CLASSES_ROOT, missing, 0, KEY_QUERY_VALUE, &key) == ERROR_FILE_NOT_FOUND, missing);
  }
  // Only an application that claims web pages itself is the web-page class,
  // not one the database reaches through text/plain.
  Desktop().WriteApplication("fake-browser", "{bin}/fake-browser %u", "text/plain;x-scheme-handler/https;");
  // Null, not merely empty, is how ClassDefault tells that nothing could be read.
  QTRY_VERIFY(ClassDefault(".htm").isNull());
}

void LaunchOperationsTest::valueLongerThanTheAreaFailsTheRead() {
  // 259 characters fit the 260-byte area, 260 do not.
  const QString prefix = "{bin}/fake-browser ";
  // The 3 is for the blank and %u, which becomes %1 at the same length. If the path and its blank
  // take 56 characters, the fill is 200, and 56 + 200 + 3 = 259; the terminating zero makes 260.
  const int fill = 259 - static_cast<int>(Desktop().Path("bin/fake-browser ").size()) - 3;
  const QString fits = prefix + QString(fill, 'a') + " %u";
  Desktop().WriteApplication("fake-browser", fits, "text/html;");
  QTRY_COMPARE(ClassDefault("fake-browser.desktop\\shell\\open\\command").size(), 259);
  Desktop().WriteApplication("fake-browser", prefix + QString(fill + 1, 'a') + " %u", "text/html;");
  QTRY_VERIFY(ClassDefault("fake-browser.desktop\\shell\\open\\command").isNull());

  HKEY key = nullptr;
  QCOMPARE(RegOpenKeyEx(HKEY_CLASSES_ROOT, "fake-browser.desktop\\shell\\open\\command", 0, KEY_QUERY_VALUE, &key),
           ERROR_SUCCESS);
  char value[260];
  // Filled with a known letter so that the check of value[0] can show the failed read wrote
  // nothing there.
  std::memset(value, 'x', sizeof value);
  LONG size = sizeof value;
  QCOMPARE(RegQueryValue(key, nullptr, value, &size), ERROR_MORE_DATA);
  // The size comes back as what the value needs: 260 characters and the terminating zero.
  QCOMPARE(size, 261);
  QCOMPARE(value[0], 'x');
  QCOMPARE(RegCloseKey(key), ERROR_SUCCESS);
  // With the command unreadable the opening returns the shell's own code.
  QCOMPARE(OpenTarget("resonax-none:page", SW_SHOW), SE_ERR_NOASSOC);
}

void LaunchOperationsTest::composedCommandRunsOnlyIfItFits() {
  // The command before the placeholder, a blank, the target in its quotes
  // and the terminating zero: exactly the 520 bytes of the buffer.
  const QByteArray command = (Desktop().Path("bin/fake-browser") + " ").toUtf8();
  // No application handles this scheme, so OpenTarget has to fall back on the web-page class's
  // command.
  const QByteArray scheme = "resonax-none:";
  // With a command of 57 bytes and the scheme's 13, the fill is 520 - 57 - 1 - 2 - 1 - 13 = 446,
  // and 57 + 1 + 2 + 459 + 1 is 520 again.
  const QByteArray fits = scheme + QByteArray(520 - command.size() - 1 - 2 - 1 - scheme.size(), 'a');
  QVERIFY(OpenTarget(fits.constData(), SW_SHOW) > 32);
  QTRY_VERIFY_WITH_TIMEOUT(Desktop().HasRecord("fake-browser"), kLaunchTimeoutMs);
  QCOMPARE(Desktop().Recorded("fake-browser").mid(1), QStringList{QString::fromLatin1(fits)});
  // One byte more and the composed command is not run; the shell's own code is returned, not a
  // shortened target opened.
  QCOMPARE(OpenTarget((fits + 'a').constData(), SW_SHOW), SE_ERR_NOASSOC);
}

void LaunchOperationsTest::programStart_data() {
  QTest::addColumn<QString>("commandLine");
  QTest::addColumn<int>("code");  // 33: started
  QTest::addColumn<QStringList>("arguments");
  // Quotes group words and the backslash keeps the inner quote, but $( ), the semicolon and
  // backquotes are plain characters, so $(touch pwned) splits at its blank into two arguments.
  QTest::newRow("quoted as a shell quotes, nothing expanded")
      << "{bin}/fake-browser 'one two' \"th\\\"ree\" $(touch pwned) ;`id`" << 33
      << QStringList{"one two", "th\"ree", "$(touch", "pwned)", ";`id`"};
  // A round trip: what QuoteCommandArgument writes, WinExec must split back into the same single
  // argument.
  QTest::newRow("an argument quoted for it comes back whole")
      << "{bin}/fake-browser " + QString::fromStdString(QuoteCommandArgument("", kAwkwardUnhandled)) << 33
      << QStringList{kAwkwardUnhandled};
  // sh leaves no record, so the empty list means that the start alone is checked.
  QTest::newRow("found in PATH") << "sh -c 'exit 0'" << 33 << QStringList();
  QTest::newRow("missing program") << "/nonexistent/browser page" << int(ERROR_FILE_NOT_FOUND) << QStringList();
  // The script exists, but exec gives ENOENT when its interpreter does not, the same error as for
  // a missing program.
  QTest::newRow("missing interpreter") << "{bin}/broken-browser page" << int(ERROR_FILE_NOT_FOUND) << QStringList();
  QTest::newRow("path through a file") << "/etc/passwd/browser" << int(ERROR_PATH_NOT_FOUND) << QStringList();
  QTest::newRow("not a program") << "/etc/passwd" << int(ERROR_BAD_FORMAT) << QStringList();
  QTest::newRow("empty") << "" << int(ERROR_FILE_NOT_FOUND) << QStringList();
  QTest::newRow("unbalanced quote") << "{bin}/fake-browser 'page" << int(ERROR_FILE_NOT_FOUND) << QStringList();
}

void LaunchOperationsTest::programStart() {
  QFETCH(QString, commandLine);
  QFETCH(int, code);
  QFETCH(QStringList, arguments);
  // Must exist before WinExec runs; the missing-interpreter row starts it.
  Desktop().AddRecorder("broken-browser", true);
  commandLine.replace("{bin}", Desktop().Path("bin"));
  const UINT result = WinExec(commandLine.toUtf8().constData(), SW_SHOW);
  // Any result above 31 means started, so 33 in the table stands for success and is not compared
  // exactly.
  if (code > 31) {
    QVERIFY(result > 31);
  } else {
    QCOMPARE(result, UINT(code));
  }
  if (!arguments.isEmpty()) {
    QTRY_VERIFY_WITH_TIMEOUT(Desktop().HasRecord("fake-browser"), kLaunchTimeoutMs);
    QCOMPARE(Desktop().Recorded("fake-browser").mid(1), arguments);
  }
  QVERIFY(!QFile::exists("pwned"));
}

void LaunchOperationsTest::multibyteSearchStepsByCharacters() {
  // Gives the match's offset in bytes, not characters, or -1 if there is none.
  const auto find = [](const char* text, const char* part) -> int {
    const unsigned char* start = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* at = _mbsstr(start, reinterpret_cast<const unsigned char*>(part));
    return at != nullptr ? static_cast<int>(at - start) : -1;
  };
  QCOMPARE(_getmbcp(), CP_UTF8);
  // The byte A9 is the second half of the character before x, so a search by characters must not
  // match there.
  QCOMPARE(find("\xC3\xA9x", "\xA9x"), -1);
  // The two-byte character counts as 2 in the offset.
  QCOMPARE(find("\xC3\xA9\"%1\"", "\"%1\""), 2);
  QCOMPARE(_setmbcp(_MB_CP_SBCS), 0);
  QCOMPARE(find("browser \"%1\" -x", "\"%1\""), 8);
  QCOMPARE(find("browser %1", "\"%1\""), -1);
  QCOMPARE(find("abc", ""), 0);
  // "\xC3\xA9" is one character in UTF-8, two in a single-byte code page.
  QCOMPARE(find("\xC3\xA9\xA9x", "\xA9x"), 2);
  // The bytes that did not match under UTF-8 now do, since each byte is a character.
  QCOMPARE(find("\xC3\xA9x", "\xA9x"), 1);
  // An unsupported code page is refused with -1, and the current one stays in force.
  QCOMPARE(_setmbcp(932), -1);
  QCOMPARE(_getmbcp(), _MB_CP_SBCS);
  // The code page is shared by the whole process, so it goes back to the UTF-8 found at the start.
  QCOMPARE(_setmbcp(CP_UTF8), 0);
}

RESONAX_TEST_MAIN(LaunchOperationsTest, Environment::OwnDesktop)

#include "launch_operations_test.moc"
