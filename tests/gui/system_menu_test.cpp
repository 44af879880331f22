// SPDX-License-Identifier: GPL-3.0-or-later
// The main form's window menu, its "About Resonax..." entry and the other
// system commands; the help key.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QScreen>
#include <QWindow>
#include <span>

#include "form/response_form.h"
#include "platform/cwinapp.h"
#include "platform/menu.h"
#include "platform/testing.h"
#include "plot/curve_window.h"
#include "res/module.h"
#include "res/resource.h"
#include "tests/support/harness.h"
#include "tests/support/popup_driver.h"
#include "tests/support/suite_main.h"

// Drives the form's window menu with mouse clicks, key presses and directly sent WM_SYSCOMMAND
// messages, then checks the menu entries, window states and dialog results that follow. Each test
// makes its own CResponseForm and does its checks in a callback given to RunModal, while the form
// is up; a result code can be compared only after RunModal returns. Menus and boxes are answered
// by helper objects that have to exist before the click, key or message that opens them. The
// expected entries are kept in two shared lists, the platform's first and the form's after them.
class SystemMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void menuEntries_data();
  void menuEntries();
  void noEntryWithoutTheString_data();
  void noEntryWithoutTheString();
  void aboutFromTheMenuLeavesTheFormAsItWas();
  void aboutCommandMasksTheLowBits_data();
  void aboutCommandMasksTheLowBits();
  void platformCommandsFromTheMenu();
  void otherCommandsGoToTheDefault();
  void maximizedFormFillsTheScreenAndIsFixedAgainWhenRestored();
  void keyboardMoveByTheArrowKeys();
  void helpKeyTellsWhereTheHelpIs();
};

using namespace gui_test;

namespace {

// Seven entries at positions 0 to 6, so what the form appends starts at position 7. The grayed
// marks are those of a form in its normal state; minimized and maximized forms are compared with
// lists of their own.
const QStringList kPlatformEntries = {"&Restore [grayed]", "&Move", "&Size [grayed]", "Mi&nimize",
                                      "Ma&ximize",         "---",   "&Close\tAlt+F4"};
// The form's entries after them; the curve window's in builds that have it.
const QStringList kFormEntries = QStringList{"---", "&About Resonax..."} +
                                 (plot::CurveWindowAvailable() ? QStringList{"Response &Curve..."} : QStringList{});

// The program's module with another string table, in place while it lives.
class StringTableSwap {
 public:
  // Works on a copy of the module, so the shared one stays untouched and only the string table
  // differs. The span does not own its entries: the table passed in has to outlive this object.
  explicit StringTableSwap(std::span<const StringResource> strings)
      : m_saved(AfxGetApp()->m_hInstance), m_module(*ResonaxModule()) {
    m_module.strings = strings;
    // The application now points into this object, which therefore must stay where it is until the
    // destructor puts the saved handle back.
    AfxGetApp()->m_hInstance = &m_module;
  }
  ~StringTableSwap() { AfxGetApp()->m_hInstance = m_saved; }

 private:
  HINSTANCE m_saved;
  ResourceModule m_module;
};

// The ways a user may ask for a menu. Open() turns each into input events, and menuEntries_data()
// pairs each with the menu expected.
enum class Opening {
  RightClickOnFace,
  RightClickOnDescription,
  AltSpace,
  ShiftF10,
  ShiftF10InInputField,
  RightClickOnButton,
  RightClickOnList
};

// Finds the label by the start of its text and gives nullptr when no label begins that way, so a
// new wording of the description has to be followed here.
QWidget* Description(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().startsWith("Calculates")) return label;
  }
  return nullptr;
}

// The point is in the window's own coordinates, and the window must already have its native
// handle.
void RightClick(QWidget* window, QPoint at) {
  // Through the window, as the window system delivers it, so that the
  // toolkit makes its context-menu request of it.
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
}

// Maps the widget's centre to window coordinates, since the click is delivered to the window. An
// 80 by 20 child at (100, 50) has its centre at (39, 9) and is clicked at (139, 59).
void RightClickOn(QWidget* window, QWidget* widget) {
  RightClick(window, widget->mapTo(window, widget->rect().center()));
}

