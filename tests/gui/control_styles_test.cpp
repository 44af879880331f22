// SPDX-License-Identifier: GPL-3.0-or-later
// Controls look and act as their styles say: push buttons framed by their
// extended styles, edits that hide their selection without the focus unless
// ES_NOHIDESEL, single-line edits that keep the first line of a paste.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "form/response_form.h"
#include "platform/cdialog.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "res/resource.h"
#include "tests/support/harness.h"
#include "tests/support/popup_driver.h"
#include "tests/support/suite_main.h"

class ControlStylesTest : public QObject {
  Q_OBJECT

 private slots:
  void pushButtonsAreFramedAsTheirExtendedStylesSay();
  void aClickOnTheFrameDoesNotPress();
  void selectionShownOnlyWithTheFocus_data();
  void selectionShownOnlyWithTheFocus();
  void pasteKeepsTheFirstLine_data();
  void pasteKeepsTheFirstLine();
};

using namespace gui_test;

namespace {

constexpr int IDD_STYLES_TEST = 910;
constexpr int IDC_INPUT = 911;
constexpr int IDC_KEEPING_INPUT = 912;
constexpr int IDC_RESULT = 913;
constexpr int IDC_OTHER_RESULT = 914;
constexpr int IDC_KEEPING_RESULT = 915;

constexpr DWORD kInputField = 0x50810080;   // WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
constexpr DWORD kResultField = 0x508118C4;  // + ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | ES_WANTRETURN

constexpr ControlTemplate kControls[] = {
    {IDCANCEL, "IDCANCEL", ControlClass::Button, 0x50010000, 0, "Close", {200, 150, 60, 18}},
    {IDC_INPUT, "IDC_INPUT", ControlClass::Edit, kInputField, 0, "", {10, 10, 80, 14}},
    {IDC_KEEPING_INPUT, "IDC_KEEPING_INPUT", ControlClass::Edit, kInputField | ES_NOHIDESEL, 0, "", {10, 30, 80, 14}},
    {IDC_RESULT, "IDC_RESULT", ControlClass::Edit, kResultField, 0, "", {100, 10, 90, 40}},
    {IDC_OTHER_RESULT, "IDC_OTHER_RESULT", ControlClass::Edit, kResultField, 0, "", {100, 60, 90, 40}},
    {IDC_KEEPING_RESULT,
     "IDC_KEEPING_RESULT",
     ControlClass::Edit,
     kResultField | ES_NOHIDESEL,
     0,
     "",
     {100, 110, 90, 40}},
};

constexpr DialogTemplate kStylesTestTemplate = {
    IDD_STYLES_TEST, "IDD_STYLES_TEST", "Styles Test", {0, 0, 270, 180}, 0x80C800C0, 0, "Arial", 10, kControls,
};

// The test template, each field holding a text.
class StylesDialog : public CDialog {
 public:
  StylesDialog() : CDialog(IDD_STYLES_TEST) {}
  CEdit m_fields[5];

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 5; ++i) DDX_Control(pDX, IDC_INPUT + i, m_fields[i]);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_fields[0].SetWindowText("input");
    m_fields[1].SetWindowText("kept");
    for (int i = 2; i < 5; ++i) m_fields[i].SetWindowText("Response \r\n = 1.33 ");
    return TRUE;
  }
};

QImage Look(QWidget* widget) { return widget->grab().toImage(); }

// On a real display the window may come to be active only after it shows.
void SelectAll(QWidget* field) {
  QVERIFY(QTest::qWaitForWindowActive(field->window()));
  field->setFocus(Qt::MouseFocusReason);
  QTRY_VERIFY(field->hasFocus());
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
}

// The edges of a push button of the templates (WS_EX_DLGMODALFRAME,
// WS_EX_CLIENTEDGE and WS_EX_STATICEDGE), outside in: the modal frame's
// raised edge and a ring of the face colour, then the client edge, sunken;
// the static edge is not drawn beside the modal frame.
struct Ring {
  QPalette::ColorRole topLeft;
  QPalette::ColorRole bottomRight;
};
constexpr Ring kFramedButton[] = {
    {QPalette::Midlight, QPalette::Shadow}, {QPalette::Light, QPalette::Dark},
    {QPalette::Button, QPalette::Button},   {QPalette::Dark, QPalette::Light},
    {QPalette::Shadow, QPalette::Midlight},
};

// How a text comes to be pasted.
enum class Paste { CtrlV, ShiftInsert, ContextMenu, MiddleClick };

}  // namespace

Q_DECLARE_METATYPE(Paste)

