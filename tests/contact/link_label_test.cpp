// SPDX-License-Identifier: GPL-3.0-or-later
// The link label on a dialog of the tests' own: attaching, fitting and
// colouring, opening through the fallback, and the failures it reports.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <functional>

#include "contact/launch.h"
#include "contact/link_label.h"
#include "platform/shell_execute.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/harness.h"
#include "tests/support/link_drawing.h"
#include "tests/support/suite_main.h"

// Opens a small dialog holding two link labels, clicks and redraws them, and checks pixels,
// message boxes and the arguments noted by recorder programs. Tests share one desktop fixture,
// which init puts back before each test row. A test that changes the associations writes them
// first, then waits through ClassDefault until the desktop has read them, and only then clicks.
// The target is set in afterBinding, which the dialog runs once its labels are bound. A click goes
// to the shell first and then to the web-page class's command, so the rows vary which of the two
// succeeds and what is reported when neither does.
class LinkLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void fitting_data();
  void fitting();
  void colouring();
  void attachingTakesCaptionOrTarget();
  void fallbackStartsTheWebPageCommand_data();
  void fallbackStartsTheWebPageCommand();
  void failuresAreReported_data();
  void failuresAreReported();
  void failedClickLeavesLabelUnvisited();
  void desktopShapes_data();
  void desktopShapes();
  void errorTexts_data();
  void errorTexts();
};

using namespace gui_test;

namespace {

constexpr int IDD_LINK_TEST = 900;
constexpr int IDC_TEST_LINK = 901;   // caption "Link caption", SS_LEFT
constexpr int IDC_BLANK_LINK = 902;  // empty caption

// SS_LEFT is 0, so the fitting test can select another alignment just by OR-ing bits into this
// style. SS_NOTIFY is left out on purpose of the value: its presence later shows that attaching
// added it.
constexpr DWORD kStaticText = 0x50020000;  // WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT

// The label boxes are wider than the caption needs, so the fitting done at attachment changes a
// size that a test can measure. The blank caption is what lets a kept target appear as the text.
constexpr ControlTemplate kControls[] = {
    {IDCANCEL, "IDCANCEL", ControlClass::Button, 0x50010000, 0, "Close", {120, 150, 60, 18}},
    {IDC_TEST_LINK, "IDC_TEST_LINK", ControlClass::Static, kStaticText, 0, "Link caption", {40, 30, 200, 13}},
    {IDC_BLANK_LINK, "IDC_BLANK_LINK", ControlClass::Static, kStaticText, 0, "", {40, 80, 200, 13}},
};

constexpr DialogTemplate kLinkTestTemplate = {
    IDD_LINK_TEST, "IDD_LINK_TEST", "Link Test", {0, 0, 300, 180}, 0x80C800C0, 0, "Arial", 10, kControls,
};

// A dialog of the tests' own with two link labels.
class LinkTestDialog : public CDialog {
 public:
  LinkTestDialog() : CDialog(IDD_LINK_TEST) {}
  CLinkLabel link;
  CLinkLabel blankLink;
  // Run after binding at every opening, as a dialog sets up its labels.
  std::function<void(LinkTestDialog&)> afterBinding;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // The order matters: the base class exchanges first, then the two labels are attached to their
    // controls, and afterBinding comes last so that a SetTarget in it acts on an attached label.
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEST_LINK, link);
    DDX_Control(pDX, IDC_BLANK_LINK, blankLink);
    if (afterBinding) afterBinding(*this);
  }
};

const QString kPrefix = QStringLiteral("Unable to open hyperlink:\n\n");

// The fixture is a single shared instance, so applications and defaults written by one row stay
// until something resets them. That is why init runs Standard and waits for the result.
DesktopFixture& Desktop() { return DesktopFixture::Instance(); }

// QTest delivers the press and release before it returns, so callers can look at the label's
// colour straight after this call. The centre is used because fitting changes the label's size.
void Click(QWidget* label) { QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center()); }

// The label as its window shows it on the screen now, not drawn afresh.
QImage OnScreen(QWidget* label) {
  // The grab is taken from the top-level window, so the label's corner has to be translated into
  // that window's coordinates first. A label that changed its state without repainting still shows
  // its old colour here, which a fresh drawing would hide.
  QWidget* window = label->window();
  const QPoint at = label->mapTo(window, QPoint(0, 0));
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), label->width(), label->height())
      .toImage()
      .convertToFormat(QImage::Format_ARGB32);
}

// An https target with blanks, quotes and shell characters.
constexpr const char* kAwkwardWebPage = "https://www.example.test/a b/\"q\"/'s'?x=$(touch pwned)&y=`id`";