// The Alt+Space and plain Shift+F10 cases send their key to the focus widget, so callers wait
// until there is one before they come here.
void Open(QWidget* window, Opening how) {
  switch (how) {
    case Opening::RightClickOnFace:
      RightClick(window, QPoint(6, 6));
      break;
    case Opening::RightClickOnDescription:
      RightClickOn(window, Description(window));
      break;
    case Opening::RightClickOnButton:
      RightClickOn(window, Find<QWidget>(window, "IDC_CALCULATE"));
      break;
    case Opening::RightClickOnList:
      RightClickOn(window, Find<QWidget>(window, "IDC_EXCITATION_LIST"));
      break;
    case Opening::AltSpace:
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier);
      break;
    case Opening::ShiftF10:
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
      break;
    // This case brings its own focus: it chooses an excitation, focuses the field and sends the
    // key to that field rather than to whatever had the focus before.
    case Opening::ShiftF10InInputField: {
      ClickEntry(Find<QListWidget>(window, "IDC_EXCITATION_LIST"), 0);
      QWidget* field = Find<QWidget>(window, "IDC_Q");
      field->setFocus(Qt::TabFocusReason);
      QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
      break;
    }
  }
}

// What the user sees of the form: every control's visibility and text, and
// the lists' entries and selection.
QStringList Snapshot(QWidget* window) {
  QStringList lines;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    // Leaves out the toolkit's inner widgets, such as a list's viewport, which carry other names.
    if (!widget->objectName().startsWith("ID")) continue;
    // Hidden controls get a line too, so one that appears or disappears changes the snapshot even
    // when its text stays the same.
    QString line = widget->objectName() + (widget->isVisible() ? " shown " : " hidden ") +
                   QString::fromLatin1(platform::testing::WindowText(widget));
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
      line += " [" + Entries(list).join('|') + "] selected " + QString::number(SelectedRow(list));
    }
    lines << line;
  }
  return lines;
}

// Brings the form to the state with results on show: second list entry, four typed values, then
// the button. The caller checks that the results group is visible before relying on it.
void Calculate(QWidget* window) {
  ClickEntry(Find<QListWidget>(window, "IDC_EXCITATION_LIST"), 1);
  TypeInto(Find<QWidget>(window, "IDC_Q"), "10");
  TypeInto(Find<QWidget>(window, "IDC_NATURAL_FREQUENCY"), "100");
  TypeInto(Find<QWidget>(window, "IDC_EXCITATION_FREQUENCY"), "50");
  TypeInto(Find<QWidget>(window, "IDC_AMPLITUDE"), "1");
  ClickButton(window, "IDC_CALCULATE");
}

}  // namespace

// Lets the test table hold an Opening. It stands outside the unnamed namespace because the macro
// specializes a template of the global one.
Q_DECLARE_METATYPE(Opening)

void SystemMenuTest::menuEntries_data() {
  QTest::addColumn<Opening>("how");
  QTest::addColumn<QString>("opens");  // the window menu, the field's own menu, or none
  const QString window = QStringLiteral("window menu");
  QTest::newRow("right click on the dialog's face") << Opening::RightClickOnFace << window;
  QTest::newRow("right click on a plain static text") << Opening::RightClickOnDescription << window;
  QTest::newRow("Alt+Space") << Opening::AltSpace << window;
  QTest::newRow("Shift+F10") << Opening::ShiftF10 << window;
  QTest::newRow("Shift+F10 in an input field") << Opening::ShiftF10InInputField << QStringLiteral("field's menu");
  // An empty string in the second column means that no menu may open.
  QTest::newRow("right click on a button") << Opening::RightClickOnButton << QString();
  QTest::newRow("right click on a list") << Opening::RightClickOnList << QString();
}

void SystemMenuTest::menuEntries() {
  QFETCH(Opening, how);
  QFETCH(QString, opens);
  CResponseForm form;
  // A failed check inside the callback leaves only the callback, not the whole test function.
  RunModal(form, [&](QWidget* window) {
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    // Has to stand before Open(), because the window menu runs a loop of its own and needs someone
    // to close it. Escape closes it without choosing an entry.
    PopupMenuDriver menus(Qt::Key_Escape);
    Open(window, how);
    QTRY_COMPARE(menus.count, opens.isEmpty() ? 0 : 1);  // an edit's menu pops up without a loop of its own
    if (opens.isEmpty()) return;
    if (opens == QStringLiteral("field's menu")) {
      QVERIFY(menus.objectName != QStringLiteral("SystemMenu"));
      // Looks for part of the text only, as the toolkit's entries may carry a mnemonic mark or a
      // shortcut as well.
      QVERIFY(menus.entries.join(' ').contains(QStringLiteral("Paste")));
      return;
    }
    QCOMPARE(menus.objectName, QStringLiteral("SystemMenu"));
    QCOMPARE(menus.entries, kPlatformEntries + kFormEntries);
    QVERIFY(window->isVisible());
  });
}

