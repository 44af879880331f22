// SPDX-License-Identifier: GPL-3.0-or-later
// The windowing layer's own promises: notifications, texts, list
// operations, binding, reflection, system commands, message boxes.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "platform/cdc.h"
#include "platform/cdialog.h"
#include "platform/controls.h"
#include "platform/cwinapp.h"
#include "platform/mbstring.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/testing.h"
#include "platform/tooltip.h"
#include "res/resource.h"
#include "tests/support/harness.h"
#include "tests/support/popup_driver.h"
#include "tests/support/suite_main.h"

// Drives a real modal dialog through its Qt widgets and checks that the Windows-style classes
// above them behave as promised. Apart from the missing-template test, each test builds a
// RecordingDialog and RunModal hands its Qt window to a lambda, which sends clicks, keys or texts.
// The dialog's message map appends what arrives to events and systemCommands, and the lambda or
// the code after it compares them. The control members are bound to windows only while the dialog
// is open, so their texts and entries are read inside the lambda. A failed check there returns
// from the lambda alone, and the code after RunModal still runs.
class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void listSelectionNotifications();
  void listInsertsAtIndexWithoutSorting();
  void editChangeNotifications();
  void textsReadBackExactly();
  void nonAsciiTextPassesEveryPath_data();
  void nonAsciiTextPassesEveryPath();
  void buttonClickNotifications();
  void reflectedNotificationGoesToTheControl();
  void controlsAttachPerOpeningAndDetachOnClose();
  void closeBoxIsTheSystemCloseCommand();
  void messageBoxLooks_data();
  void messageBoxLooks();
  void nestedDialogIsOwnedByTheMainWindow();
  void mouseMessagesPassPreTranslateMessage();
  void missingTemplateFailsTheModalRun();
};

using namespace gui_test;

namespace {

// A push button object that takes its own clicks, reflected by the dialog.
class SelfClickingButton : public CButton {
 public:
  int clicks = 0;
  int attachments = 0;

 protected:
  // Counts bindings of this object to a window. The attach test expects 1 in the first opening and
  // 2 in the second, so it must run once per opening.
  void PreSubclassWindow() override { ++attachments; }
  // Reached through the reflected BN_CLICKED entry of this class's own map, although the dialog's
  // map has an entry for the same button.
  void OnClicked() { ++clicks; }
  DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(SelfClickingButton, CButton)
  on::Reflected(BN_CLICKED, &SelfClickingButton::OnClicked),
END_MESSAGE_MAP()
// clang-format on

// An edit that watches the mouse messages bound for it and hands them to
// its tooltip, when it has one.
class WatchingEdit : public CEdit {
 public:
  std::vector<UINT> seen;
  // Not owned. Whoever sets it to a local tooltip must reset it before that tooltip goes out of
  // scope.
  CToolTipCtrl* tip = nullptr;
  BOOL PreTranslateMessage(MSG* msg) override {
    // Moves stay out of the record, so that one click leaves exactly WM_LBUTTONDOWN and
    // WM_LBUTTONUP for the test to compare.
    if (msg->message != WM_MOUSEMOVE) seen.push_back(msg->message);
    // Moves are relayed although they are not recorded: the tooltip learns from them that the
    // pointer rests over the edit.
    if (tip != nullptr) tip->SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
    // FALSE lets the message go on to the edit. TRUE would mark it as dealt with, and the click
    // would never reach the control.
    return FALSE;
  }
};

// Where a text passes between the program and what the user sees.
enum class TextPath {
  EditSet,
  EditTyped,
  EditPasted,
  ResultSet,
  StaticSet,
  ButtonSet,
  Caption,
  ListEntry,
  MessageBox,
  MenuEntry,
  ToolTip,
  TextExtent,
};

// The main form's template with a map that counts what reaches it.
class RecordingDialog : public CDialog {
 public:
  RecordingDialog() : CDialog(IDD_RESPONSE_FORM) {}