// Shapes of the desktop's associations, each set up on the standard desktop.
enum class Shape {
  BrokenSchemeDefault,      // the https default cannot start; a working web-page class
  BrokenEverywhere,         // it cannot start, and it is the web-page class too
  FilesOnlySchemeDefault,   // the https default takes files only; a working web-page class
  FilesOnlyEverywhere,      // it takes files only, and is the default for web pages too
  TwoClaimantsNoTypeIndex,  // two applications claim web pages, the second chosen; no mimeinfo.cache
  TwoClaimants,             // the same with the type index
  DefaultNotListingHtml,    // the chosen default's desktop file does not list text/html
  DesktopDefaults,          // the choice in the current desktop's own mimeapps.list
  SystemDefaults,           // the choice in the system's mimeapps.list
  DoubleQuotedPlaceholder,  // sh -c "browser %u"
  SingleQuotedPlaceholder,  // sh -c 'browser %u'
  TerminalHandler,          // Terminal=true, x-terminal-emulator installed
  TerminalChooser,          // Terminal=true, xdg-terminal-exec installed as well
  TerminalMissing,          // Terminal=true, no terminal installed
};

}  // namespace

// The macro has to stand at global scope, so the unnamed namespace is closed before it and opened
// again after it. Without the declaration, Shape could not be a column type for the desktopShapes
// rows.
Q_DECLARE_METATYPE(Shape)

namespace {

// Writes one arrangement of applications and defaults on top of the standard desktop. It does not
// wait for the desktop to read the files; the caller must do that, by polling ClassDefault, before
// it clicks.
void SetUp(Shape shape) {
  DesktopFixture& desktop = Desktop();
  const QString other = QStringLiteral("other-browser");
  // The two lines serve the two routes: the https entry is what the shell follows for a web page,
  // and the text/html entry is what the web-page class is taken from.
  const QStringList otherForAll{"text/html=other-browser.desktop", "x-scheme-handler/https=other-browser.desktop"};
  desktop.AddRecorder(other);
  desktop.WriteApplication(other, "{bin}/other-browser %u", "text/html;x-scheme-handler/https;");
  switch (shape) {
    case Shape::BrokenSchemeDefault:
    case Shape::BrokenEverywhere:
      desktop.AddRecorder("broken-browser", true);
      desktop.WriteApplication("broken-browser", "{bin}/broken-browser %u", "text/html;x-scheme-handler/https;");
      // The https default is the broken program in both shapes, so the first route fails either
      // way. Only the text/html line differs: it leads to other-browser, where the second route
      // succeeds, or back to broken-browser, where it fails too.
      desktop.WriteDefaults({"x-scheme-handler/https=broken-browser.desktop", shape == Shape::BrokenEverywhere
                                                                                  ? "text/html=broken-browser.desktop"
                                                                                  : "text/html=other-browser.desktop"});
      break;
    case Shape::FilesOnlySchemeDefault:
    case Shape::FilesOnlyEverywhere:
      desktop.AddRecorder("files-viewer");
      // %F takes local files and not URLs, so this application cannot be given an https target
      // although it lists the scheme. The text/html line below then decides whether a usable
      // web-page class remains.
      desktop.WriteApplication("files-viewer", "{bin}/files-viewer %F", "text/html;x-scheme-handler/https;");
      desktop.WriteDefaults({"x-scheme-handler/https=files-viewer.desktop", shape == Shape::FilesOnlyEverywhere
                                                                                ? "text/html=files-viewer.desktop"
                                                                                : "text/html=other-browser.desktop"});
      break;
    case Shape::TwoClaimantsNoTypeIndex:
    case Shape::TwoClaimants:
      desktop.SetTypeIndex(shape == Shape::TwoClaimants);
      // Only text/html is chosen here, because the rows for these shapes click a target without a
      // handler and so depend on the web-page class alone. The same holds for the next shape.
      desktop.WriteDefaults({"text/html=other-browser.desktop"});
      break;
    case Shape::DefaultNotListingHtml:
      // Overwrites the file written above, so the chosen default no longer claims text/html
      // itself. The choice in the defaults list must still be followed.
      desktop.WriteApplication(other, "{bin}/other-browser %u", "x-scheme-handler/ftp;");
      desktop.WriteDefaults({"text/html=other-browser.desktop"});
      break;
    case Shape::DesktopDefaults:
      desktop.WriteDefaults(otherForAll, DefaultsPlace::UserDesktop);
      break;
    case Shape::SystemDefaults:
      desktop.WriteDefaults(otherForAll, DefaultsPlace::System);
      break;
    case Shape::DoubleQuotedPlaceholder:
      // The placeholder sits inside a quoted script, so the target's own quotes and $() must not
      // be read by sh as part of that script. The trailing --further tells the routes apart: the
      // shell keeps it and the fallback drops it.
      desktop.WriteApplication(other, "sh -c \"{bin}/other-browser %u --further\"",
                               "text/html;x-scheme-handler/https;");
      desktop.WriteDefaults(otherForAll);
      break;
    case Shape::SingleQuotedPlaceholder:
      desktop.WriteApplication(other, "sh -c '{bin}/other-browser %u'", "text/html;x-scheme-handler/https;");
      desktop.WriteDefaults(otherForAll);
      break;
    case Shape::TerminalHandler:
    case Shape::TerminalChooser:
    case Shape::TerminalMissing:
      // The chooser shape installs both terminals, so it shows that xdg-terminal-exec is preferred
      // when x-terminal-emulator is there as well. With neither installed, the handler exists but
      // cannot be run.
      if (shape != Shape::TerminalMissing) desktop.AddRecorder("x-terminal-emulator");
      if (shape == Shape::TerminalChooser) desktop.AddRecorder("xdg-terminal-exec");
      desktop.WriteApplication(other, "{bin}/other-browser %u", "text/html;x-scheme-handler/https;", "Terminal=true");
      desktop.WriteDefaults(otherForAll);
      break;
  }
}

}  // namespace

