// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools see of every control and what they can do with it:
// each selection, press and text change they make reaches the dialog as the
// same gesture by mouse or keyboard would; read-only fields can be read, not
// written; no tool clears a list's selection.
#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <vector>

#include "platform/cdialog.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "res/resource.h"
#include "tests/support/harness.h"
#include "tests/support/suite_main.h"

// Plays the part of an assistive tool through Qt's accessibility interfaces and checks what the
// dialog hears of it. Most tests open a form that records each command before passing it on, clear
// the record, act through the interface, then compare the record and the widget's state with what
// a user's gesture would give. The clearing matters, as filling the form or typing into it may
// leave commands of its own. The remaining checks read names and roles from the program's plain
// dialogs.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlHasANameAndARole_data();
  void everyControlHasANameAndARole();
  void listEntriesChosenByAToolAreReported_data();
  void listEntriesChosenByAToolAreReported();
  void noToolClearsAListSelection();
  void buttonsPressedByAToolAreClicked();
  void textsChangedByAToolAreReported_data();
  void textsChangedByAToolAreReported();
  void readOnlyFieldsAreReadNotWritten_data();
  void readOnlyFieldsAreReadNotWritten();
  void notifyingStaticPressedByAToolIsClicked();
  void labelFieldsNameTheFieldsTheyLabel();
};

using namespace gui_test;

namespace {

// A notification as the dialog received it: the control's id and the code.
struct Command {
  int id;
  UINT code;
  // Lets whole lists of commands be compared at once, which checks their order and number as well
  // as their content.
  bool operator==(const Command&) const = default;
};

// The main form's template, every control shown, the lists filled and every
// command recorded before the dialog's own handling.
class RecordingForm : public CDialog {
 public:
  RecordingForm() : CDialog(IDD_RESPONSE_FORM) {}
  std::vector<Command> commands;
  CListBox m_excitations;
  CListBox m_amplitudeUnits;
  CListBox m_massUnits;
  CEdit m_frequencyLabel;
  CEdit m_response;
  CStatic m_qLabel;

 protected:
  // Binds only the controls that the tests fill or change through their objects; the others are
  // reached as widgets by name.
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXCITATION_LIST, m_excitations);
    DDX_Control(pDX, IDC_AMPLITUDE_UNITS, m_amplitudeUnits);
    DDX_Control(pDX, IDC_MASS_UNITS, m_massUnits);
    DDX_Control(pDX, IDC_FREQUENCY_LABEL, m_frequencyLabel);
    DDX_Control(pDX, IDC_RESPONSE_RESULT, m_response);
    DDX_Control(pDX, IDC_Q_LABEL, m_qLabel);
  }
  // The base call comes first, as in MFC it leads to DoDataExchange, which binds the list members
  // filled here. The entries give the excitation list rows 0 and 1, so row 2 is out of range
  // there.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_excitations.InsertString(0, "Applied Force");
    m_excitations.InsertString(1, "Base Excitation");
    m_amplitudeUnits.InsertString(0, "N");
    m_amplitudeUnits.InsertString(1, "lbf");
    m_massUnits.InsertString(0, "kg");
    m_massUnits.InsertString(1, "lbm");
    m_massUnits.InsertString(2, "slugs");
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The low word of wParam is the control's id and the high word the notification code. Recorded
    // before the base call, so that a command which ends the dialog is on record too.
    commands.push_back({LOWORD(wParam), HIWORD(wParam)});
    return CDialog::OnCommand(wParam, lParam);
  }
};

QAccessibleInterface* Accessible(QWidget* window, const char* name) {
  return QAccessible::queryAccessibleInterface(Find<QWidget>(window, name));
}

// How a tool chooses a list entry.
enum class Choice { EntryToggle, EntryPress, TableSelectRow };

// Drives the list through one of three routes. The first two act on the entry's own interface, the
// third on the list's table interface, so each of them has to lead to the same notification.
void Choose(QAccessibleInterface* list, int row, Choice choice) {
  switch (choice) {
    case Choice::EntryToggle:
      list->child(row)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
      break;
    case Choice::EntryPress:
      list->child(row)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      break;
    case Choice::TableSelectRow:
      // A failed QVERIFY returns from this helper only; the calling test goes on to its own
      // checks.
      QVERIFY(list->tableInterface()->selectRow(row));
      break;
  }
}

// How a tool changes the text of a field holding "ab".
enum class TextChange { SetValue, Insert, Replace, Delete };

}  // namespace

// Lets QtTest carry these types in its data columns. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace that holds the enums.
Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(TextChange)
Q_DECLARE_METATYPE(QAccessible::Role)

void AccessibilityTest::everyControlHasANameAndARole_data() {
  QTest::addColumn<int>("dialog");
  QTest::newRow("main form") << IDD_RESPONSE_FORM;
  QTest::newRow("About window") << IDD_ABOUT_BOX;
  QTest::newRow("contact window") << IDD_CONTACT;
}

