// SPDX-License-Identifier: GPL-3.0-or-later
// The main form driven as a user drives it.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "calc/response.h"
#include "form/response_form.h"
#include "platform/message_box.h"
#include "platform/testing.h"
#include "res/resource.h"
#include "tests/support/harness.h"
#include "tests/support/popup_driver.h"
#include "tests/support/suite_main.h"

// Opens the real main form and checks what a user would see after clicks and keys. RunModal shows
// a CResponseForm and passes its Qt window to a lambda, which finds widgets by resource name, acts
// on them and compares texts, selections and visibility. The free helpers hold the steps and
// checks that recur, such as filling in an example or proving the results hidden, and the _data
// functions supply the rows for the test of the same name. The widgets belong to the open form, so
// they are touched only inside the lambda, while the result of the run is checked after it. A
// failed check leaves only the lambda or helper it stands in.
class ResponseFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initialState();
  void tabOrder_data();
  void tabOrder();
  void excitationSetup_data();
  void excitationSetup();
  void switchingKeepsTypedTexts();
  void sameEntryAgainRedoesSetup();
  void changesHideResults_data();
  void changesHideResults();
  void listGesturesKeepOneSelection_data();
  void listGesturesKeepOneSelection();
  void calculateWorkedExamples_data();
  void calculateWorkedExamples();
  void failedValidationShowsOneMessage();
  void calculateBeforeAnyChoice();
  void endingTheForm_data();
  void endingTheForm();
  void enterAndSpaceOnCalculateCalculate_data();
  void enterAndSpaceOnCalculateCalculate();
  void enterInResultFieldIsTaken();
  void focusComesBackAfterAModalWindow_data();
  void focusComesBackAfterAModalWindow();
};

using namespace gui_test;

namespace {

// Where the form is when its tab order is walked.
enum class FormState { Initial, AppliedForceChosen, WithResults };

// How an input or a unit list is changed.
enum class Change {
  TypeOneCharacter,       // into the field
  ClickAnotherEntry,      // the list's second entry, the first being selected
  ArrowDown,              // in the list, with the focus
  ClickTheSelectedEntry,  // the list's first entry again
};

// The controls that stay hidden until an excitation is chosen, labels and group frame included.
// The three mass controls appear here and in kMassControls, and excitationSetup matches them by
// name, so the spellings must agree.
const char* const kInputControls[] = {"IDC_DATA_GROUP",
                                      "IDC_FREQUENCY_LABEL",
                                      "IDC_EXCITATION_FREQUENCY",
                                      "IDC_NATURAL_FREQUENCY_LABEL",
                                      "IDC_NATURAL_FREQUENCY",
                                      "IDC_Q_LABEL",
                                      "IDC_Q",
                                      "IDC_AMPLITUDE_LABEL",
                                      "IDC_AMPLITUDE",
                                      "IDC_AMPLITUDE_UNITS",
                                      "IDC_MASS_LABEL",
                                      "IDC_MASS",
                                      "IDC_MASS_UNITS"};
// The last field is shown only when there is a force ratio, so code that expects all four to be
// visible must have calculated an applied force.
const char* const kResultFields[] = {"IDC_PHASE_RESULT", "IDC_RESPONSE_RESULT", "IDC_MAGNITUDE_RESULT",
                                     "IDC_FORCE_RATIO_RESULT"};
const char* const kMassControls[] = {"IDC_MASS_LABEL", "IDC_MASS", "IDC_MASS_UNITS"};

QWidget* W(QWidget* window, const char* name) { return Find<QWidget>(window, name); }
QListWidget* List(QWidget* window, const char* name) { return Find<QListWidget>(window, name); }
QString Text(QWidget* window, const char* name) {
  // Relies on Find giving null for a widget of another type. Names that fail the first test must
  // belong to a QLineEdit, since the second result is used unchecked. The label fields read
  // through here are edits too.
  if (auto* edit = Find<QPlainTextEdit>(window, name)) return edit->toPlainText();
  return Find<QLineEdit>(window, name)->text();
}

// Results are visible exactly when the group and its fields are, and
// hidden results are blanked.
void VerifyResultsHidden(QWidget* window) {
  QVERIFY(!W(window, "IDC_RESULTS_GROUP")->isVisible());
  for (const char* name : kResultFields) {
    QVERIFY2(!W(window, name)->isVisible(), name);
    // A hidden field holds one blank, not an empty text, so isEmpty() would be the wrong test.
    QCOMPARE(Text(window, name), QStringLiteral(" "));
  }
}

// What the platform holds for the control, "\r\n" kept.
QString Held(QWidget* window, const char* name) {
  // Latin-1 turns each byte into one character, which is enough for the plain ASCII report texts
  // compared through this helper.
  return QString::fromLatin1(platform::testing::WindowText(W(window, name)));
}

// Turns an expected report text into the form the widget returns, for comparing with Text() and
// not with Held().
QString Shown(const char* text) { return QString::fromLatin1(text).replace("\r\n", "\n"); }

// Q 10, fn 10 Hz, f 5 Hz, 1 N, 1 kg, typed in and calculated.
void CalculateFirstAppliedForceExample(QWidget* window) {
  // The excitation has to come first, because the input fields are hidden until one is chosen. The
  // setup selects the first units, N and kg, and they are left so.
  ClickEntry(List(window, "IDC_EXCITATION_LIST"), 0);
  TypeInto(W(window, "IDC_Q"), "10");
  TypeInto(W(window, "IDC_NATURAL_FREQUENCY"), "10");
  TypeInto(W(window, "IDC_EXCITATION_FREQUENCY"), "5");
  TypeInto(W(window, "IDC_AMPLITUDE"), "1");
  TypeInto(W(window, "IDC_MASS"), "1");
  ClickButton(window, "IDC_CALCULATE");
}

QStringList TabCycle(QWidget* start, int steps, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QStringList names;
  start->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < steps; ++i) {
    // Each key goes to the widget that has the focus now, so the walk follows the form's own
    // order. The start is not recorded until the walk comes back to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    names << QApplication::focusWidget()->objectName();
  }
  return names;
}

// What a user does to a list box, the list having the focus for a key.
enum class Gesture {
  RightClick,   // on the entry the data give
  MiddleClick,  // on the entry the data give
  ClickBelow,   // with the left button, on the empty area below the entries
  Key,          // the key the data give, with its modifiers
  Type,         // the text the data give
};