void LinkLabelTest::init() {
  // Resetting the files is not enough, since the desktop picks up changes with a delay. The waits
  // below hold the test back until the associations it reads are the standard ones again, with the
  // Exec line's %u appearing as %1 in the class's command.
  Desktop().Standard();
  QTRY_COMPARE(ClassDefault(".htm"), QStringLiteral("fake-browser.desktop"));
  QTRY_COMPARE(ClassDefault("fake-browser.desktop\\shell\\open\\command"), Desktop().Path("bin/fake-browser") + " %1");
  // The applications a shape writes are gone for the desktop too, so that the
  // next shape's are read anew and not from the folder as an earlier one left it.
  for (const char* id : {"other-browser.desktop", "broken-browser.desktop", "files-viewer.desktop"}) {
    QTRY_VERIFY(ClassDefault((std::string(id) + "\\shell\\open\\command").c_str()).isNull());
  }
}

// The rows use QRect as four plain numbers, so a negative width is an expected difference and not
// a real rectangle.
void LinkLabelTest::fitting_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<QSize>("slack");     // the window's size before fitting, less the caption's extent
  QTest::addColumn<QRect>("expected");  // change of left and top; size less the caption's extent
  QTest::newRow("left: top-left kept, sized to the caption") << 0 << QSize(40, 9) << QRect(0, 0, 0, 0);
  QTest::newRow("right: right edge kept") << int(SS_RIGHT) << QSize(40, 9) << QRect(40, 0, 0, 0);
  // Half of the slack, rounded towards zero, comes off both sides: 5 / 2 = 2, so the left edge
  // moves by 2 and the width keeps 5 - 2 * 2 = 1 pixel of slack.
  QTest::newRow("centred, 5 wider") << int(SS_CENTER) << QSize(5, 0) << QRect(2, 0, 1, 0);
  // A window that is too narrow follows the same sum: -3 / 2 = -1, so the left edge moves out by 1
  // and the width ends at -3 + 2 = -1, one pixel short of the caption.
  QTest::newRow("centred, 3 narrower") << int(SS_CENTER) << QSize(-3, 0) << QRect(-1, 0, -1, 0);
  QTest::newRow("both bits: centred") << int(SS_CENTER | SS_RIGHT) << QSize(5, 0) << QRect(2, 0, 1, 0);
  QTest::newRow("centre image, 5 taller") << int(SS_CENTERIMAGE) << QSize(0, 5) << QRect(0, 2, 0, 1);
  QTest::newRow("centre image, 3 shorter") << int(SS_CENTERIMAGE) << QSize(0, -3) << QRect(0, -1, 0, -1);
  // The two axes are worked out separately: 7 / 2 = 3 moves both left and top by 3, and 7 - 6 = 1
  // pixel stays in width and height.
  QTest::newRow("centred both ways") << int(SS_CENTER | SS_CENTERIMAGE) << QSize(7, 7) << QRect(3, 3, 1, 1);
}