  std::vector<std::string> events;
  std::vector<UINT> systemCommands;
  CListBox m_list;
  CListBox m_units;
  CStatic m_qLabel;
  WatchingEdit m_q;
  CEdit m_phase;
  SelfClickingButton m_visit;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXCITATION_LIST, m_list);
    DDX_Control(pDX, IDC_AMPLITUDE_UNITS, m_units);
    DDX_Control(pDX, IDC_Q_LABEL, m_qLabel);
    DDX_Control(pDX, IDC_Q, m_q);
    DDX_Control(pDX, IDC_PHASE_RESULT, m_phase);
    DDX_Control(pDX, IDC_VISIT_WEB_SITE, m_visit);
  }
  BOOL OnInitDialog() override {
    // The base call comes first because it runs the data exchange that binds m_list and the
    // others. Before it the members have no window to fill or show.
    CDialog::OnInitDialog();
    m_list.InsertString(0, "first");
    m_list.InsertString(1, "second");
    m_list.InsertString(2, "third");
    // The form's own test finds these three hidden at opening. They are shown here because keys,
    // clicks and the scroll bar's visibility can only be tested on visible controls.
    m_q.ShowWindow(SW_SHOW);
    m_phase.ShowWindow(SW_SHOW);
    m_units.ShowWindow(SW_SHOW);
    return TRUE;
  }
  // Reads the row back at the moment of the notification, so the record also proves that the
  // selection had already moved when the handler ran.
  void OnListSelection() { events.push_back("selchange " + std::to_string(m_list.GetCurSel())); }
  void OnQChanged() { events.push_back("change"); }
  void OnCalculateClicked() { events.push_back("clicked"); }
  // Expected to stay silent: the button's reflected handler takes the click first. An entry from
  // here makes the reflection test fail.
  void OnVisitClicked() { events.push_back("visit seen by the dialog"); }
  void OnSysCommand(UINT id, LPARAM) {
    systemCommands.push_back(id);
    // Passes the recorded command on to the default handling. For SC_CLOSE that is what ends the
    // modal run with IDCANCEL.
    Default();
  }
  DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(RecordingDialog, CDialog)
  on::LbnSelchange(IDC_EXCITATION_LIST, &RecordingDialog::OnListSelection),
  on::EnChange(IDC_Q, &RecordingDialog::OnQChanged),
  on::Command(IDC_CALCULATE, &RecordingDialog::OnCalculateClicked),
  on::Command(IDC_VISIT_WEB_SITE, &RecordingDialog::OnVisitClicked),
  on::Message(WM_SYSCOMMAND, &RecordingDialog::OnSysCommand),
END_MESSAGE_MAP()
// clang-format on

}  // namespace

// Lets QTest keep a TextPath in a QVariant for addColumn and QFETCH. It specialises a Qt template
// and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TextPath)

void PlatformTest::listSelectionNotifications() {
  RecordingDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    QListWidget* list = Find<QListWidget>(window, "IDC_EXCITATION_LIST");
    ClickEntry(list, 1);
    ClickEntry(list, 1);  // the entry already selected
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);  // already the last: no change
    QTest::keyClick(list, Qt::Key_Home);
    // A selection set by the program sends no notification, so neither this call nor the -1 that
    // clears the selection adds an event.
    dialog.m_list.SetCurSel(2);
    QCOMPARE(dialog.m_list.GetCurSel(), 2);
    dialog.m_list.SetCurSel(-1);
    QCOMPARE(dialog.m_list.GetCurSel(), LB_ERR);
    // Seven actions leave four events: two clicks on row 1, one Down to row 2 and Home to row 0.
    // The second Down and both SetCurSel calls add none.
    QCOMPARE(dialog.events, (std::vector<std::string>{"selchange 1", "selchange 1", "selchange 2", "selchange 0"}));
  });
}

void PlatformTest::listInsertsAtIndexWithoutSorting() {
  RecordingDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    CListBox& units = dialog.m_units;
    // InsertString returns the index used. "G" at 0 pushes "m/sec^2" to 1, index 2 equals the
    // count and so appends "in/sec^2", and "ft/sec^2" at 2 pushes that one to 3.
    QCOMPARE(units.InsertString(0, "m/sec^2"), 0);
    QCOMPARE(units.InsertString(0, "G"), 0);
    QCOMPARE(units.InsertString(2, "in/sec^2"), 2);
    QCOMPARE(units.InsertString(2, "ft/sec^2"), 2);
    // An index past the end is refused, and the list keeps its four entries, as the next two
    // checks show.
    QCOMPARE(units.InsertString(9, "beyond"), LB_ERR);
    QCOMPARE(Entries(Find<QListWidget>(window, "IDC_AMPLITUDE_UNITS")),
             (QStringList{"G", "m/sec^2", "ft/sec^2", "in/sec^2"}));
    QCOMPARE(units.GetCount(), 4);
    CString text;
    units.GetText(2, text);
    QCOMPARE(text, std::string("ft/sec^2"));
    QCOMPARE(units.GetCurSel(), LB_ERR);
    // Four entries fit the list's height: no scroll bar.
    auto* list = Find<QListWidget>(window, "IDC_AMPLITUDE_UNITS");
    QVERIFY(!list->verticalScrollBar()->isVisible());
    // Index -1 appends. With six entries the list is higher than its box, and the wait allows for
    // the bar appearing only after a new layout.
    units.InsertString(-1, "fifth");
    units.InsertString(-1, "sixth");
    QTRY_VERIFY(list->verticalScrollBar()->isVisible());
    units.ResetContent();
    QCOMPARE(units.GetCount(), 0);
  });
}