void SystemMenuTest::noEntryWithoutTheString_data() {
  QTest::addColumn<int>("table");  // an index into kStringTables
  QTest::addColumn<QStringList>("appended");
  // The usual table, swapped in like the others, shows that the swap by itself does not change the
  // menu.
  QTest::newRow("string 101") << 0 << kFormEntries;
  QTest::newRow("string 101 empty") << 1 << QStringList{};
  QTest::newRow("string 101 missing") << 2 << QStringList{};
  QTest::newRow("no string table") << 3 << QStringList{};
}

void SystemMenuTest::noEntryWithoutTheString() {
  static constexpr StringResource kEmpty[] = {{IDS_ABOUT_MENU, ""}};
  // The right text under another number: the entry must be looked up by its identifier, not found
  // by its wording.
  static constexpr StringResource kOtherOnly[] = {{102, "&About Resonax..."}};
  const std::span<const StringResource> kStringTables[] = {ResonaxModule()->strings, kEmpty, kOtherOnly, {}};
  QFETCH(int, table);
  QFETCH(QStringList, appended);
  // Declared before the form, so that the form is built with the swapped table and is destroyed
  // before the old handle returns.
  StringTableSwap swap(kStringTables[table]);
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    const CMenu* menu = form.GetSystemMenu(FALSE);
    QVERIFY(menu != nullptr);
    // With the usual table this is 7 + 2 = 9, or 7 + 3 = 10 where the curve window is available;
    // with the other tables it stays 7.
    QCOMPARE(menu->GetMenuItemCount(), int(kPlatformEntries.size() + appended.size()));
    if (!appended.isEmpty()) {
      QCOMPARE(menu->GetMenuState(7, MF_BYPOSITION), MF_SEPARATOR);
      QCOMPARE(menu->GetMenuItemID(7), 0u);
      QCOMPARE(menu->GetMenuItemID(8), IDM_ABOUT);
      CString text;
      menu->GetMenuString(IDM_ABOUT, text, MF_BYCOMMAND);
      QCOMPARE(text, std::string("&About Resonax..."));
      // Three appended entries are the separator, About and the curve entry, which puts the last
      // at position 9.
      if (appended.size() == 3) {
        QCOMPARE(menu->GetMenuItemID(9), IDM_CURVE);
        menu->GetMenuString(IDM_CURVE, text, MF_BYCOMMAND);
        QCOMPARE(text, std::string("Response &Curve..."));
      }
    }
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    PopupMenuDriver menus(Qt::Key_Escape);
    Open(window, Opening::AltSpace);
    // Compared without waiting, because Open() returns only after the window menu's loop has
    // ended. This checks the menu as shown, where the calls above checked it through the menu
    // object.
    QCOMPARE(menus.entries, kPlatformEntries + appended);
  });
}

void SystemMenuTest::aboutFromTheMenuLeavesTheFormAsItWas() {
  CResponseForm form;
  AfxGetApp()->m_pMainWnd = &form;  // as the application makes it
  RunModal(form, [&](QWidget* window) {
    Calculate(window);
    QVERIFY(Find<QWidget>(window, "IDC_RESULTS_GROUP")->isVisible());
    const QStringList before = Snapshot(window);
    {
      PopupMenuDriver menus(Qt::Key_A);  // the entry's mnemonic
      // Ready before the click as well, since the mnemonic leads from the menu straight to the
      // About box.
      AboutBoxCloser about;
      RightClick(window, QPoint(6, 6));
      QCOMPARE(menus.count, 1);
      QTRY_COMPARE(about.count, 1);
      QCOMPARE(about.title, QStringLiteral("About Resonax"));
      QCOMPARE(about.texts, (QStringList{"Resonax Version 1.1", "Copyright (C) 2026 Quenbrook"}));
      QVERIFY(about.hasIcon);
      QVERIFY(about.ownedByTheForm);
    }
    // The form has to be the active modal window again before its controls are compared with the
    // earlier snapshot.
    QVERIFY(QApplication::activeModalWidget() == window);
    QCOMPARE(Snapshot(window), before);
  });
}