// The expected sizes are built from the extent measured with the label's own device context, so
// they hold for whatever font is in use. The starting corner is fixed by the dialog units: with
// base units of 8 by 15, 40 * 8 / 4 = 80 and 30 * 15 / 8 = 56, rounded down.
void LinkLabelTest::fitting() {
  QFETCH(int, style);
  QFETCH(QSize, slack);
  QFETCH(QRect, expected);
  LinkTestDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    QWidget* label = Find<QWidget>(window, "IDC_TEST_LINK");
    SIZE extent;
    CDC* dc = dialog.link.GetDC();
    dc->GetTextExtentPoint32("Link caption", 12, &extent);
    dialog.link.ReleaseDC(dc);
    // Attaching has fitted the left-aligned label from its corner (40, 30) in dialog units.
    QCOMPARE(label->geometry(), QRect(80, 56, extent.cx, extent.cy));

    const QPoint corner(60, 70);
    // The window is given a known size first, because attaching has already fitted it and no slack
    // would be left to distribute. The style bits are added before SetFitToText, which reads them
    // to decide which edge stays.
    dialog.link.SetWindowPos(nullptr, corner.x(), corner.y(), extent.cx + slack.width(), extent.cy + slack.height(),
                             SWP_NOZORDER);
    dialog.link.SetWindowLong(GWL_STYLE, static_cast<LONG_PTR>(dialog.link.GetStyle() | DWORD(style)));
    dialog.link.SetFitToText(TRUE);
    QCOMPARE(label->geometry(), QRect(corner.x() + expected.x(), corner.y() + expected.y(),
                                      extent.cx + expected.width(), extent.cy + expected.height()));

    // Not fitting leaves the window as it is.
    dialog.link.SetWindowPos(nullptr, corner.x(), corner.y(), 33, 44, SWP_NOZORDER);
    // 33 by 44 is an arbitrary size that matches no row's fitted result by design of the check:
    // the window must keep exactly these numbers.
    dialog.link.SetFitToText(FALSE);
    QCOMPARE(label->geometry(), QRect(corner, QSize(33, 44)));
  });
}

// Follows one label through its colours, underline and fonts, where later checks build on the
// state left by earlier ones: it stays visited from MarkVisited onwards, through to the second
// opening of the same dialog object.
void LinkLabelTest::colouring() {
  LinkTestDialog dialog;
  int inkHeight = 0;
  RunModal(dialog, [&](QWidget* window) {
    auto* label = Find<QLabel>(window, "IDC_TEST_LINK");
    QImage drawn = Drawn(label);
    QVERIFY(HasUnderline(drawn, kUnvisited));
    QCOMPARE(PixelsOf(drawn, kVisited), 0);
    // Transparent: the dialog's face shows behind the caption.
    QCOMPARE(QColor(drawn.pixel(drawn.width() - 1, 0)), window->palette().color(QPalette::Window));
    // Taken before the label's font is enlarged to 30 pixels, as the height the later underlined
    // drawing must still have. The colour differs between the two measurements, but the height
    // does not depend on it.
    inkHeight = InkHeight(drawn, kUnvisited);

    dialog.link.MarkVisited(TRUE);
    drawn = Drawn(label);
    QVERIFY(HasUnderline(drawn, kVisited));
    // No pixel in the old colour may remain, which shows that the caption and its underline change
    // colour together.
    QCOMPARE(PixelsOf(drawn, kUnvisited), 0);

    dialog.link.EnableUnderline(FALSE);
    QVERIFY(!HasUnderline(Drawn(label), kVisited));
    QVERIFY(PixelsOf(Drawn(label), kVisited) > 0);

    // The underlined font is the one made from the control's font at the
    // first underlined drawing, whatever the control's font is later.
    QFont larger = label->font();
    larger.setPixelSize(30);
    label->setFont(larger);
    dialog.link.EnableUnderline(TRUE);
    QCOMPARE(InkHeight(Drawn(label), kVisited), inkHeight);
    // The label is visited by now, so the second colour is the one that shows. Its red of 200 is
    // 0xC8, which gives 0xFFC80000 in the image's ARGB order, with full alpha in front.
    dialog.link.SetTextColors(RGB(0, 128, 0), RGB(200, 0, 0));
    QVERIFY(HasUnderline(Drawn(label), 0xFFC80000));
  });
  // The object keeps its colours and visited state for the next opening.
  RunModal(dialog,
           [&](QWidget* window) { QVERIFY(HasUnderline(Drawn(Find<QLabel>(window, "IDC_TEST_LINK")), 0xFFC80000)); });
}