void AccessibilityTest::everyControlHasANameAndARole() {
  QFETCH(int, dialog);
  // A bare CDialog on the program's template shows the controls without the program's own dialog
  // class behind them.
  CDialog plain(static_cast<UINT>(dialog));
  RunModal(plain, [](QWidget* window) {
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(form->role(), QAccessible::Dialog);
    QCOMPARE(form->text(QAccessible::Name), window->windowTitle());
    // Direct children only: the inner parts of a control, such as the viewport of a list, are not
    // controls of the dialog.
    const QList<QWidget*> controls = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    for (QWidget* control : controls) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      // The object name goes into the failure message, as one loop covers all the controls of a
      // dialog.
      const QByteArray what = control->objectName().toLatin1();
      QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), what.constData());
      // Static text is the starting guess and each test below that matches overrides it. The order
      // matters for pictures: a label with a pixmap is first taken for text, then for a graphic.
      QAccessible::Role expected = QAccessible::StaticText;
      if (qobject_cast<QListWidget*>(control)) expected = QAccessible::List;
      if (qobject_cast<QAbstractButton*>(control)) expected = QAccessible::Button;
      if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)) {
        expected = QAccessible::EditableText;
      }
      // Compares the exact class, since a cast to QWidget would succeed for every control.
      if (control->metaObject() == &QWidget::staticMetaObject) expected = QAccessible::Grouping;
      if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && !label->pixmap().isNull()) {
        expected = QAccessible::Graphic;
      }
      QVERIFY2(accessible->role() == expected, what.constData());
    }
  });
}

// The rows spread the three ways of choosing over three lists, with the excitation list taking all
// of them. The id column is what the recorded commands have to carry.
void AccessibilityTest::listEntriesChosenByAToolAreReported_data() {
  QTest::addColumn<QString>("list");
  QTest::addColumn<int>("id");
  QTest::addColumn<Choice>("choice");
  QTest::newRow("excitations, Toggle") << "IDC_EXCITATION_LIST" << IDC_EXCITATION_LIST << Choice::EntryToggle;
  QTest::newRow("excitations, Press") << "IDC_EXCITATION_LIST" << IDC_EXCITATION_LIST << Choice::EntryPress;
  QTest::newRow("excitations, selectRow") << "IDC_EXCITATION_LIST" << IDC_EXCITATION_LIST << Choice::TableSelectRow;
  QTest::newRow("amplitude units, Toggle") << "IDC_AMPLITUDE_UNITS" << IDC_AMPLITUDE_UNITS << Choice::EntryToggle;
  QTest::newRow("mass units, selectRow") << "IDC_MASS_UNITS" << IDC_MASS_UNITS << Choice::TableSelectRow;
}

void AccessibilityTest::listEntriesChosenByAToolAreReported() {
  QFETCH(QString, list);
  QFETCH(int, id);
  QFETCH(Choice, choice);
  RecordingForm form;
  RunModal(form, [&](QWidget* window) {
    auto* widget = Find<QListWidget>(window, list.toLatin1().constData());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(accessible->role(), QAccessible::List);
    // The list's accessible children stand for its entries alone, so a child index is also a row
    // number.
    QCOMPARE(accessible->childCount(), widget->count());
    QCOMPARE(accessible->child(1)->role(), QAccessible::ListItem);
    QCOMPARE(accessible->child(1)->text(QAccessible::Name), widget->item(1)->text());
    // Drops whatever opening the form recorded; from here on the record is not cleared again, so
    // both choices below add to it.
    form.commands.clear();
    Choose(accessible, 1, choice);
    QCOMPARE(SelectedRow(widget), 1);
    QVERIFY(accessible->child(1)->state().selected);
    // The same choice is read back in three ways: from the widget, from the entry's state and from
    // the table interface.
    QCOMPARE(accessible->tableInterface()->selectedRows(), QList<int>{1});
    // The entry already chosen, chosen again, is reported again, as a click
    // on it is.
    Choose(accessible, 1, choice);
    QCOMPARE(SelectedRow(widget), 1);
    // Two choices of row 1 give exactly two notifications, one for each, though the second changed
    // nothing.
    QCOMPARE(form.commands, (std::vector<Command>{{id, LBN_SELCHANGE}, {id, LBN_SELCHANGE}}));
  });
}