// The worked example's texts, typed into the fields the form shows.
void TypeExample(QWidget* window) {
  for (const char* name : {"IDC_Q", "IDC_NATURAL_FREQUENCY", "IDC_EXCITATION_FREQUENCY", "IDC_AMPLITUDE", "IDC_MASS"}) {
    // The name is compared as a std::string because == on two char pointers would compare
    // addresses. Q becomes 10 and the rest 5, and the mass is passed over when base excitation
    // hides it.
    if (W(window, name)->isVisible()) TypeInto(W(window, name), name == std::string("IDC_Q") ? "10" : "5");
  }
}

// The form shows the setup of the excitation selected, and "Calculate"
// answers for the excitation and units the lists show selected.
void VerifySetupFollowsSelections(QWidget* window) {
  const int excitation = SelectedRow(List(window, "IDC_EXCITATION_LIST"));
  // With nothing selected there is no setup to compare, and pressing "Calculate" would only open
  // an error box, so the helper stops after checking that the inputs are hidden.
  if (excitation < 0) {
    for (const char* name : kInputControls) QVERIFY2(!W(window, name)->isVisible(), name);
    return;
  }
  QCOMPARE(Text(window, "IDC_FREQUENCY_LABEL"), excitation == 0 ? QStringLiteral("Forcing Frequency (Hz)")
                                                                : QStringLiteral("Base Excitation Frequency (Hz)"));
  // Two force units for an applied force, four acceleration units for a base excitation.
  QCOMPARE(List(window, "IDC_AMPLITUDE_UNITS")->count(), excitation == 0 ? 2 : 4);
  QCOMPARE(W(window, "IDC_MASS")->isVisible(), excitation == 0);

  // Rebuilds the request from what the widgets show and calculates it without the form. If the
  // form worked with an outdated excitation or unit, its reports would differ from these. The mass
  // unit may be -1 when its list has not been filled.
  calc::ResponseRequest request{calc::ExcitationFromIndex(excitation),
                                Text(window, "IDC_Q").toStdString(),
                                Text(window, "IDC_NATURAL_FREQUENCY").toStdString(),
                                Text(window, "IDC_EXCITATION_FREQUENCY").toStdString(),
                                Text(window, "IDC_AMPLITUDE").toStdString(),
                                Text(window, "IDC_MASS").toStdString(),
                                SelectedRow(List(window, "IDC_AMPLITUDE_UNITS")),
                                SelectedRow(List(window, "IDC_MASS_UNITS"))};
  const calc::CalculationOutcome expected = calc::CalculateResponse(request);
  // Ends the helper when the shown inputs do not calculate, so the caller must have typed usable
  // values before.
  QVERIFY(expected.succeeded);
  ClickButton(window, "IDC_CALCULATE");
  QCOMPARE(Held(window, "IDC_PHASE_RESULT"), QString::fromStdString(expected.report.phaseText));
  QCOMPARE(Held(window, "IDC_RESPONSE_RESULT"), QString::fromStdString(expected.report.responseText));
  QCOMPARE(Held(window, "IDC_MAGNITUDE_RESULT"), QString::fromStdString(expected.report.magnitudeText));
  // The force ratio field is the one whose visibility depends on the calculation itself, so it is
  // compared with the report's flag.
  QCOMPARE(W(window, "IDC_FORCE_RATIO_RESULT")->isVisible(), expected.report.hasForceRatio);
}

}  // namespace

// Needed for these enums to travel through addColumn and QFETCH. The macro specialises a Qt
// template, so it cannot stand inside the unnamed namespace.
Q_DECLARE_METATYPE(FormState)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Gesture)

// The modal windows the form opens, and how.
enum class Modal {
  About,           // the window menu's entry
  CalculateError,  // the space bar on "Calculate" with nothing typed
  MessageBox,      // one the program opens
  ContactWindow,   // the space bar on "Visit Web Site"
};
Q_DECLARE_METATYPE(Modal)

void ResponseFormTest::initialState() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    QCOMPARE(window->windowTitle(), QStringLiteral("Resonax    ver 1.1      by Quenbrook"));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const QList<QSize> iconSizes = window->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(32, 32)) && iconSizes.contains(QSize(16, 16)));
    // Focus arrives only once the window is active, which may take a few turns of the event loop,
    // so this check waits.
    QTRY_VERIFY(QApplication::focusWidget() == W(window, "IDCANCEL"));

    for (const char* name : {"IDCANCEL", "IDC_CALCULATE", "IDC_VISIT_WEB_SITE"}) {
      auto* button = Find<QPushButton>(window, name);
      QVERIFY2(button->isVisible() && button->isEnabled(), name);
      // With a default button, Qt would turn Enter in an input field into a press of that button.
      // The form must end with IDOK instead, as endingTheForm expects.
      QVERIFY2(!button->isDefault() && !button->autoDefault(), name);
    }
    QCOMPARE(Find<QPushButton>(window, "IDCANCEL")->text(), QStringLiteral("Exit"));
    int visibleStatics = 0;
    // Several controls share the name IDC_STATIC, so they are gathered as a list and only the
    // visible ones are counted.
    for (QWidget* child : window->findChildren<QWidget*>(QStringLiteral("IDC_STATIC"))) {
      visibleStatics += child->isVisible() ? 1 : 0;
    }
    QCOMPARE(visibleStatics, 3);  // the "Select Excitation" group, the description and its frame

    QListWidget* excitations = List(window, "IDC_EXCITATION_LIST");
    QVERIFY(excitations->isVisible());
    QCOMPARE(Entries(excitations), (QStringList{"Applied Force", "Base Excitation"}));
    QCOMPARE(SelectedRow(excitations), -1);

    for (const char* name : kInputControls) QVERIFY2(!W(window, name)->isVisible(), name);
    for (const char* name : {"IDC_FREQUENCY_LABEL", "IDC_EXCITATION_FREQUENCY", "IDC_NATURAL_FREQUENCY", "IDC_Q",
                             "IDC_AMPLITUDE_LABEL", "IDC_AMPLITUDE", "IDC_MASS"}) {
      // Texts can be read from hidden fields. The two label fields are empty as well, since their
      // wording depends on the excitation.
      QVERIFY2(Text(window, name).isEmpty(), name);
    }
    QCOMPARE(List(window, "IDC_AMPLITUDE_UNITS")->count(), 0);
    QCOMPARE(List(window, "IDC_MASS_UNITS")->count(), 0);
    VerifyResultsHidden(window);
  });
}