// Opens the same dialog object three times, because the target is kept in the label object while
// its window is made anew at each opening.
void LinkLabelTest::attachingTakesCaptionOrTarget() {
  LinkTestDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    // An empty target takes the caption, and the tooltip shows it.
    auto* label = Find<QLabel>(window, "IDC_TEST_LINK");
    QVERIFY(label->hasMouseTracking());
    QCOMPARE(dialog.link.GetStyle() & SS_NOTIFY, SS_NOTIFY);
    // The tooltip comes up only after the pointer has rested for a moment, so its text is polled
    // for and not compared at once.
    QTest::mouseMove(label, QPoint(3, 3));
    QTest::mouseMove(label, QPoint(4, 3));
    QTRY_VERIFY(QToolTip::isVisible() && QToolTip::text() == QStringLiteral("Link caption"));
    QTest::mouseClick(Find<QWidget>(window, "IDCANCEL"), Qt::LeftButton);
  });
  // Setting a target on a label that is already attached leaves its caption empty, as the second
  // opening shows. The text seen at the third opening therefore comes from attaching with the kept
  // target, not from this function running again.
  dialog.afterBinding = [](LinkTestDialog& self) { self.blankLink.SetTarget("https://blank.example/"); };
  RunModal(dialog, [](QWidget* window) { QCOMPARE(Find<QLabel>(window, "IDC_BLANK_LINK")->text(), QString()); });
  // An empty caption shows the target the label kept.
  RunModal(dialog, [](QWidget* window) {
    QCOMPARE(Find<QLabel>(window, "IDC_BLANK_LINK")->text(), QStringLiteral("https://blank.example/"));
  });
}

void LinkLabelTest::fallbackStartsTheWebPageCommand_data() {
  QTest::addColumn<QString>("exec");           // the browser's Exec line
  QTest::addColumn<QString>("target");         // "U": one no application handles
  QTest::addColumn<QString>("started");        // the program that ran
  QTest::addColumn<QStringList>("arguments");  // what it was started with; "T": the target
  QTest::newRow("quoted placeholder at the end") << "{bin}/fake-browser --new-window \"%u\""
                                                 << "U"
                                                 << "fake-browser" << QStringList{"--new-window", "T"};
  QTest::newRow("bare placeholder, further arguments dropped") << "{bin}/fake-browser %u --private --x"
                                                               << "U"
                                                               << "fake-browser" << QStringList{"T"};
  QTest::newRow("no placeholder: target appended") << "{bin}/fake-browser --flag"
                                                   << "U"
                                                   << "fake-browser" << QStringList{"--flag", "T"};
  // A blank and the target: the target is started as the program.
  QTest::newRow("empty command line") << ""
                                      << "{bin}/target program"
                                      << "target program" << QStringList();
}

// Rewrites the default browser's Exec line, clicks a target and compares the full argument list
// the started program noted. A visited label and zero message boxes show that the fallback counted
// as a success.
void LinkLabelTest::fallbackStartsTheWebPageCommand() {
  QFETCH(QString, exec);
  QFETCH(QString, target);
  QFETCH(QString, started);
  QFETCH(QStringList, arguments);
  target = target == "U" ? QString::fromLatin1(kAwkwardUnhandled) : target.replace("{bin}", Desktop().Path("bin"));
  // The pattern is anchored, so only an entry that is exactly T becomes the target; a T inside
  // another argument is left alone.
  arguments.replaceInStrings(QRegularExpression("^T$"), target);
  Desktop().AddRecorder("target program");
  Desktop().Forget("target program");
  Desktop().WriteApplication("fake-browser", exec, "text/html;x-scheme-handler/https;");
  QString command = exec;
  // The class's command is the Exec line with %u turned into %1, so this is the text to wait for.
  // Clicking before it appears could start the command of an earlier row.
  command.replace("{bin}", Desktop().Path("bin")).replace("%u", "%1");
  QTRY_COMPARE(ClassDefault("fake-browser.desktop\\shell\\open\\command"), command);

  MessageBoxCloser closer;
  LinkTestDialog dialog;
  // The bytes are held outside the function so that the pointer passed to SetTarget is valid
  // whenever the dialog binds its labels.
  const QByteArray targetBytes = target.toUtf8();
  dialog.afterBinding = [&](LinkTestDialog& self) { self.link.SetTarget(targetBytes.constData()); };
  RunModal(dialog, [&](QWidget* window) {
    QWidget* label = Find<QWidget>(window, "IDC_TEST_LINK");
    Click(label);
    QVERIFY(HasUnderline(Drawn(label), kVisited));
    QTRY_VERIFY_WITH_TIMEOUT(Desktop().HasRecord(started), kLaunchTimeoutMs);
    // The first entry is the program's own path, followed by the arguments. In the empty command
    // line row the path contains a blank, and the comparison shows that it was started as one
    // program without being split.
    QCOMPARE(Desktop().Recorded(started), QStringList{Desktop().Path("bin/" + started)} + arguments);
  });
  QCOMPARE(closer.count, 0);
  QVERIFY(!QFile::exists("pwned") && !QFile::exists(Desktop().Path("pwned")));
}