void AccessibilityTest::noToolClearsAListSelection() {
  RecordingForm form;
  RunModal(form, [&](QWidget* window) {
    auto* widget = Find<QListWidget>(window, "IDC_EXCITATION_LIST");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTableInterface* table = accessible->tableInterface();
    // Sets row 0 as the selection that the refused calls below have to leave alone.
    QVERIFY(table->selectRow(0));
    form.commands.clear();
    // Each call has to report failure, keep row 0 selected and send nothing. Row 2 is one past the
    // last of the two entries, so it checks the upper bound.
    QVERIFY(!table->unselectRow(0));
    QVERIFY(!table->selectColumn(0));
    QVERIFY(!table->unselectColumn(0));
    QVERIFY(!table->selectRow(2));
    QCOMPARE(SelectedRow(widget), 0);
    QVERIFY(form.commands.empty());
  });
}

void AccessibilityTest::buttonsPressedByAToolAreClicked() {
  RecordingForm form;
  RunModal(form, [&](QWidget* window) {
    // RecordingForm derives straight from CDialog, so these presses are recorded and then get only
    // the base handling.
    for (const auto& [name, id] :
         {std::pair{"IDC_CALCULATE", IDC_CALCULATE}, {"IDC_VISIT_WEB_SITE", IDC_VISIT_WEB_SITE}}) {
      form.commands.clear();
      QAccessibleActionInterface* actions = Accessible(window, name)->actionInterface();
      QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
      actions->doAction(QAccessibleActionInterface::pressAction());
      // Waited for, because the click may come after doAction has returned. Exactly one command is
      // expected for one press.
      QTRY_COMPARE(form.commands, (std::vector<Command>{{id, BN_CLICKED}}));
    }
  });
  // "Exit" pressed by a tool ends the dialog as a click does.
  RecordingForm exiting;
  const INT_PTR result = RunModal(exiting, [](QWidget* window) {
    Accessible(window, "IDCANCEL")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Keeps the callback alive until the press has ended the dialog, so the result below comes
    // from the press.
    QTRY_VERIFY(!window->isVisible());
  });
  QCOMPARE(result, IDCANCEL);
}

// Each row starts from a field holding "ab". The held column is the text expected afterwards: "5"
// inserted at position 1 gives "a5b", replacing positions 0 to 2 with "7" gives "7", and deleting
// position 0 gives "b".
void AccessibilityTest::textsChangedByAToolAreReported_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("id");
  QTest::addColumn<TextChange>("change");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<std::string>("held");
  QTest::newRow("Q, value") << "IDC_Q" << IDC_Q << TextChange::SetValue << "10" << std::string("10");
  QTest::newRow("natural frequency, insert")
      << "IDC_NATURAL_FREQUENCY" << IDC_NATURAL_FREQUENCY << TextChange::Insert << "5" << std::string("a5b");
  QTest::newRow("excitation frequency, replace")
      << "IDC_EXCITATION_FREQUENCY" << IDC_EXCITATION_FREQUENCY << TextChange::Replace << "7" << std::string("7");
  QTest::newRow("amplitude, delete") << "IDC_AMPLITUDE" << IDC_AMPLITUDE << TextChange::Delete << ""
                                     << std::string("b");
  // One character in the field, but two bytes in the window text, which is held as UTF-8.
  QTest::newRow("mass, non-ASCII value") << "IDC_MASS" << IDC_MASS << TextChange::SetValue
                                         << QString::fromUtf8("\xC3\xBC") << std::string("\xC3\xBC");
  // Text with line breaks keeps its first line, as pasted text does.
  QTest::newRow("Q, two lines inserted") << "IDC_Q" << IDC_Q << TextChange::Insert << "1\r\n2" << std::string("a1");
  QTest::newRow("Q, two lines set") << "IDC_Q" << IDC_Q << TextChange::SetValue << "3\n4" << std::string("3");
}

void AccessibilityTest::textsChangedByAToolAreReported() {
  QFETCH(QString, field);
  QFETCH(int, id);
  QFETCH(TextChange, change);
  QFETCH(QString, typed);
  QFETCH(std::string, held);
  RecordingForm form;
  RunModal(form, [&](QWidget* window) {
    QWidget* widget = Find<QWidget>(window, field.toLatin1().constData());
    // Gives the field its known starting text; the commands this typing causes are cleared on the
    // next line.
    TypeInto(widget, "ab");
    form.commands.clear();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    // Checked before the switch, which uses the pointer in three of its four cases.
    QVERIFY(editable != nullptr);
    switch (change) {
      // Setting the value goes through the general interface and replaces the whole text; the
      // other cases edit by position, where the end position is exclusive.
      case TextChange::SetValue:
        accessible->setText(QAccessible::Value, typed);
        break;
      case TextChange::Insert:
        editable->insertText(1, typed);
        break;
      case TextChange::Replace:
        editable->replaceText(0, 2, typed);
        break;
      case TextChange::Delete:
        editable->deleteText(0, 1);
        break;
    }
    // The text is checked from both sides: as the dialog reads it and as a tool reads it back.
    QCOMPARE(platform::testing::WindowText(widget), held);
    QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
             QString::fromStdString(held));
    QVERIFY(!form.commands.empty());
    // The number of notifications is left open, as one edit may be made in several steps. At least
    // one has to come, and each has to be EN_CHANGE from this field.
    for (const Command& command : form.commands) QCOMPARE(command, (Command{id, EN_CHANGE}));
  });
}