void ResponseFormTest::tabOrder_data() {
  QTest::addColumn<FormState>("state");
  QTest::addColumn<QStringList>("order");
  // The orders are listed from the stop after "Exit", where the walk starts, and end with "Exit"
  // itself.
  QTest::newRow("initial") << FormState::Initial
                           << QStringList{"IDC_EXCITATION_LIST", "IDC_CALCULATE", "IDC_VISIT_WEB_SITE", "IDCANCEL"};
  // Thirteen stops. The frequency and amplitude labels take the focus like fields, while the
  // labels for natural frequency, Q and mass do not. "Calculate" comes between Q and the
  // amplitude.
  QTest::newRow("applied force") << FormState::AppliedForceChosen
                                 << QStringList{"IDC_EXCITATION_LIST",
                                                "IDC_FREQUENCY_LABEL",
                                                "IDC_EXCITATION_FREQUENCY",
                                                "IDC_NATURAL_FREQUENCY",
                                                "IDC_Q",
                                                "IDC_CALCULATE",
                                                "IDC_AMPLITUDE",
                                                "IDC_AMPLITUDE_LABEL",
                                                "IDC_AMPLITUDE_UNITS",
                                                "IDC_MASS",
                                                "IDC_MASS_UNITS",
                                                "IDC_VISIT_WEB_SITE",
                                                "IDCANCEL"};
  // The same thirteen plus four result fields. Three of them come before the mass, but the force
  // ratio comes only after "Visit Web Site".
  QTest::newRow("results") << FormState::WithResults
                           << QStringList{"IDC_EXCITATION_LIST",
                                          "IDC_FREQUENCY_LABEL",
                                          "IDC_EXCITATION_FREQUENCY",
                                          "IDC_NATURAL_FREQUENCY",
                                          "IDC_Q",
                                          "IDC_CALCULATE",
                                          "IDC_AMPLITUDE",
                                          "IDC_AMPLITUDE_LABEL",
                                          "IDC_AMPLITUDE_UNITS",
                                          "IDC_PHASE_RESULT",
                                          "IDC_RESPONSE_RESULT",
                                          "IDC_MAGNITUDE_RESULT",
                                          "IDC_MASS",
                                          "IDC_MASS_UNITS",
                                          "IDC_VISIT_WEB_SITE",
                                          "IDC_FORCE_RATIO_RESULT",
                                          "IDCANCEL"};
}

void ResponseFormTest::tabOrder() {
  QFETCH(FormState, state);
  QFETCH(QStringList, order);
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    if (state == FormState::AppliedForceChosen) ClickEntry(List(window, "IDC_EXCITATION_LIST"), 0);
    if (state == FormState::WithResults) CalculateFirstAppliedForceExample(window);
    // As many steps as there are stops bring the focus round to "Exit" again. A missing or an
    // extra stop would shift the names and fail the comparison.
    QCOMPARE(TabCycle(W(window, "IDCANCEL"), static_cast<int>(order.size())), order);
    // Reverses the order without its last entry and puts that one at the end again. For the
    // initial form, list, calculate, visit, exit becomes visit, calculate, list, exit.
    QStringList backwards(order.rbegin() + 1, order.rend());
    backwards << "IDCANCEL";
    QCOMPARE(TabCycle(W(window, "IDCANCEL"), static_cast<int>(order.size()), Qt::ShiftModifier), backwards);
  });
}

void ResponseFormTest::excitationSetup_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("frequencyLabel");
  QTest::addColumn<QString>("amplitudeLabel");
  QTest::addColumn<QStringList>("amplitudeUnits");
  QTest::addColumn<bool>("massShown");
  QTest::newRow("applied force") << 0 << "Forcing Frequency (Hz)"
                                 << "Applied Force" << QStringList{"N", "lbf"} << true;
  QTest::newRow("base excitation") << 1 << "Base Excitation Frequency (Hz)"
                                   << "Base Acceleration" << QStringList{"G", "m/sec^2", "ft/sec^2", "in/sec^2"}
                                   << false;
}

void ResponseFormTest::excitationSetup() {
  QFETCH(int, row);
  QFETCH(QString, frequencyLabel);
  QFETCH(QString, amplitudeLabel);
  QFETCH(QStringList, amplitudeUnits);
  QFETCH(bool, massShown);
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    ClickEntry(List(window, "IDC_EXCITATION_LIST"), row);
    QCOMPARE(SelectedRow(List(window, "IDC_EXCITATION_LIST")), row);
    QCOMPARE(Text(window, "IDC_FREQUENCY_LABEL"), frequencyLabel);
    QCOMPARE(Text(window, "IDC_AMPLITUDE_LABEL"), amplitudeLabel);
    QCOMPARE(Entries(List(window, "IDC_AMPLITUDE_UNITS")), amplitudeUnits);
    // The setup selects the first unit by itself, so a calculation has a unit even if the user
    // never touches the list.
    QCOMPARE(SelectedRow(List(window, "IDC_AMPLITUDE_UNITS")), 0);
    for (const char* name : kInputControls) {
      // std::string on one side makes find compare the characters. Two char pointers would be
      // compared by address.
      const bool isMass =
          std::find(std::begin(kMassControls), std::end(kMassControls), std::string(name)) != std::end(kMassControls);
      QCOMPARE(W(window, name)->isVisible(), isMass ? massShown : true);
    }
    if (massShown) {
      QCOMPARE(Entries(List(window, "IDC_MASS_UNITS")), (QStringList{"kg", "lbm", "slugs"}));
      QCOMPARE(SelectedRow(List(window, "IDC_MASS_UNITS")), 0);
    } else {
      // On a form that has only seen base excitation the mass list has never been filled, so it is
      // empty and not merely hidden.
      QCOMPARE(List(window, "IDC_MASS_UNITS")->count(), 0);
    }
    VerifyResultsHidden(window);
  });
}

void ResponseFormTest::switchingKeepsTypedTexts() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    QListWidget* excitations = List(window, "IDC_EXCITATION_LIST");
    ClickEntry(excitations, 0);
    // "4 kg?" is not a number, which shows that typed text is kept as it is and not checked or
    // tidied when the excitation changes.
    const std::pair<const char*, const char*> typed[] = {{"IDC_Q", "7"},
                                                         {"IDC_NATURAL_FREQUENCY", "12.5"},
                                                         {"IDC_EXCITATION_FREQUENCY", "3"},
                                                         {"IDC_AMPLITUDE", "2e1"},
                                                         {"IDC_MASS", "4 kg?"}};
    for (const auto& [name, text] : typed) TypeInto(W(window, name), text);
    // Both unit lists are moved off their first row, so that a reset to 0 can be told from a list
    // left alone.
    ClickEntry(List(window, "IDC_AMPLITUDE_UNITS"), 1);
    ClickEntry(List(window, "IDC_MASS_UNITS"), 2);

    ClickEntry(excitations, 1);
    for (const auto& [name, text] : typed) QCOMPARE(Text(window, name), QString::fromLatin1(text));
    // Base excitation refills this list with its own units and selects the first, so the earlier
    // row 1 is gone.
    QCOMPARE(SelectedRow(List(window, "IDC_AMPLITUDE_UNITS")), 0);
    QCOMPARE(SelectedRow(List(window, "IDC_MASS_UNITS")), 2);  // hidden, left as it was
    QVERIFY(!W(window, "IDC_MASS")->isVisible());

    ClickEntry(excitations, 0);
    for (const auto& [name, text] : typed) QCOMPARE(Text(window, name), QString::fromLatin1(text));
    QVERIFY(W(window, "IDC_MASS")->isVisible());
    // Going back to applied force sets the mass units up anew: row 2, which survived while hidden,
    // becomes row 0.
    QCOMPARE(SelectedRow(List(window, "IDC_MASS_UNITS")), 0);
    QCOMPARE(SelectedRow(List(window, "IDC_AMPLITUDE_UNITS")), 0);
  });
}