void PlatformTest::editChangeNotifications() {
  RecordingDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    auto* q = Find<QLineEdit>(window, "IDC_Q");
    QTest::keyClicks(q, "12");
    QTest::keyClick(q, Qt::Key_Backspace);
    dialog.m_q.SetWindowText("7");  // a text set by the program is a change too
    // Two typed characters, one Backspace and one text set by the program make four changes.
    QCOMPARE(dialog.events.size(), std::size_t{4});
    CString text;
    dialog.m_q.GetWindowText(text);
    QCOMPARE(text, std::string("7"));
  });
}

void PlatformTest::textsReadBackExactly() {
  RecordingDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    const std::string report = " Velocity =\t    0.0106 m/sec \r\n Acceleration =\t 1 \r\n\r\n";
    dialog.m_phase.SetWindowText(report.c_str());
    CString text;
    dialog.m_phase.GetWindowText(text);
    QCOMPARE(text, report);
    // The widget's text has "\n" where the control gave back "\r\n", so the exact text read above
    // cannot simply be the widget's own.
    QCOMPARE(Find<QPlainTextEdit>(window, "IDC_PHASE_RESULT")->toPlainText(),
             QString::fromLatin1(report.c_str()).replace("\r\n", "\n"));
    // A malformed sequence is kept as set and shown as the system shows it.
    dialog.m_q.SetWindowText("\xB0");
    dialog.m_q.GetWindowText(text);
    QCOMPARE(text, std::string("\xB0"));
    QCOMPARE(Find<QLineEdit>(window, "IDC_Q")->text(), QString(QChar::ReplacementCharacter));
  });
}

void PlatformTest::nonAsciiTextPassesEveryPath_data() {
  QTest::addColumn<TextPath>("path");
  QTest::newRow("edit, set") << TextPath::EditSet;
  QTest::newRow("edit, typed") << TextPath::EditTyped;
  QTest::newRow("edit, pasted") << TextPath::EditPasted;
  QTest::newRow("multi-line result, set") << TextPath::ResultSet;
  QTest::newRow("static text, set") << TextPath::StaticSet;
  QTest::newRow("push button, set") << TextPath::ButtonSet;
  QTest::newRow("caption") << TextPath::Caption;
  QTest::newRow("list entry") << TextPath::ListEntry;
  QTest::newRow("message box") << TextPath::MessageBox;
  QTest::newRow("window-menu entry") << TextPath::MenuEntry;
  QTest::newRow("tooltip") << TextPath::ToolTip;
  QTest::newRow("text extent") << TextPath::TextExtent;
}