// The rows differ in whose error is shown. Without a web-page class, or with a command too long to
// compose, the shell's own code is reported; if the class's command is run and fails, that later
// failure is reported instead.
void LinkLabelTest::failuresAreReported_data() {
  QTest::addColumn<QString>("exec");  // the browser's Exec line; empty: no web-page class
  QTest::addColumn<QByteArray>("target");
  QTest::addColumn<QString>("message");
  const QString noAssociation = "There is no application associated\nwith the given filename extension.";
  const QString notFound = "The specified file was not found.";
  QTest::newRow("no handler, no web-page class: the shell's code")
      << QString() << QByteArray(kAwkwardUnhandled) << noAssociation;
  QTest::newRow("missing file, no web-page class: the shell's code")
      << QString() << QByteArray("/nonexistent/page.html") << notFound;
  QTest::newRow("registered program missing") << "{bin}/broken-browser %u" << QByteArray(kAwkwardUnhandled) << notFound;
  // The target alone is 13 + 500 = 513 bytes, before the program's path is added. The browser
  // itself would work, so the missing record at the end of the test shows that no shortened
  // command was run.
  QTest::newRow("composed command would not fit: not run, the shell's code")
      << "{bin}/fake-browser %u" << ("resonax-none:" + QByteArray(500, 'a')) << noAssociation;
}

void LinkLabelTest::failuresAreReported() {
  QFETCH(QString, exec);
  QFETCH(QByteArray, target);
  QFETCH(QString, message);
  if (exec.isEmpty()) {
    Desktop().RemoveApplication("fake-browser");
    QTRY_VERIFY(ClassDefault(".htm").isNull());
  } else {
    Desktop().AddRecorder("broken-browser", true);
    // The entry keeps the name fake-browser, so it stays the default for web pages, while its
    // command now names another program. This gives a web-page class that exists but cannot be
    // started.
    Desktop().WriteApplication("fake-browser", exec, "text/html;x-scheme-handler/https;");
    QString command = exec;
    QTRY_COMPARE(ClassDefault("fake-browser.desktop\\shell\\open\\command"),
                 command.replace("{bin}", Desktop().Path("bin")).replace("%u", "%1"));
  }
  MessageBoxCloser closer;
  LinkTestDialog dialog;
  dialog.afterBinding = [&](LinkTestDialog& self) { self.link.SetTarget(target.constData()); };
  RunModal(dialog, [&](QWidget* window) {
    QWidget* label = Find<QWidget>(window, "IDC_TEST_LINK");
    Click(label);
    QTRY_COMPARE(closer.count, 1);
    QCOMPARE(closer.text, kPrefix + message);
    QCOMPARE(closer.icon, QMessageBox::Warning);
    QVERIFY(HasUnderline(Drawn(label), kUnvisited));
    QVERIFY(window->isVisible());
  });
  QVERIFY(!Desktop().HasRecord("fake-browser"));
}

// A success comes first so that the label is already visited when the second click fails. The
// failure has to take the visited state back, not merely leave it unset.
void LinkLabelTest::failedClickLeavesLabelUnvisited() {
  MessageBoxCloser closer;
  LinkTestDialog dialog;
  dialog.afterBinding = [](LinkTestDialog& self) { self.link.SetTarget("https://www.example.test/"); };
  RunModal(dialog, [&](QWidget* window) {
    QWidget* label = Find<QWidget>(window, "IDC_TEST_LINK");
    Click(label);
    QVERIFY(HasUnderline(Drawn(label), kVisited));
    QCOMPARE(closer.count, 0);
    dialog.link.SetTarget("/nonexistent/page.html");
    Desktop().RemoveApplication("fake-browser");
    QTRY_VERIFY(ClassDefault(".htm").isNull());
    // Makes sure the visited colour has reached the screen before the failing click. Otherwise the
    // last check could pass on a picture that had not yet been painted for the first click.
    QTRY_VERIFY(HasUnderline(OnScreen(label), kVisited));
    Click(label);
    QTRY_COMPARE(closer.count, 1);
    QCOMPARE(closer.text, kPrefix + "The specified file was not found.");
    QVERIFY(HasUnderline(Drawn(label), kUnvisited));
    // On the screen too, without waiting for the window to be opened again.
    QTRY_VERIFY(HasUnderline(OnScreen(label), kUnvisited));
  });
}