void ResponseFormTest::sameEntryAgainRedoesSetup() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    CalculateFirstAppliedForceExample(window);
    ClickEntry(List(window, "IDC_AMPLITUDE_UNITS"), 1);
    ClickEntry(List(window, "IDC_MASS_UNITS"), 1);
    // Choosing other units has hidden the first results, so they are calculated again. Otherwise
    // the check after the next click could not show that it hides them.
    ClickButton(window, "IDC_CALCULATE");
    QVERIFY(W(window, "IDC_RESULTS_GROUP")->isVisible());

    // A click on the selected entry still notifies, and the form answers with a full setup: units
    // back to the first row and results hidden, but typed texts kept.
    ClickEntry(List(window, "IDC_EXCITATION_LIST"), 0);
    QCOMPARE(SelectedRow(List(window, "IDC_AMPLITUDE_UNITS")), 0);
    QCOMPARE(SelectedRow(List(window, "IDC_MASS_UNITS")), 0);
    VerifyResultsHidden(window);
    QCOMPARE(Text(window, "IDC_Q"), QStringLiteral("10"));
    QCOMPARE(Text(window, "IDC_MASS"), QStringLiteral("1"));
  });
}

void ResponseFormTest::changesHideResults_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<Change>("how");
  for (const char* name : {"IDC_Q", "IDC_NATURAL_FREQUENCY", "IDC_EXCITATION_FREQUENCY", "IDC_AMPLITUDE", "IDC_MASS"}) {
    QTest::newRow(name) << name << Change::TypeOneCharacter;
  }
  QTest::newRow("amplitude unit by mouse") << "IDC_AMPLITUDE_UNITS" << Change::ClickAnotherEntry;
  QTest::newRow("mass unit by mouse") << "IDC_MASS_UNITS" << Change::ClickAnotherEntry;
  QTest::newRow("mass unit by keyboard") << "IDC_MASS_UNITS" << Change::ArrowDown;
  // The row stays the same, yet the click notifies and the results are expected to go.
  QTest::newRow("amplitude unit, same entry") << "IDC_AMPLITUDE_UNITS" << Change::ClickTheSelectedEntry;
}

void ResponseFormTest::changesHideResults() {
  QFETCH(QString, control);
  QFETCH(Change, how);
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    CalculateFirstAppliedForceExample(window);
    // All four fields show because the example is an applied force, the case that has a force
    // ratio.
    for (const char* name : kResultFields) QVERIFY(W(window, name)->isVisible());
    QWidget* target = W(window, control.toLatin1().constData());
    switch (how) {
      case Change::TypeOneCharacter:
        // The key is sent straight to the field, and a single digit is enough of a change to make
        // the results out of date.
        QTest::keyClick(target, Qt::Key_0);
        break;
      case Change::ClickAnotherEntry:
        // The cast gives null for anything but a list, so the rows that use this change, and the
        // one that clicks the same entry, must name a unit list.
        ClickEntry(qobject_cast<QListWidget*>(target), 1);
        break;
      case Change::ArrowDown:
        target->setFocus(Qt::TabFocusReason);
        // The example leaves row 0 selected, so Down moves to row 1 and notifies.
        QTest::keyClick(target, Qt::Key_Down);
        break;
      case Change::ClickTheSelectedEntry:
        ClickEntry(qobject_cast<QListWidget*>(target), 0);
        break;
    }
    VerifyResultsHidden(window);
  });
}