void ControlStylesTest::pushButtonsAreFramedAsTheirExtendedStylesSay() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    for (const char* name : {"IDC_CALCULATE", "IDC_VISIT_WEB_SITE", "IDCANCEL"}) {
      auto* button = Find<QPushButton>(window, name);
      const QImage look = Look(button);
      const int w = look.width();
      const int h = look.height();
      for (int i = 0; i < static_cast<int>(std::size(kFramedButton)); ++i) {
        const QRgb topLeft = button->palette().color(kFramedButton[i].topLeft).rgb();
        const QRgb bottomRight = button->palette().color(kFramedButton[i].bottomRight).rgb();
        for (int x = i; x < w - 1 - i; ++x) QCOMPARE(look.pixel(x, i), topLeft);
        for (int y = i; y < h - 1 - i; ++y) QCOMPARE(look.pixel(i, y), topLeft);
        for (int x = i; x < w - i; ++x) QCOMPARE(look.pixel(x, h - 1 - i), bottomRight);
        for (int y = i; y < h - i; ++y) QCOMPARE(look.pixel(w - 1 - i, y), bottomRight);
      }
      // Inside, the button itself, with its caption.
      const QImage inside = look.copy(5, 5, w - 10, h - 10);
      QImage blank(inside.size(), inside.format());
      blank.fill(inside.pixel(0, 0));
      QVERIFY(inside != blank);
    }
  });
}

void ControlStylesTest::aClickOnTheFrameDoesNotPress() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    auto* calculate = Find<QPushButton>(window, "IDC_CALCULATE");
    MessageBoxCloser boxes;
    for (const QPoint edge : {QPoint(0, calculate->height() / 2), QPoint(4, calculate->height() / 2),
                              QPoint(calculate->width() / 2, calculate->height() - 1)}) {
      QTest::mouseClick(calculate, Qt::LeftButton, Qt::NoModifier, edge);
    }
    QCOMPARE(boxes.count, 0);
    QTest::mouseClick(calculate, Qt::LeftButton, Qt::NoModifier, QPoint(5, calculate->height() / 2));
    QCOMPARE(boxes.count, 1);  // "Calculate" with nothing typed: the first check's message
  });
}

void ControlStylesTest::selectionShownOnlyWithTheFocus_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<bool>("keeps");
  QTest::newRow("result field") << "IDC_RESULT" << false;
  QTest::newRow("input field") << "IDC_INPUT" << false;
  QTest::newRow("result field, ES_NOHIDESEL") << "IDC_KEEPING_RESULT" << true;
  QTest::newRow("input field, ES_NOHIDESEL") << "IDC_KEEPING_INPUT" << true;
}

void ControlStylesTest::selectionShownOnlyWithTheFocus() {
  QFETCH(QString, field);
  QFETCH(bool, keeps);
  StylesDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    QWidget* edit = Find<QWidget>(window, field.toLatin1().constData());
    QWidget* other = Find<QWidget>(window, "IDC_OTHER_RESULT");
    const QImage unselected = Look(edit);
    SelectAll(edit);
    QVERIFY(Look(edit) != unselected);
    // Another field takes the focus and selects its text: only one shows a
    // selection, unless the first keeps it.
    SelectAll(other);
    QVERIFY(Look(other) != unselected);
    if (keeps) {
      QVERIFY(Look(edit) != unselected);
    } else {
      QCOMPARE(Look(edit), unselected);
    }
  });
}

void ControlStylesTest::pasteKeepsTheFirstLine_data() {
  QTest::addColumn<Paste>("paste");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<std::string>("held");
  const struct {
    const char* name;
    Paste paste;
  } paths[] = {{"Ctrl+V", Paste::CtrlV},
               {"Shift+Insert", Paste::ShiftInsert},
               {"context menu", Paste::ContextMenu},
               {"middle click", Paste::MiddleClick}};
  for (const auto& path : paths) {
    // The field holds "ab" with the caret after the "a".
    QTest::addRow("%s, CR LF", path.name) << path.paste << "12\r\n34\r\n" << std::string("a12b");
    QTest::addRow("%s, LF", path.name) << path.paste << "12\n34" << std::string("a12b");
    QTest::addRow("%s, empty first line", path.name) << path.paste << "\r\n34" << std::string("ab");
    QTest::addRow("%s, one line with a tab", path.name) << path.paste << "1\t2" << std::string("a1\t2b");
  }
}

void ControlStylesTest::pasteKeepsTheFirstLine() {
  QFETCH(Paste, paste);
  QFETCH(QString, pasted);
  QFETCH(std::string, held);
  QClipboard* clipboard = QApplication::clipboard();
  if (paste == Paste::MiddleClick && !clipboard->supportsSelection()) QSKIP("no selection clipboard on this platform");
  StylesDialog dialog;
  RunModal(dialog, [&](QWidget* window) {
    auto* input = Find<QLineEdit>(window, "IDC_INPUT");
    TypeInto(input, "ab");
    input->setCursorPosition(1);
    clipboard->setText(pasted, paste == Paste::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard);
    switch (paste) {
      case Paste::CtrlV:
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        break;
      case Paste::ShiftInsert:
        QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case Paste::ContextMenu: {
        // The field's own menu, by keyboard; its "&Paste" by its mnemonic.
        PopupMenuDriver menus(Qt::Key_P);
        QTest::keyClick(input, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_COMPARE(menus.count, 1);
        break;
      }
      case Paste::MiddleClick:
        QTest::mouseClick(input, Qt::MiddleButton, Qt::NoModifier,
                          input->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        break;
    }
    QTRY_COMPARE(platform::testing::WindowText(input), held);
  });
}

RESONAX_TEST_MAIN(ControlStylesTest, Environment::AsFound, ModuleWith(kStylesTestTemplate))

#include "control_styles_test.moc"