// The web targets try the shell's https route first, while the unhandled ones reach the web-page
// class directly after the shell finds no handler. Pairing both with one shape shows that the two
// routes agree on the program, or where their arguments differ.
void LinkLabelTest::desktopShapes_data() {
  QTest::addColumn<Shape>("shape");
  QTest::addColumn<QByteArray>("target");
  QTest::addColumn<QString>("webPageClass");   // ".htm" once the desktop has read the shape; null: none
  QTest::addColumn<QString>("started");        // the program that ran; empty: the error report
  QTest::addColumn<QStringList>("arguments");  // what it was started with, "T" the target, "{bin}/" its folder
  QTest::addColumn<QString>("message");
  const QByteArray web(kAwkwardWebPage);
  const QByteArray unhandled(kAwkwardUnhandled);
  const QString other = "other-browser.desktop";
  const QStringList target{"T"};
  const QStringList inTerminal{"-e", "{bin}/other-browser", "T"};
  QTest::newRow("broken scheme default: the web-page class")
      << Shape::BrokenSchemeDefault << web << other << "other-browser" << target << QString();
  // Both routes are tried: the https default fails to start, the web-page class names the same
  // program and fails as well, and its \"not found\" is what the user reads.
  QTest::newRow("broken everywhere: reported") << Shape::BrokenEverywhere << web << "broken-browser.desktop"
                                               << QString() << QStringList() << "The specified file was not found.";
  QTest::newRow("files-only scheme default: the web-page class")
      << Shape::FilesOnlySchemeDefault << web << other << "other-browser" << target << QString();
  QTest::newRow("files-only everywhere: no handler, reported")
      << Shape::FilesOnlyEverywhere << web << QString() << QString() << QStringList()
      << "There is no application associated\nwith the given filename extension.";
  QTest::newRow("two claimants, no type index")
      << Shape::TwoClaimantsNoTypeIndex << unhandled << other << "other-browser" << target << QString();
  QTest::newRow("two claimants") << Shape::TwoClaimants << unhandled << other << "other-browser" << target << QString();
  QTest::newRow("default not listing text/html")
      << Shape::DefaultNotListingHtml << unhandled << other << "other-browser" << target << QString();
  QTest::newRow("desktop's own defaults: the shell")
      << Shape::DesktopDefaults << web << other << "other-browser" << target << QString();
  QTest::newRow("desktop's own defaults: the web-page class")
      << Shape::DesktopDefaults << unhandled << other << "other-browser" << target << QString();
  QTest::newRow("system defaults: the shell")
      << Shape::SystemDefaults << web << other << "other-browser" << target << QString();
  QTest::newRow("system defaults: the web-page class")
      << Shape::SystemDefaults << unhandled << other << "other-browser" << target << QString();
  // The shell keeps the arguments after the placeholder; the fallback drops them.
  QTest::newRow("placeholder in double quotes: the shell")
      << Shape::DoubleQuotedPlaceholder << web << other << "other-browser" << QStringList{"T", "--further"}
      << QString();
  QTest::newRow("placeholder in double quotes: the web-page class")
      << Shape::DoubleQuotedPlaceholder << unhandled << other << "other-browser" << target << QString();
  QTest::newRow("placeholder in single quotes: the shell")
      << Shape::SingleQuotedPlaceholder << web << other << "other-browser" << target << QString();
  QTest::newRow("placeholder in single quotes: the web-page class")
      << Shape::SingleQuotedPlaceholder << unhandled << other << "other-browser" << target << QString();
  QTest::newRow("terminal handler: the shell")
      << Shape::TerminalHandler << web << other << "x-terminal-emulator" << inTerminal << QString();
  QTest::newRow("terminal handler: the web-page class")
      << Shape::TerminalHandler << unhandled << other << "x-terminal-emulator" << inTerminal << QString();
  QTest::newRow("terminal the desktop names: the shell")
      << Shape::TerminalChooser << web << other << "xdg-terminal-exec" << QStringList{"{bin}/other-browser", "T"}
      << QString();
  QTest::newRow("terminal the desktop names: the web-page class")
      << Shape::TerminalChooser << unhandled << other << "xdg-terminal-exec" << QStringList{"{bin}/other-browser", "T"}
      << QString();
  QTest::newRow("terminal handler, no terminal: reported")
      << Shape::TerminalMissing << web << other << QString() << QStringList()
      << "The filename association is\nincomplete or invalid.";
}