void ResponseFormTest::listGesturesKeepOneSelection_data() {
  QTest::addColumn<QString>("list");
  QTest::addColumn<int>("start");  // the row clicked before a calculation; -1: the untouched form
  QTest::addColumn<Gesture>("gesture");
  QTest::addColumn<int>("entry");  // for a click on an entry
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("expected");
  // Whether the form should hear of the gesture. The expected row alone cannot tell, because a
  // click below the entries notifies even when the last entry is already selected.
  QTest::addColumn<bool>("notifies");
  struct Case {
    const char* name;
    const char* list;
    int start;
    Gesture gesture;
    int entry;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int expected;
    bool notifies;
  };
  // Rows without a key carry Qt::Key_unknown and no modifiers, and the entry number matters only
  // for right and middle clicks. The test does not read the others.
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  // Right click, middle click and Ctrl+Space change nothing. A left click below the entries takes
  // the last one. From no selection, Up, Home and PgUp go to row 0, while Down goes to row 1, as
  // if row 0 had been current. A letter finds an entry by its first character in either case, so
  // "l" picks "lbf". Down on the last entry stays silent, unlike a click below it.
  const Case cases[] = {
      {"empty: right-click", "IDC_EXCITATION_LIST", -1, Gesture::RightClick, 1, Qt::Key_unknown, none, "", -1, false},
      {"empty: middle-click", "IDC_EXCITATION_LIST", -1, Gesture::MiddleClick, 0, Qt::Key_unknown, none, "", -1, false},
      {"empty: Ctrl+Space", "IDC_EXCITATION_LIST", -1, Gesture::Key, 0, Qt::Key_Space, Qt::ControlModifier, "", -1,
       false},
      {"empty: click below", "IDC_EXCITATION_LIST", -1, Gesture::ClickBelow, 0, Qt::Key_unknown, none, "", 1, true},
      {"empty: Home", "IDC_EXCITATION_LIST", -1, Gesture::Key, 0, Qt::Key_Home, none, "", 0, true},
      {"empty: Up", "IDC_EXCITATION_LIST", -1, Gesture::Key, 0, Qt::Key_Up, none, "", 0, true},
      {"empty: Down", "IDC_EXCITATION_LIST", -1, Gesture::Key, 0, Qt::Key_Down, none, "", 1, true},
      {"empty: End", "IDC_EXCITATION_LIST", -1, Gesture::Key, 0, Qt::Key_End, none, "", 1, true},
      {"empty: PgUp", "IDC_EXCITATION_LIST", -1, Gesture::Key, 0, Qt::Key_PageUp, none, "", 0, true},
      {"empty: PgDn", "IDC_EXCITATION_LIST", -1, Gesture::Key, 0, Qt::Key_PageDown, none, "", 1, true},
      {"empty: b", "IDC_EXCITATION_LIST", -1, Gesture::Type, 0, Qt::Key_unknown, none, "b", 1, true},
      {"empty: A", "IDC_EXCITATION_LIST", -1, Gesture::Type, 0, Qt::Key_unknown, none, "A", 0, true},
      {"excitation: right-click", "IDC_EXCITATION_LIST", 0, Gesture::RightClick, 1, Qt::Key_unknown, none, "", 0,
       false},
      {"excitation: middle-click", "IDC_EXCITATION_LIST", 0, Gesture::MiddleClick, 1, Qt::Key_unknown, none, "", 0,
       false},
      {"excitation: Ctrl+Space", "IDC_EXCITATION_LIST", 0, Gesture::Key, 0, Qt::Key_Space, Qt::ControlModifier, "", 0,
       false},
      {"excitation: click below", "IDC_EXCITATION_LIST", 0, Gesture::ClickBelow, 0, Qt::Key_unknown, none, "", 1, true},
      {"excitation: click below the selected last", "IDC_EXCITATION_LIST", 1, Gesture::ClickBelow, 0, Qt::Key_unknown,
       none, "", 1, true},
      {"excitation: End", "IDC_EXCITATION_LIST", 0, Gesture::Key, 0, Qt::Key_End, none, "", 1, true},
      {"excitation: PgDn", "IDC_EXCITATION_LIST", 0, Gesture::Key, 0, Qt::Key_PageDown, none, "", 1, true},
      {"excitation: b", "IDC_EXCITATION_LIST", 0, Gesture::Type, 0, Qt::Key_unknown, none, "b", 1, true},
      {"excitation: Home", "IDC_EXCITATION_LIST", 1, Gesture::Key, 0, Qt::Key_Home, none, "", 0, true},
      {"excitation: Up", "IDC_EXCITATION_LIST", 1, Gesture::Key, 0, Qt::Key_Up, none, "", 0, true},
      {"excitation: PgUp", "IDC_EXCITATION_LIST", 1, Gesture::Key, 0, Qt::Key_PageUp, none, "", 0, true},
      {"excitation: a", "IDC_EXCITATION_LIST", 1, Gesture::Type, 0, Qt::Key_unknown, none, "a", 0, true},
      {"excitation: Down on the last", "IDC_EXCITATION_LIST", 1, Gesture::Key, 0, Qt::Key_Down, none, "", 1, false},
      {"force unit: right-click", "IDC_AMPLITUDE_UNITS", 0, Gesture::RightClick, 1, Qt::Key_unknown, none, "", 0,
       false},
      {"force unit: middle-click", "IDC_AMPLITUDE_UNITS", 0, Gesture::MiddleClick, 1, Qt::Key_unknown, none, "", 0,
       false},
      {"force unit: Ctrl+Space", "IDC_AMPLITUDE_UNITS", 0, Gesture::Key, 0, Qt::Key_Space, Qt::ControlModifier, "", 0,
       false},
      {"force unit: click below", "IDC_AMPLITUDE_UNITS", 0, Gesture::ClickBelow, 0, Qt::Key_unknown, none, "", 1, true},
      {"force unit: End", "IDC_AMPLITUDE_UNITS", 0, Gesture::Key, 0, Qt::Key_End, none, "", 1, true},
      {"force unit: l", "IDC_AMPLITUDE_UNITS", 0, Gesture::Type, 0, Qt::Key_unknown, none, "l", 1, true},
      {"force unit: Home", "IDC_AMPLITUDE_UNITS", 1, Gesture::Key, 0, Qt::Key_Home, none, "", 0, true},
      {"force unit: Up", "IDC_AMPLITUDE_UNITS", 1, Gesture::Key, 0, Qt::Key_Up, none, "", 0, true},
      {"mass unit: right-click", "IDC_MASS_UNITS", 0, Gesture::RightClick, 2, Qt::Key_unknown, none, "", 0, false},
      {"mass unit: Ctrl+Space", "IDC_MASS_UNITS", 2, Gesture::Key, 0, Qt::Key_Space, Qt::ControlModifier, "", 2, false},
      {"mass unit: click below", "IDC_MASS_UNITS", 0, Gesture::ClickBelow, 0, Qt::Key_unknown, none, "", 2, true},
      {"mass unit: s", "IDC_MASS_UNITS", 0, Gesture::Type, 0, Qt::Key_unknown, none, "s", 2, true},
      {"mass unit: PgDn", "IDC_MASS_UNITS", 0, Gesture::Key, 0, Qt::Key_PageDown, none, "", 2, true},
      {"mass unit: Down", "IDC_MASS_UNITS", 0, Gesture::Key, 0, Qt::Key_Down, none, "", 1, true},
      {"mass unit: Up", "IDC_MASS_UNITS", 2, Gesture::Key, 0, Qt::Key_Up, none, "", 1, true},
      {"mass unit: PgUp", "IDC_MASS_UNITS", 2, Gesture::Key, 0, Qt::Key_PageUp, none, "", 0, true},
      {"mass unit: k", "IDC_MASS_UNITS", 2, Gesture::Type, 0, Qt::Key_unknown, none, "k", 0, true},
  };
  for (const Case& c : cases) {
    // Values are matched to columns by position, so this order must be that of the addColumn calls
    // above.
    QTest::newRow(c.name) << c.list << c.start << c.gesture << c.entry << c.key << c.modifiers << c.text << c.expected
                          << c.notifies;
  }
}