void PlatformTest::nonAsciiTextPassesEveryPath() {
  QFETCH(TextPath, path);
  // Beyond Latin-1 too: the system's code page is UTF-8.
  const std::string bytes =
      "j\xC3\xBCrgen@b\xC3\xBC"
      "cher.example \xE2\x80\x94 \xC5\x81\xC3\xB3"
      "d\xC5\xBA \xE2\x82\xAC";
  // The literal is broken after \xBC and \xB3 because a hex escape swallows the hex digits that
  // follow it, and "c" and "d" are such digits. Its 39 bytes decode to 30 characters.
  const QString shown = QString::fromUtf8(bytes.c_str());
  QCOMPARE(shown.size(), 30);
  QCOMPARE(_getmbcp(), CP_UTF8);
  RecordingDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    CString text;
    auto* q = Find<QLineEdit>(window, "IDC_Q");
    switch (path) {
      case TextPath::EditSet:
        dialog.m_q.SetWindowText(bytes.c_str());
        QCOMPARE(q->text(), shown);
        dialog.m_q.GetWindowText(text);
        break;
      case TextPath::EditTyped:
        for (const QChar character : shown) {
          // Each character goes in as the text of a key event without a key code, so no keyboard
          // layout has to offer it.
          QTest::sendKeyEvent(QTest::Click, q, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
        dialog.m_q.GetWindowText(text);
        break;
      case TextPath::EditPasted:
        QApplication::clipboard()->setText(shown);
        q->setFocus(Qt::TabFocusReason);
        QTest::keyClick(q, Qt::Key_V, Qt::ControlModifier);
        dialog.m_q.GetWindowText(text);
        break;
      case TextPath::ResultSet:
        dialog.m_phase.SetWindowText((bytes + "\r\n" + bytes).c_str());
        QCOMPARE(Find<QPlainTextEdit>(window, "IDC_PHASE_RESULT")->toPlainText(), shown + "\n" + shown);
        // Where a path has no read-back, the case compares what is shown and then copies the
        // bytes, so that the common check after the switch still holds.
        text = bytes;
        break;
      case TextPath::StaticSet:
        dialog.m_qLabel.SetWindowText(bytes.c_str());
        QCOMPARE(Find<QLabel>(window, "IDC_Q_LABEL")->text(), shown);
        dialog.m_qLabel.GetWindowText(text);
        break;
      case TextPath::ButtonSet:
        dialog.m_visit.SetWindowText(bytes.c_str());
        QCOMPARE(Find<QPushButton>(window, "IDC_VISIT_WEB_SITE")->text(), shown);
        dialog.m_visit.GetWindowText(text);
        break;
      case TextPath::Caption:
        dialog.SetWindowText(bytes.c_str());
        QCOMPARE(window->windowTitle(), shown);
        dialog.GetWindowText(text);
        break;
      case TextPath::ListEntry:
        dialog.m_units.InsertString(0, bytes.c_str());
        QCOMPARE(Entries(Find<QListWidget>(window, "IDC_AMPLITUDE_UNITS")), QStringList{shown});
        dialog.m_units.GetText(0, text);
        break;
      case TextPath::MessageBox: {
        // The closer must exist before the call, since AfxMessageBox returns only once the box is
        // gone.
        MessageBoxCloser boxes;
        AfxMessageBox(bytes.c_str(), MB_OK, 0);
        QCOMPARE(boxes.text, shown);
        text = bytes;
        break;
      }
      case TextPath::MenuEntry: {
        CMenu* menu = dialog.GetSystemMenu(FALSE);
        menu->AppendMenu(MF_STRING, 0x0020, bytes.c_str());
        // Put in place before Alt+Space opens the window menu, which Escape then closes. The new
        // entry was appended, so it is expected last.
        PopupMenuDriver menus(Qt::Key_Escape);
        Find<QWidget>(window, "IDC_CALCULATE")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(menus.count, 1);
        QCOMPARE(menus.entries.last(), shown);
        menu->GetMenuString(0x0020, text, MF_BYCOMMAND);
        break;
      }
      case TextPath::ToolTip: {
        CToolTipCtrl tip;
        QVERIFY(tip.Create(&dialog));
        QVERIFY(tip.AddTool(&dialog.m_q, bytes.c_str(), nullptr, 1));
        dialog.m_q.tip = &tip;
        QTest::mouseMove(q, q->rect().center());
        // The second move ends one pixel further on, so the edit sees the position change. The
        // tooltip comes after a delay, hence the waiting check.
        QTest::mouseMove(q, q->rect().center() + QPoint(1, 0));
        QTRY_VERIFY(QToolTip::isVisible() && QToolTip::text() == shown);
        // The tooltip is local to this case. Left set, the pointer would relay later mouse
        // messages to a destroyed object.
        dialog.m_q.tip = nullptr;
        QToolTip::hideText();
        text = bytes;
        break;
      }
      case TextPath::TextExtent: {
        // Each two bytes of "\xC3\xBC" measure as the one character they
        // are, as wide as "u" is.
        CClientDC dc(&dialog.m_q);
        SIZE accented{};
        SIZE plain{};
        // The length counts bytes, not characters: 6 bytes here are three characters, to be
        // measured against the three of "uuu".
        QVERIFY(dc.GetTextExtentPoint32("\xC3\xBC\xC3\xBC\xC3\xBC", 6, &accented));
        QVERIFY(dc.GetTextExtentPoint32("uuu", 3, &plain));
        // Without this check two widths of zero would pass as equal.
        QVERIFY(plain.cx > 0);
        QCOMPARE(accented.cx, plain.cx);
        text = bytes;
        break;
      }
    }
    QCOMPARE(text, bytes);
  });
}

void PlatformTest::buttonClickNotifications() {
  RecordingDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    QWidget* calculate = Find<QWidget>(window, "IDC_CALCULATE");
    QTest::mouseClick(calculate, Qt::LeftButton);
    calculate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(calculate, Qt::Key_Space);
    QTest::keyClick(calculate, Qt::Key_Return);
    QCOMPARE(dialog.events, (std::vector<std::string>{"clicked", "clicked", "clicked"}));
    // Return on the focused button presses it and does not end the dialog, so the window is still
    // open after all three clicks.
    QVERIFY(window->isVisible());
  });
}