// The low four bits of a system command do not count: 0x001F & 0xFFF0 is 0x0010 and opens the box,
// while 0x000F becomes 0 and 0x0030 stays as it is, so neither does.
void SystemMenuTest::aboutCommandMasksTheLowBits_data() {
  QTest::addColumn<uint>("command");
  QTest::addColumn<int>("openings");
  QTest::newRow("0x0010") << 0x0010u << 1;
  QTest::newRow("0x0011") << 0x0011u << 1;
  QTest::newRow("0x0018") << 0x0018u << 1;
  QTest::newRow("0x001F") << 0x001Fu << 1;
  QTest::newRow("0x0000") << 0x0000u << 0;
  QTest::newRow("0x000F") << 0x000Fu << 0;
  QTest::newRow("0x0030") << 0x0030u << 0;
  // Ends in the same 0x10 as the About command, so the upper bits must take part in the
  // comparison.
  QTest::newRow("0xF010 SC_MOVE") << 0xF010u << 0;
}

void SystemMenuTest::aboutCommandMasksTheLowBits() {
  QFETCH(uint, command);
  QFETCH(int, openings);
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    AboutBoxCloser about;
    form.SendMessage(WM_SYSCOMMAND, command, 0);
    QCOMPARE(about.count, openings);
    QVERIFY(window->isVisible());
  });
}

void SystemMenuTest::platformCommandsFromTheMenu() {
  CResponseForm form;
  const INT_PTR result = RunModal(form, [&](QWidget* window) {
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    {
      PopupMenuDriver menus(Qt::Key_N);  // Mi&nimize
      Open(window, Opening::AltSpace);
      // Waits, because the window system may report the new state only some time after the
      // command.
      QTRY_VERIFY(window->isMinimized());
    }
    {
      PopupMenuDriver menus(Qt::Key_R);  // &Restore
      // Opened with the mouse, since Alt+Space needs a focus widget and a minimized window may
      // have none.
      Open(window, Opening::RightClickOnFace);
      QCOMPARE(menus.entries.mid(0, 4), (QStringList{"&Restore", "&Move", "&Size [grayed]", "Mi&nimize [grayed]"}));
      QTRY_VERIFY(!window->isMinimized());
    }
    // &Close, which "Response &Curve..." shares its letter with: the form
    // ends as "Exit" ends it.
    PopupMenuDriver menus({Qt::Key_C, Qt::Key_Return});
    // Where two entries share the letter, C only highlights the first of them, and Return then
    // takes it.
    Open(window, Opening::RightClickOnFace);
    QVERIFY(!window->isVisible());
  });
  QCOMPARE(result, static_cast<INT_PTR>(IDCANCEL));
}

void SystemMenuTest::otherCommandsGoToTheDefault() {
  CResponseForm form;
  const INT_PTR result = RunModal(form, [&](QWidget* window) {
    // The extra low bits must be ignored here too: SC_MINIMIZE is 0xF020, so 0xF023 still has to
    // minimize. The close command below carries an extra bit for the same reason.
    form.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE | 0x3, 0);
    QVERIFY(window->isMinimized());
    form.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    QVERIFY(!window->isMinimized());
    form.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    QVERIFY(window->isMaximized());
    form.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    QVERIFY(!window->isMaximized());
    QVERIFY(window->isVisible());
    form.SendMessage(WM_SYSCOMMAND, SC_CLOSE | 0x1, 0);
    QVERIFY(!window->isVisible());
  });
  QCOMPARE(result, static_cast<INT_PTR>(IDCANCEL));
}