void ResponseFormTest::listGesturesKeepOneSelection() {
  QFETCH(QString, list);
  QFETCH(int, start);
  QFETCH(Gesture, gesture);
  QFETCH(int, entry);
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);
  QFETCH(int, expected);
  QFETCH(bool, notifies);
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    QListWidget* target = List(window, list.toLatin1().constData());
    const bool onExcitations = list == QStringLiteral("IDC_EXCITATION_LIST");
    if (start >= 0) {
      // A unit list is filled only by choosing an excitation, so for the unit lists applied force
      // is chosen first and the start row is clicked afterwards.
      ClickEntry(List(window, "IDC_EXCITATION_LIST"), onExcitations ? start : 0);
      if (!onExcitations) ClickEntry(target, start);
      TypeExample(window);
      ClickButton(window, "IDC_CALCULATE");
      // Results must be on show before the gesture, or the check after it could not tell hiding
      // them from never having had any.
      QVERIFY(W(window, "IDC_RESULTS_GROUP")->isVisible());
    }
    QCOMPARE(SelectedRow(target), start);

    switch (gesture) {
      case Gesture::RightClick:
      case Gesture::MiddleClick:
        // The click goes to the viewport because visualItemRect gives its coordinates, not those
        // of the list with its frame.
        QTest::mouseClick(target->viewport(), gesture == Gesture::RightClick ? Qt::RightButton : Qt::MiddleButton,
                          Qt::NoModifier, target->visualItemRect(target->item(entry)).center());
        break;
      case Gesture::ClickBelow: {
        const QRect last = target->visualItemRect(target->item(target->count() - 1));
        // Two pixels under the last entry. The next check makes sure that this point is still
        // inside the list, so that the click really lands on its empty area.
        const QPoint below(last.center().x(), last.bottom() + 2);
        QVERIFY(target->viewport()->rect().contains(below));
        QTest::mouseClick(target->viewport(), Qt::LeftButton, Qt::NoModifier, below);
        break;
      }
      case Gesture::Key:
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, key, modifiers);
        break;
      case Gesture::Type:
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(target, text);
        break;
    }

    QCOMPARE(SelectedRow(target), expected);
    // A gesture that notifies must hide the results and one that does not must leave them. From
    // the untouched form a silent gesture has no results to look at, so neither check runs.
    if (notifies) {
      VerifyResultsHidden(window);
    } else if (start >= 0) {
      QVERIFY(W(window, "IDC_RESULTS_GROUP")->isVisible());  // nothing changed
    }
    // On a form untouched until now the fields are empty. If the gesture chose an excitation, they
    // are filled here, because the next check presses "Calculate".
    if (SelectedRow(List(window, "IDC_EXCITATION_LIST")) >= 0 && start < 0) TypeExample(window);
    VerifySetupFollowsSelections(window);
  });
}

void ResponseFormTest::calculateWorkedExamples_data() {
  QTest::addColumn<int>("excitation");
  QTest::addColumn<QStringList>("typed");  // Q, fn, f, amplitude, mass
  QTest::addColumn<int>("amplitudeUnit");
  QTest::addColumn<int>("massUnit");
  QTest::addColumn<QStringList>("results");  // phase, response, magnitude, force ratio or none, as set
  // The frequency ratio is 5/10 = 0.5, so 1 - 0.25 = 0.75 and 0.5/Q = 0.05. The magnitude is
  // 1/sqrt(0.75^2 + 0.05^2) = 1.33 and the phase atan(0.05/0.75) = 0.0666 rad. The stiffness is 1
  // kg * (2 pi 10)^2 = 3948 N/m, so 1 N moves the mass by 1.33/3948 m = 0.337 mm.
  QTest::newRow("applied force, N and kg")
      << 0 << QStringList{"10", "10", "5", "1", "1"} << 0 << 0
      << QStringList{"Phase Angle \r\n (Displacement lags Force)\r\n\r\n =    0.0666 rad \r\n =      3.81 deg",
                     "Response \r\n\r\n Displacement =\t     0.337 mm \r\n Velocity =\t    0.0106 m/sec \r\n "
                     "Acceleration =\t     0.333 m/sec^2",
                     "Transfer Magnitude kx/F \r\n\r\n =      1.33 ",
                     "Transmitted Force Ratio  Ft/F \r\n =       1.33 "};
  // Here the ratio is 25/20 = 1.25, above resonance, so 1 - 1.5625 is negative and the phase lies
  // past 90 degrees: pi - atan(0.25/0.5625) = 2.72 rad. Pound units bring inches and G in the
  // report. The force ratio is 1.62 * sqrt(1 + 0.25^2), which gives 1.67 before rounding of the
  // 1.62.
  QTest::newRow("applied force, lbf and lbm")
      << 0 << QStringList{"5", "20", "25", "10", "50"} << 1 << 1
      << QStringList{"Phase Angle \r\n (Displacement lags Force)\r\n\r\n =      2.72 rad \r\n =       156 deg",
                     "Response \r\n\r\n Displacement =\t   0.00794 inches \r\n Velocity =\t      1.25 in/sec "
                     "\r\n Acceleration =\t     0.508 G",
                     "Transfer Magnitude kx/F \r\n\r\n =      1.62 ",
                     "Transmitted Force Ratio  Ft/F \r\n =       1.67 "};
  // Base excitation has no mass, hence the empty text and the unit -1. At ratio 0.5 the phase is
  // atan(0.05/0.75) - atan(0.05) = 0.0666 - 0.0500 = 0.0166 rad. The velocity is 1.33 G, about 514
  // in/sec^2, divided by 2 pi 50, so 1.64 in/sec.
  QTest::newRow("base excitation, G")
      << 1 << QStringList{"10", "100", "50", "1", ""} << 0 << -1
      << QStringList{
             "Acceleration Phase Angle \r\n (Response lags Input)\r\n\r\n =    0.0166 rad \r\n =     "
             "0.952 deg",
             "Response \r\n\r\n Acceleration =\t      1.33 G \r\n Velocity =\t      1.64 in/sec \r\n "
             "Displacement =\t   0.00521 inches",
             "Acceleration Transmissibility \r\nMagnitude \r\n\r\n =      1.33 ", QString()};
  // At resonance the ratio is 1 and the transmissibility sqrt(1 + 0.1^2)/0.1 = 10.05, printed as
  // 10 with three digits. The acceleration uses the unrounded value: 9.81 * 10.05 = 98.6. The
  // phase is pi/2 - atan(0.1) = 1.47 rad.
  QTest::newRow("base excitation, m/sec^2")
      << 1 << QStringList{"10", "10", "10", "9.81", ""} << 1 << -1
      << QStringList{
             "Acceleration Phase Angle \r\n (Response lags Input)\r\n\r\n =      1.47 rad \r\n =      "
             "84.3 deg",
             "Response \r\n\r\n Acceleration =\t      98.6 m/sec^2 \r\n Velocity =\t      1.57 m/sec "
             "\r\n Displacement =\t        25 mm",
             "Acceleration Transmissibility \r\nMagnitude \r\n\r\n =        10 ", QString()};
}