void PlatformTest::reflectedNotificationGoesToTheControl() {
  RecordingDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    ClickButton(window, "IDC_VISIT_WEB_SITE");
    QCOMPARE(dialog.m_visit.clicks, 1);
    QVERIFY(dialog.events.empty());
  });
}

void PlatformTest::controlsAttachPerOpeningAndDetachOnClose() {
  RecordingDialog dialog;
  // One dialog object is opened twice. Closing must clear the handles, so that the second opening
  // can bind the same members to new windows.
  for (int opening = 1; opening <= 2; ++opening) {
    RunModal(dialog, [&](QWidget*) {
      QVERIFY(dialog.m_q.GetSafeHwnd() != nullptr);
      QCOMPARE(dialog.m_visit.attachments, opening);
    });
    QVERIFY(dialog.m_q.GetSafeHwnd() == nullptr);
    QVERIFY(dialog.GetSafeHwnd() == nullptr);
  }
}

void PlatformTest::closeBoxIsTheSystemCloseCommand() {
  RecordingDialog dialog;
  // Qt's close() has to arrive as one WM_SYSCOMMAND with SC_CLOSE, not end the dialog behind the
  // message map's back.
  const INT_PTR result = RunModal(dialog, [](QWidget* window) { window->close(); });
  QCOMPARE(result, static_cast<INT_PTR>(IDCANCEL));
  QCOMPARE(dialog.systemCommands, (std::vector<UINT>{SC_CLOSE}));
}

void PlatformTest::messageBoxLooks_data() {
  QTest::addColumn<uint>("type");
  QTest::addColumn<int>("icon");
  // The casts give each value exactly its column's type, which QTest demands of both the row and
  // QFETCH.
  QTest::newRow("MB_OK") << uint(MB_OK) << int(QMessageBox::NoIcon);
  QTest::newRow("MB_ICONEXCLAMATION") << uint(MB_ICONEXCLAMATION) << int(QMessageBox::Warning);
}

void PlatformTest::messageBoxLooks() {
  QFETCH(uint, type);
  QFETCH(int, icon);
  RecordingDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    MessageBoxCloser boxes;
    QCOMPARE(AfxMessageBox("Unable to open hyperlink:\n\nThe specified file was not found.", type, 0), IDOK);
    QCOMPARE(boxes.count, 1);
    QCOMPARE(boxes.text, QStringLiteral("Unable to open hyperlink:\n\nThe specified file was not found."));
    QCOMPARE(boxes.title, QStringLiteral("Resonax"));
    QCOMPARE(int(boxes.icon), icon);
    QCOMPARE(boxes.buttons, 1);
    QVERIFY(boxes.hadOwner);
    QVERIFY(window->isVisible());
  });
}

void PlatformTest::nestedDialogIsOwnedByTheMainWindow() {
  RecordingDialog outer;
  // The application object holds a plain pointer to this local dialog. The inner dialog names no
  // parent, so it is from here that its owner is expected to come.
  AfxGetApp()->m_pMainWnd = &outer;
  RunModal(outer, [&](QWidget* outerWindow) {
    RecordingDialog inner;
    QWidget* owner = nullptr;
    const INT_PTR result = RunModal(inner, [&](QWidget* innerWindow) {
      owner = innerWindow->parentWidget();
      // Escape ends the inner run only. The outer window must still be visible when that run
      // returns.
      QTest::keyClick(Find<QWidget>(innerWindow, "IDC_Q"), Qt::Key_Escape);
    });
    QCOMPARE(result, static_cast<INT_PTR>(IDCANCEL));
    QCOMPARE(owner, outerWindow);
    QVERIFY(outerWindow->isVisible());
  });
  QVERIFY(AfxGetApp()->m_pMainWnd == nullptr);  // the main window is gone with its window
}

void PlatformTest::missingTemplateFailsTheModalRun() {
  // No dialog template has this number, so DoModal reports -1 without opening a window.
  CDialog dialog(4711);
  QCOMPARE(dialog.DoModal(), static_cast<INT_PTR>(-1));
}

void PlatformTest::mouseMessagesPassPreTranslateMessage() {
  RecordingDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    QTest::mouseClick(Find<QWidget>(window, "IDC_Q"), Qt::LeftButton);
    QCOMPARE(dialog.m_q.seen, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
  });
}

RESONAX_TEST_MAIN(PlatformTest)

#include "platform_test.moc"