// An empty started column selects the failure checks: one message box and an unvisited label.
// Otherwise the label must be visited, the record must match and no box may have appeared.
void LinkLabelTest::desktopShapes() {
  QFETCH(Shape, shape);
  QFETCH(QByteArray, target);
  QFETCH(QString, webPageClass);
  QFETCH(QString, started);
  QFETCH(QStringList, arguments);
  QFETCH(QString, message);
  SetUp(shape);
  QTRY_COMPARE(ClassDefault(".htm"), webPageClass);
  // {bin} is expanded before T is replaced, so the substitution of the folder works on the row's
  // own text and cannot touch the target.
  arguments.replaceInStrings("{bin}", Desktop().Path("bin")).replaceInStrings(QRegularExpression("^T$"), target);

  MessageBoxCloser closer;
  LinkTestDialog dialog;
  dialog.afterBinding = [&](LinkTestDialog& self) { self.link.SetTarget(target.constData()); };
  RunModal(dialog, [&](QWidget* window) {
    QWidget* label = Find<QWidget>(window, "IDC_TEST_LINK");
    Click(label);
    if (started.isEmpty()) {
      QTRY_COMPARE(closer.count, 1);
      QCOMPARE(closer.text, kPrefix + message);
      QVERIFY(HasUnderline(Drawn(label), kUnvisited));
    } else {
      QVERIFY(HasUnderline(Drawn(label), kVisited));
      // The program runs on its own after the click has returned, so its record appears later and
      // has to be waited for, unlike the label's colour.
      QTRY_VERIFY_WITH_TIMEOUT(Desktop().HasRecord(started), kLaunchTimeoutMs);
      QCOMPARE(Desktop().Recorded(started), QStringList{Desktop().Path("bin/" + started)} + arguments);
      QCOMPARE(closer.count, 0);
    }
  });
  // Nothing else was started.
  QCOMPARE(QDir(Desktop().Path("records")).entryList(QDir::Files),
           started.isEmpty() ? QStringList() : QStringList{started});
  // The web target contains $(touch pwned), so a file of that name would appear if a shell had
  // expanded it. Both the test's working folder and the fixture's folder are checked, since touch
  // would write to wherever that shell ran.
  QVERIFY(!QFile::exists("pwned") && !QFile::exists(Desktop().Path("pwned")));
}

// The expected texts include their line breaks and, for 26, a trailing blank, so the comparison is
// exact. Codes without a text of their own, such as 4 and -7, fall to a general message that
// prints the signed number.
void LinkLabelTest::errorTexts_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("text");
  QTest::newRow("0") << 0 << "The operating system is out\nof memory or resources.";
  QTest::newRow("2") << 2 << "The specified file was not found.";
  QTest::newRow("3") << 3 << "The specified path was not found.";
  QTest::newRow("4 has no text") << 4 << "Unknown Error (4) occurred.";
  QTest::newRow("5") << 5 << "The operating system denied\naccess to the specified file.";
  QTest::newRow("8") << 8 << "There was not enough memory to complete the operation.";
  QTest::newRow("11") << 11 << "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
  QTest::newRow("26, blank at its end") << 26 << "A sharing violation occurred. ";
  QTest::newRow("27") << 27 << "The filename association is\nincomplete or invalid.";
  QTest::newRow("28") << 28 << "The DDE transaction could not\nbe completed because the request timed out.";
  QTest::newRow("29") << 29 << "The DDE transaction failed.";
  QTest::newRow("30")
      << 30 << "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
  QTest::newRow("31") << 31 << "There is no application associated\nwith the given filename extension.";
  QTest::newRow("32") << 32 << "The specified dynamic-link library was not found.";
  QTest::newRow("negative") << -7 << "Unknown Error (-7) occurred.";
}

// Calls the report function directly, without a dialog or a click. The box has been shown and
// closed again by the time the call returns, so the counts are compared without waiting.
void LinkLabelTest::errorTexts() {
  QFETCH(int, code);
  QFETCH(QString, text);
  MessageBoxCloser closer;
  ShowOpenError(code);
  QCOMPARE(closer.count, 1);
  QCOMPARE(closer.text, kPrefix + text);
  QCOMPARE(closer.icon, QMessageBox::Warning);
  QCOMPARE(closer.buttons, 1);
  QCOMPARE(closer.title, QCoreApplication::applicationName());
}

// The dialog template is passed in here, which gives the IDD_LINK_TEST in the dialog's constructor
// something to be built from. The moc include below is needed because the Q_OBJECT class is
// defined in this source and not in a header.
RESONAX_TEST_MAIN(LinkLabelTest, Environment::OwnDesktop, ModuleWith(kLinkTestTemplate))

#include "link_label_test.moc"