void AccessibilityTest::readOnlyFieldsAreReadNotWritten_data() {
  QTest::addColumn<QString>("field");
  QTest::newRow("label field") << "IDC_FREQUENCY_LABEL";
  QTest::newRow("result field") << "IDC_RESPONSE_RESULT";
}

void AccessibilityTest::readOnlyFieldsAreReadNotWritten() {
  QFETCH(QString, field);
  RecordingForm form;
  RunModal(form, [&](QWidget* window) {
    QWidget* widget = Find<QWidget>(window, field.toLatin1().constData());
    // Picks the bound object that belongs to the named widget, so that the program's own way of
    // setting text can be used on a read-only field.
    CEdit& object = field == "IDC_FREQUENCY_LABEL" ? form.m_frequencyLabel : form.m_response;
    object.SetWindowText("Response \r\n = 1 ");
    // Anything that setting the text from the program has sent is dropped; the final check
    // concerns the tool's actions alone.
    form.commands.clear();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    // A read-only field offers no editing interface at all, while its reading interface has to
    // remain.
    QVERIFY(accessible->editableTextInterface() == nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    // The expected text is taken from the widget and not from the string set above, since
    // single-line and multi-line fields may hold a line break differently.
    const QString shown = qobject_cast<QLineEdit*>(widget) != nullptr
                              ? qobject_cast<QLineEdit*>(widget)->text()
                              : qobject_cast<QPlainTextEdit*>(widget)->toPlainText();
    QCOMPARE(text->text(0, text->characterCount()), shown);
    QCOMPARE(accessible->text(QAccessible::Value), shown);
    // A tool may select the text, as a user may, and read the selection.
    text->setSelection(0, 1, 4);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    // The range 1 to 4 covers "esp" of "Response". Neither number is 0, so the starting values of
    // the two variables cannot pass for a right answer.
    QCOMPARE(std::pair(start, end), std::pair(1, 4));
    // Setting the value is still possible to call without the editing interface. It has to leave
    // the text as it was and send no command.
    accessible->setText(QAccessible::Value, "written");
    QCOMPARE(text->text(0, text->characterCount()), shown);
    QVERIFY(form.commands.empty());
  });
}

void AccessibilityTest::notifyingStaticPressedByAToolIsClicked() {
  RecordingForm form;
  RunModal(form, [&](QWidget* window) {
    QAccessibleInterface* label = Accessible(window, "IDC_Q_LABEL");
    // Without SS_NOTIFY the static offers no press, so a tool does not present it as something to
    // click.
    QVERIFY(!label->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Adds the one bit to the current style and keeps the others. The same interface object is
    // asked again below, so its actions have to follow the style as it is at that moment.
    form.m_qLabel.SetWindowLong(GWL_STYLE, static_cast<LONG_PTR>(form.m_qLabel.GetStyle() | SS_NOTIFY));
    form.commands.clear();
    QVERIFY(label->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    label->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Compared at once, without waiting: the notification has to be sent before doAction returns.
    QCOMPARE(form.commands, (std::vector<Command>{{IDC_Q_LABEL, STN_CLICKED}}));
  });
}

// Reads both names before and after the label field gets a text, to show that the input field's
// name follows its label while the dialog is open.
void AccessibilityTest::labelFieldsNameTheFieldsTheyLabel() {
  RecordingForm form;
  RunModal(form, [&](QWidget* window) {
    // Empty, the label field takes its field's own name.
    QCOMPARE(Accessible(window, "IDC_FREQUENCY_LABEL")->text(QAccessible::Name),
             QStringLiteral("Excitation frequency (Hz)"));
    QCOMPARE(Accessible(window, "IDC_EXCITATION_FREQUENCY")->text(QAccessible::Name),
             QStringLiteral("Excitation frequency (Hz)"));
    // The text is set through the bound object, as a dialog would reword its label. No name is set
    // here, so both names have to come from the label field's text.
    form.m_frequencyLabel.SetWindowText("Forcing Frequency (Hz)");
    QCOMPARE(Accessible(window, "IDC_FREQUENCY_LABEL")->text(QAccessible::Name),
             QStringLiteral("Forcing Frequency (Hz)"));
    QCOMPARE(Accessible(window, "IDC_EXCITATION_FREQUENCY")->text(QAccessible::Name),
             QStringLiteral("Forcing Frequency (Hz)"));
  });
}

RESONAX_TEST_MAIN(AccessibilityTest)

#include "accessibility_test.moc"