void SystemMenuTest::maximizedFormFillsTheScreenAndIsFixedAgainWhenRestored() {
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    // Taken before maximizing, as the position and size that restoring has to bring back.
    const QRect normal = window->geometry();
    {
      PopupMenuDriver menus(Qt::Key_X);  // Ma&ximize
      Open(window, Opening::AltSpace);
      QTRY_VERIFY(window->isMaximized());
    }
    // The frame counts toward the maximized size, and the available area leaves out panels and the
    // like.
    QTRY_COMPARE(window->frameGeometry().size(), window->screen()->availableGeometry().size());
    {
      PopupMenuDriver menus(Qt::Key_R);  // &Restore
      Open(window, Opening::AltSpace);
      QCOMPARE(menus.entries.mid(0, 5),
               (QStringList{"&Restore", "&Move [grayed]", "&Size [grayed]", "Mi&nimize", "Ma&ximize [grayed]"}));
      QTRY_VERIFY(!window->isMaximized());
    }
    QTRY_COMPARE(window->geometry(), normal);
    // Equal minimum and maximum sizes are what make the window fixed, so both limits have to be
    // back at the normal size.
    QCOMPARE(window->maximumSize(), normal.size());
    QCOMPARE(window->minimumSize(), normal.size());
  });
}

void SystemMenuTest::keyboardMoveByTheArrowKeys() {
  CResponseForm form;
  const INT_PTR result = RunModal(form, [&](QWidget* window) {
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    auto* list = Find<QListWidget>(window, "IDC_EXCITATION_LIST");
    const QPoint start = window->pos();
    // Move chosen with the keyboard: the keys move the window, not the focus.
    struct Case {
      std::vector<Qt::Key> keys;
      // Offset from the starting position, not from the previous case, since the moves add up.
      QPoint moved;
    };
    // Each arrow key moves the window by 8 pixels: Right, Right, Down gives (16, 8). The second
    // case starts there, goes to (8, -8) and is undone by Escape. The third goes up by 8 from (16,
    // 8) to (16, 0).
    const Case cases[] = {
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, QPoint(16, 8)},
        {{Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Escape}, QPoint(16, 8)},  // Escape: back where it was
        {{Qt::Key_Up, Qt::Key_Enter}, QPoint(16, 0)},
    };
    for (const Case& move : cases) {
      {
        PopupMenuDriver menus(Qt::Key_M);  // &Move
        Open(window, Opening::AltSpace);
      }
      for (Qt::Key key : move.keys) QTest::keyClick(window->windowHandle(), key);
      QCOMPARE(window->pos(), start + move.moved);
      // Still no row selected, so none of the arrow keys reached the list.
      QCOMPARE(SelectedRow(list), -1);
      QVERIFY(window->isVisible());
    }
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);  // the move is over: the form takes the key
  });
  QCOMPARE(result, static_cast<INT_PTR>(IDCANCEL));
}

void SystemMenuTest::helpKeyTellsWhereTheHelpIs() {
  CResponseForm form;
  AfxGetApp()->m_pMainWnd = &form;
  RunModal(form, [&](QWidget* window) {
    MessageBoxCloser boxes;
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(boxes.count, 1);
    QCOMPARE(boxes.title, QStringLiteral("Resonax"));
    QCOMPARE(boxes.icon, QMessageBox::Information);
    // The expected name comes from the running executable, so the check holds whatever the test
    // binary is called.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QVERIFY2(boxes.text.contains("\"man " + program + "\"") && boxes.text.contains("README"), qPrintable(boxes.text));
    QVERIFY(window->isVisible());
    // From the About window the command reaches the application too.
    int boxesFromAbout = 0;
    // SendMessage below does not return while the About box is open, so a timer firing inside the
    // box's own loop has to press the key and close the box.
    QTimer about;
    QObject::connect(&about, &QTimer::timeout, [&] {
      QWidget* box = QApplication::activeModalWidget();
      QWidget* focus = QApplication::focusWidget();
      // Tries again at the next tick until the About box is the active modal window and holds the
      // focus.
      if (box == nullptr || box->objectName() != "IDD_ABOUT_BOX" || focus == nullptr || focus->window() != box) return;
      // Stopped before the key press, because the message box that F1 opens runs a loop in which
      // the timer would fire again.
      about.stop();
      QTest::keyClick(focus, Qt::Key_F1);
      // The form's own F1 has already counted one box, so a second makes 2 - 1 = 1.
      boxesFromAbout = boxes.count - 1;
      // Ends the About box, which lets the SendMessage call return.
      ClickButton(box, "IDOK");
    });
    about.start(10);
    form.SendMessage(WM_SYSCOMMAND, IDM_ABOUT, 0);
    QCOMPARE(boxesFromAbout, 1);
  });
}

// The moc file is included below because a class with Q_OBJECT is defined in this source file
// rather than in a header.
RESONAX_TEST_MAIN(SystemMenuTest)

#include "system_menu_test.moc"