void ResponseFormTest::calculateWorkedExamples() {
  QFETCH(int, excitation);
  QFETCH(QStringList, typed);
  QFETCH(int, amplitudeUnit);
  QFETCH(int, massUnit);
  QFETCH(QStringList, results);
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    ClickEntry(List(window, "IDC_EXCITATION_LIST"), excitation);
    // In the order of the first four typed texts. The fifth, the mass, is typed only for an
    // applied force, since its field is hidden otherwise.
    const char* fields[] = {"IDC_Q", "IDC_NATURAL_FREQUENCY", "IDC_EXCITATION_FREQUENCY", "IDC_AMPLITUDE"};
    for (int i = 0; i < 4; ++i) TypeInto(W(window, fields[i]), typed[i]);
    if (excitation == 0) TypeInto(W(window, "IDC_MASS"), typed[4]);
    // Row 0 is already selected by the setup, and -1 stands for no mass unit, so only higher rows
    // need a click.
    if (amplitudeUnit > 0) ClickEntry(List(window, "IDC_AMPLITUDE_UNITS"), amplitudeUnit);
    if (massUnit > 0) ClickEntry(List(window, "IDC_MASS_UNITS"), massUnit);
    // Set up although no box is expected: an error box would otherwise wait for a user, and the
    // count below turns it into a failure.
    MessageBoxCloser boxes;
    ClickButton(window, "IDC_CALCULATE");
    QCOMPARE(boxes.count, 0);

    QVERIFY(W(window, "IDC_RESULTS_GROUP")->isVisible());
    const char* const resultFields[] = {"IDC_PHASE_RESULT", "IDC_RESPONSE_RESULT", "IDC_MAGNITUDE_RESULT"};
    for (int i = 0; i < 3; ++i) {
      QVERIFY(W(window, resultFields[i])->isVisible());
      // Checked twice: the text the platform holds keeps "\r\n", while the widget shows the same
      // text with "\n".
      QCOMPARE(Held(window, resultFields[i]), results[i]);
      QCOMPARE(Text(window, resultFields[i]), QString(results[i]).replace("\r\n", "\n"));
    }
    // An empty text in the row means that there is no force ratio. The field is then hidden and
    // holds the single blank.
    const bool hasForceRatio = !results[3].isEmpty();
    QCOMPARE(W(window, "IDC_FORCE_RATIO_RESULT")->isVisible(), hasForceRatio);
    QCOMPARE(Held(window, "IDC_FORCE_RATIO_RESULT"), hasForceRatio ? results[3] : QStringLiteral(" "));

    // Pressed again with nothing changed, the same texts stay shown.
    ClickButton(window, "IDC_CALCULATE");
    QCOMPARE(Held(window, "IDC_PHASE_RESULT"), results[0]);
    QVERIFY(W(window, "IDC_PHASE_RESULT")->isVisible());
  });
}

void ResponseFormTest::failedValidationShowsOneMessage() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    ClickEntry(List(window, "IDC_EXCITATION_LIST"), 0);
    // Only the natural frequency of 0 breaks a rule, so the message can be traced to it alone.
    const std::pair<const char*, const char*> typed[] = {{"IDC_Q", "10"},
                                                         {"IDC_NATURAL_FREQUENCY", "0"},
                                                         {"IDC_EXCITATION_FREQUENCY", "5"},
                                                         {"IDC_AMPLITUDE", "1"},
                                                         {"IDC_MASS", "1"}};
    for (const auto& [name, text] : typed) TypeInto(W(window, name), text);
    // The second unit is chosen so that a setup run again after the error would show, because it
    // would put the selection back to row 0.
    ClickEntry(List(window, "IDC_AMPLITUDE_UNITS"), 1);
    MessageBoxCloser boxes;
    ClickButton(window, "IDC_CALCULATE");
    QCOMPARE(boxes.count, 1);
    QCOMPARE(boxes.text, QStringLiteral("Error:  natural frequency must be > 0."));
    QCOMPARE(boxes.title, QStringLiteral("Resonax"));
    QCOMPARE(boxes.icon, QMessageBox::NoIcon);
    QCOMPARE(boxes.buttons, 1);
    QVERIFY(boxes.hadOwner);

    VerifyResultsHidden(window);
    // An error must cost the user nothing: typed texts, unit and excitation are as before, and
    // only results are missing.
    for (const auto& [name, text] : typed) QCOMPARE(Text(window, name), QString::fromLatin1(text));
    QCOMPARE(SelectedRow(List(window, "IDC_AMPLITUDE_UNITS")), 1);
    QCOMPARE(SelectedRow(List(window, "IDC_EXCITATION_LIST")), 0);
    QVERIFY(window->isVisible());
  });
}

void ResponseFormTest::calculateBeforeAnyChoice() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    MessageBoxCloser boxes;
    ClickButton(window, "IDC_CALCULATE");
    QCOMPARE(boxes.count, 1);
    // Every field is empty here, yet one message appears. Q is the value it names, so the check of
    // Q ends the calculation before the others are reported.
    QCOMPARE(boxes.text, QStringLiteral("Error:  Q must be > 0.5"));
    for (const char* name : kInputControls) QVERIFY2(!W(window, name)->isVisible(), name);
    VerifyResultsHidden(window);
    QCOMPARE(SelectedRow(List(window, "IDC_EXCITATION_LIST")), -1);
  });
}

void ResponseFormTest::endingTheForm_data() {
  QTest::addColumn<QString>("focus");  // the control that has the focus, empty: none chosen
  QTest::addColumn<Ending>("ending");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<int>("expected");
  // Enter ends the form with IDOK from any of the edits and lists below. Only on "Exit" does it
  // give IDCANCEL, because there it presses the focused button.
  QTest::newRow("Enter in an input field") << "IDC_Q" << Ending::Key << Qt::Key_Return << IDOK;
  QTest::newRow("keypad Enter in an input field") << "IDC_MASS" << Ending::Key << Qt::Key_Enter << IDOK;
  QTest::newRow("Enter in a label field") << "IDC_FREQUENCY_LABEL" << Ending::Key << Qt::Key_Return << IDOK;
  QTest::newRow("Enter in a unit list") << "IDC_AMPLITUDE_UNITS" << Ending::Key << Qt::Key_Return << IDOK;
  QTest::newRow("Escape in an input field") << "IDC_Q" << Ending::Key << Qt::Key_Escape << IDCANCEL;
  QTest::newRow("Escape on Exit") << "IDCANCEL" << Ending::Key << Qt::Key_Escape << IDCANCEL;
  QTest::newRow("Enter on Exit") << "IDCANCEL" << Ending::Key << Qt::Key_Return << IDCANCEL;
  QTest::newRow("space on Exit") << "IDCANCEL" << Ending::Key << Qt::Key_Space << IDCANCEL;
  QTest::newRow("click on Exit") << "IDCANCEL" << Ending::Click << Qt::Key_unknown << IDCANCEL;
  // The empty name leaves the target null, since the close box needs no control with the focus.
  QTest::newRow("close box") << "" << Ending::CloseBox << Qt::Key_unknown << IDCANCEL;
}

void ResponseFormTest::endingTheForm() {
  QFETCH(QString, focus);
  QFETCH(Ending, ending);
  QFETCH(Qt::Key, key);
  QFETCH(int, expected);
  CResponseForm form;
  bool closedByTheKey = false;
  const INT_PTR result = RunModal(form, [&](QWidget* window) {
    // Makes the input fields, labels and unit lists visible, without which they could not take the
    // focus for the rows that name them.
    ClickEntry(List(window, "IDC_EXCITATION_LIST"), 0);
    QWidget* target = focus.isEmpty() ? nullptr : W(window, focus.toLatin1().constData());
    if (target != nullptr) target->setFocus(Qt::TabFocusReason);
    End(window, ending, key, target);
    // Noted inside the lambda, straight after the gesture. Other tests return from theirs with the
    // form open and the run still ends, so a returned run alone does not prove that the gesture
    // closed it.
    closedByTheKey = !window->isVisible();
  });
  QVERIFY(closedByTheKey);
  QCOMPARE(result, static_cast<INT_PTR>(expected));
}

void ResponseFormTest::enterAndSpaceOnCalculateCalculate_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::newRow("Enter") << Qt::Key_Return;
  QTest::newRow("space") << Qt::Key_Space;
}

void ResponseFormTest::enterAndSpaceOnCalculateCalculate() {
  QFETCH(Qt::Key, key);
  CResponseForm form;
  const INT_PTR result = RunModal(form, [&](QWidget* window) {
    CalculateFirstAppliedForceExample(window);
    // Backspace and 0 turn Q from "10" to "1" and back. The value is the old one, but the results
    // are hidden, so their return can only come from the key on "Calculate".
    QTest::keyClick(W(window, "IDC_Q"), Qt::Key_Backspace);  // hides the results again
    QTest::keyClick(W(window, "IDC_Q"), Qt::Key_0);
    VerifyResultsHidden(window);
    W(window, "IDC_CALCULATE")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(W(window, "IDC_CALCULATE"), key);
    // Enter presses "Calculate" here and must not end the form as it does in an input field.
    QVERIFY(window->isVisible());
    QVERIFY(W(window, "IDC_RESULTS_GROUP")->isVisible());
    QCOMPARE(Text(window, "IDC_MAGNITUDE_RESULT"), Shown("Transfer Magnitude kx/F \r\n\r\n =      1.33 "));
    // Ends the run by a known way, so that IDCANCEL after it also shows that no earlier key had
    // ended it with IDOK.
    QTest::keyClick(W(window, "IDC_CALCULATE"), Qt::Key_Escape);
  });
  QCOMPARE(result, static_cast<INT_PTR>(IDCANCEL));
}

void ResponseFormTest::enterInResultFieldIsTaken() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    CalculateFirstAppliedForceExample(window);
    QWidget* phase = W(window, "IDC_PHASE_RESULT");
    phase->setFocus(Qt::TabFocusReason);
    const QString before = Text(window, "IDC_PHASE_RESULT");
    // The multi-line field keeps Enter for itself, so the form stays open. Neither this key nor
    // the letter after it may alter the text or hide the results.
    QTest::keyClick(phase, Qt::Key_Return);
    QTest::keyClicks(phase, "x");
    QVERIFY(window->isVisible());
    QCOMPARE(Text(window, "IDC_PHASE_RESULT"), before);
    QVERIFY(phase->isVisible());
  });
}

void ResponseFormTest::focusComesBackAfterAModalWindow_data() {
  QTest::addColumn<Modal>("modal");
  QTest::addColumn<QString>("focus");
  // For the error and the contact window, the control with the focus is the button that opens
  // them. For the other two it is a field that has nothing to do with the window.
  QTest::newRow("About") << Modal::About << "IDC_AMPLITUDE";
  QTest::newRow("calculation error") << Modal::CalculateError << "IDC_CALCULATE";
  QTest::newRow("message box") << Modal::MessageBox << "IDC_MASS";
  QTest::newRow("contact window") << Modal::ContactWindow << "IDC_VISIT_WEB_SITE";
}

void ResponseFormTest::focusComesBackAfterAModalWindow() {
  QFETCH(Modal, modal);
  QFETCH(QString, focus);
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    ClickEntry(List(window, "IDC_EXCITATION_LIST"), 0);
    QWidget* control = W(window, focus.toLatin1().constData());
    control->setFocus(Qt::TabFocusReason);
    // Makes sure that the focus has really arrived. Otherwise the check at the end could not speak
    // of it coming back.
    QTRY_COMPARE(QApplication::focusWidget(), control);
    switch (modal) {
      case Modal::About: {
        // Ready before the command is sent, because SendMessage returns only after the About box
        // has closed.
        AboutBoxCloser closer(Qt::Key_Escape);
        form.SendMessage(WM_SYSCOMMAND, IDM_ABOUT, 0);
        QCOMPARE(closer.count, 1);
        break;
      }
      case Modal::CalculateError:
      case Modal::MessageBox: {
        MessageBoxCloser boxes;
        if (modal == Modal::MessageBox) {
          AfxMessageBox("Note", MB_OK, 0);
        } else {
          // An excitation is chosen but nothing is typed, so the space bar on "Calculate" leads to
          // the error box.
          QTest::keyClick(control, Qt::Key_Space);
        }
        QCOMPARE(boxes.count, 1);
        break;
      }
      case Modal::ContactWindow: {
        bool driven = false;
        // Must exist before the key is sent: the contact window runs modally inside that call, and
        // the driver acts on it from there.
        const ModalDriver driver([&](QWidget* contact) {
          driven = true;
          // Waits until the focus is inside the contact window. Sent earlier, Escape could reach
          // the form and end it.
          QTRY_VERIFY(QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == contact);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QTest::keyClick(control, Qt::Key_Space);
        // Fails if no window opened. Without the flag, a key that did nothing would leave the
        // focus in place and pass.
        QVERIFY(driven);
        break;
      }
    }
    // The form must become active again before the focus can return to its control, and both may
    // take a few turns of the event loop.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QTRY_COMPARE(QApplication::focusWidget(), control);
  });
}

RESONAX_TEST_MAIN(ResponseFormTest)

#include "response_form_test.moc"
