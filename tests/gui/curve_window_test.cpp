// SPDX-License-Identifier: GPL-3.0-or-later
// The response-curve window of the window menu: one at most, owned by the
// form; it follows "Calculate", greys on a change of the inputs, shows the
// form's numbers at the calculated point, saves figures and the points, reads
// off points under the pointer and by the arrow keys, and goes with the form.
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/catalogue.h"
#include "calc/number_format.h"
#include "calc/validation.h"
#include "form/response_form.h"
#include "platform/testing.h"
#include "res/resource.h"
#include "sweep/form_curve.h"
#include "sweep/sweep_csv.h"
#include "tests/support/harness.h"
#include "tests/support/popup_driver.h"
#include "tests/support/run_process.h"
#include "tests/support/suite_main.h"

// Runs the form in its modal loop and, from a script inside that loop, types inputs, presses
// Calculate and reads the curve window's widgets by object name. One Inputs value feeds both
// sides: Enter types it into the form, and RequestOf hands the same texts to the calculation core
// for the expected values. Saved files are read back after RunModal has returned. The window has
// to be opened by the menu or its command before ShownCurveWindow can find it. A check that fails
// inside a script or helper leaves only that function, so the code after it still runs.
class CurveWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void menuEntryOpensOneWindow();
  void followsCalculateAndGreysOnAChange();
  // Qt Test calls the slot with the _data suffix first and then runs the test of the same name
  // once for each row it added, so the two names must stay in step.
  void calculatedPointHasTheFormsNumbers_data();
  void calculatedPointHasTheFormsNumbers();
  void savedCsvRowsAreThoseOfTheSweep_data();
  void savedCsvRowsAreThoseOfTheSweep();
  void savedFiguresHaveTheWindowsSize_data();
  void savedFiguresHaveTheWindowsSize();
  void pointerAndArrowKeysReadOffPoints();
  void closingTheFormClosesTheWindow();
};

using namespace gui_test;

namespace {

// What the user types and picks, and the same as resonax-calc options.
struct Inputs {
  int excitation;  // the list's row
  QString q, fn, f, amplitude, mass;
  // Rows in the unit lists. Row 0 stands when an initializer leaves them out, as kWorkedExample
  // does.
  int amplitudeUnit = 0, massUnit = 0;
};

// A unit option's value: the unit's name in its list.
std::string UnitName(std::span<const calc::UnitEntry> list, int index) {
  return calc::UnitSymbol(calc::UnitAt(list, index).unit);
}

// Fills the form without pressing Calculate. The mass and its unit are entered for excitation 0
// only; kBaseExample leaves its mass text empty.
void Enter(QWidget* form, const Inputs& inputs) {
  ClickEntry(Find<QListWidget>(form, "IDC_EXCITATION_LIST"), inputs.excitation);
  TypeInto(Find<QWidget>(form, "IDC_Q"), inputs.q);
  TypeInto(Find<QWidget>(form, "IDC_NATURAL_FREQUENCY"), inputs.fn);
  TypeInto(Find<QWidget>(form, "IDC_EXCITATION_FREQUENCY"), inputs.f);
  TypeInto(Find<QWidget>(form, "IDC_AMPLITUDE"), inputs.amplitude);
  ClickEntry(Find<QListWidget>(form, "IDC_AMPLITUDE_UNITS"), inputs.amplitudeUnit);
  if (inputs.excitation == 0) {
    TypeInto(Find<QWidget>(form, "IDC_MASS"), inputs.mass);
    ClickEntry(Find<QListWidget>(form, "IDC_MASS_UNITS"), inputs.massUnit);
  }
}

void Calculate(QWidget* form, const Inputs& inputs) {
  Enter(form, inputs);
  ClickButton(form, "IDC_CALCULATE");
}

// Copies the texts unparsed, so the core reads "3.3e3" or "0.8" itself, just as typed into the
// form. List rows are passed on as unit indexes.
calc::ResponseRequest RequestOf(const Inputs& inputs) {
  calc::ResponseRequest request;
  request.excitation = calc::ExcitationFromIndex(inputs.excitation);
  request.qText = inputs.q.toStdString();
  request.naturalFrequencyText = inputs.fn.toStdString();
  request.excitationFrequencyText = inputs.f.toStdString();
  request.amplitudeText = inputs.amplitude.toStdString();
  request.massText = inputs.mass.toStdString();
  request.amplitudeUnit = inputs.amplitudeUnit;
  request.massUnit = inputs.massUnit;
  return request;
}

// With Q = 10 and f/fn = 5/10 = 0.5 the magnitude is 1/sqrt(0.75^2 + 0.05^2) = 1.33038 and the
// phase atan(0.05/0.75) = 3.814 degrees, the numbers the tests below expect in the window.
const Inputs kWorkedExample{0, "10", "10", "5", "1", "1"};
const Inputs kBaseExample{1, "25", "100", "130", "2", "", 1};

// Hidden windows are listed too, since topLevelWidgets() does not look at visibility. An empty
// list therefore means that no such window exists, not merely that none is shown.
QList<QWidget*> CurveWindows() {
  QList<QWidget*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == "ResponseCurveWindow") windows << widget;
  return windows;
}

// The one curve window, once it is shown.
QWidget* ShownCurveWindow() {
  const QList<QWidget*> windows = CurveWindows();
  // Null when there is no window, when there is more than one, or when the one is hidden, so a
  // non-null result also proves that it is the only one.
  return windows.size() == 1 && windows.front()->isVisible() ? windows.front() : nullptr;
}

// "Response &Curve..." from the window menu: its letter is also that of
// "&Close", which comes first.
void ChooseCurveEntry() {
  // The driver has to exist before Alt+Space is sent, because it answers the menu which that key
  // opens. The first C lands on Close, the second moves on to the curve entry, and Return picks
  // it.
  PopupMenuDriver menus({Qt::Key_C, Qt::Key_C, Qt::Key_Return});
  // The key is sent to the focus widget, which can still be null while the window is being
  // activated, hence the wait.
  QTRY_VERIFY(QApplication::focusWidget() != nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier);
  QCOMPARE(menus.count, 1);
  QVERIFY(menus.entries.endsWith("Response &Curve..."));
}

// isVisible() is also false when the window around the label is hidden, so an empty result means
// "no message" only while the curve window is shown. The tests get the window from
// ShownCurveWindow first.
QString MessageOf(QWidget* window) {
  auto* message = Find<QLabel>(window, "CurveMessage");
  return message->isVisible() ? message->text() : QString();
}

// Saves through the file dialog, typing the path as a user would.
void SaveAs(QWidget* window, const QString& path) {
  bool saved = false;
  QTimer dialogs;
  // The click on the save button does not return while the file dialog is open, so the dialog is
  // handled from a timer that fires inside its event loop. Ticks before the dialog is visible do
  // nothing.
  QObject::connect(&dialogs, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    // Stopped before accepting, so that a later tick cannot handle the dialog a second time if
    // accepting it runs an event loop of its own.
    dialogs.stop();
    dialog->selectFile(path);
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
    saved = true;
  });
  dialogs.start(10);
  ClickButton(window, "SaveButton");
  // Tells only that the dialog was found and accepted. Whether a file was written shows when the
  // caller reads it.
  QVERIFY(saved);
}

// Read in binary, so line ends arrive as they were saved. A file that cannot be opened gives an
// empty string, which the callers' checks on size or content catch.
std::string ReadFile(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A final newline adds no empty line: "a\nb\n" gives two. A carriage return before the newline
// stays in the line and takes part in comparisons.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The frequency that heads a CSV row: "5,1.33" gives 5. A row without a comma is read whole, and
// std::stod throws when no number is found, so the header must not be passed.
double FirstNumber(const std::string& row) { return std::stod(row.substr(0, row.find(','))); }

// The "%10.3g" numbers of a result text, in order.
QStringList G3Numbers(const std::string& text) {
  QStringList numbers;
  // Each equals sign marks a number: the padding after it is skipped and the text up to the next
  // space or carriage return taken, so "=       1.33 \r" gives "1.33". A number that ends the text
  // is taken to the end. Something other than blanks must follow every equals sign, or substr
  // throws.
  for (std::size_t at = text.find('='); at != std::string::npos; at = text.find('=', at + 1)) {
    const std::size_t start = text.find_first_not_of("\t ", at + 1);
    numbers << QString::fromStdString(text.substr(start, text.find_first_of(" \r", start) - start));
  }
  return numbers;
}

// The pointer moved to the point of the widget, no button held.
void MovePointer(QWidget* widget, QPoint at) {
  // Sent straight to the widget, so the real pointer stays where it is and the handler has run
  // when sendEvent returns.
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// Trimmed because the fixed width format pads on the left, while G3Numbers returns numbers without
// padding.
QString G3(double value) { return QString::fromStdString(calc::FormatG3(value)).trimmed(); }

}  // namespace

void CurveWindowTest::menuEntryOpensOneWindow() {
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    QVERIFY(CurveWindows().isEmpty());
    ChooseCurveEntry();
    QTRY_VERIFY(ShownCurveWindow() != nullptr);
    QWidget* curve = ShownCurveWindow();
    QCOMPARE(curve->windowTitle(), QStringLiteral("Response Curve"));
    // Ownership is what makes the window go when the form is destroyed: a QObject parent deletes
    // its children.
    QVERIFY(curve->parentWidget() == window);              // owned by the form
    QVERIFY(QApplication::activeModalWidget() == window);  // modeless: the form still takes input
    // Again: the same window, brought back after it was closed; the low four
    // bits of the command are the system's.
    curve->close();
    QVERIFY(!curve->isVisible());
    form.SendMessage(WM_SYSCOMMAND, IDM_CURVE | 0x7, 0);
    // The same pointer coming back shows that closing only hid the window; a window made anew
    // would fail here.
    QTRY_VERIFY(ShownCurveWindow() == curve);
    ChooseCurveEntry();
    // Comparing the whole list checks both the count and the identity, so a second window fails
    // even if it is hidden.
    QCOMPARE(CurveWindows(), QList<QWidget*>{curve});
  });
}

void CurveWindowTest::followsCalculateAndGreysOnAChange() {
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    form.SendMessage(WM_SYSCOMMAND, IDM_CURVE, 0);
    QWidget* curve = ShownCurveWindow();
    QVERIFY(curve != nullptr);
    auto* save = Find<QPushButton>(curve, "SaveButton");
    auto* point = Find<QLabel>(curve, "PointValues");
    // Before any calculation.
    QCOMPARE(MessageOf(curve), QStringLiteral("Press Calculate to update"));
    QVERIFY(!save->isEnabled());

    Calculate(window, kWorkedExample);
    QCOMPARE(MessageOf(curve), QString());
    QVERIFY(save->isEnabled());
    QVERIFY(point->text().startsWith("At f = 5 Hz: kx/F = 1.33, phase 3.81 deg"));

    // One keystroke in a field, a unit choice, an excitation choice: each greys it.
    const auto change = [&](const std::function<void()>& how) {
      ClickButton(window, "IDC_CALCULATE");
      QCOMPARE(MessageOf(curve), QString());
      how();
      QCOMPARE(MessageOf(curve), QStringLiteral("Press Calculate to update"));
      QVERIFY(!save->isEnabled());
      QVERIFY(point->text().isEmpty());
    };
    change([&] { QTest::keyClick(Find<QWidget>(window, "IDC_Q"), Qt::Key_0); });
    change([&] { ClickEntry(Find<QListWidget>(window, "IDC_MASS_UNITS"), 2); });
    // Row 0 is already the selected one: clicking it again counts as a change as well.
    change([&] { ClickEntry(Find<QListWidget>(window, "IDC_EXCITATION_LIST"), 0); });

    // A failed calculation leaves it greyed.
    TypeInto(Find<QWidget>(window, "IDC_Q"), "0");
    // Created before the click, so that it is there to close the message box the refused Q of 0
    // brings up.
    MessageBoxCloser boxes;
    ClickButton(window, "IDC_CALCULATE");
    QTRY_COMPARE(boxes.count, 1);
    QCOMPARE(MessageOf(curve), QStringLiteral("Press Calculate to update"));
  });
}

void CurveWindowTest::calculatedPointHasTheFormsNumbers_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<bool>("openedFirst");  // the window opened before "Calculate", or after it
  QTest::newRow("applied force, opened before") << 0 << true;
  QTest::newRow("applied force, opened after") << 0 << false;
  QTest::newRow("base excitation, opened before") << 1 << true;
  QTest::newRow("base excitation, opened after") << 1 << false;
}

void CurveWindowTest::calculatedPointHasTheFormsNumbers() {
  QFETCH(int, row);
  QFETCH(bool, openedFirst);
  const Inputs inputs = row == 0 ? kWorkedExample : kBaseExample;
  const calc::ResponseRequest request = RequestOf(inputs);
  const calc::ValidationResult validation = calc::ValidateRequest(request);
  // The derived quantities and the expected values are computed from validation.inputs, so the
  // test stops here if the inputs were refused.
  QVERIFY(validation.passed);
  const calc::DerivedQuantities derived = calc::DeriveQuantities(validation.inputs);
  double magnitude = 0.0, phase = 0.0;
  if (row == 0) {
    const calc::AppliedForceValues values = calc::ComputeAppliedForceValues(request, validation.inputs, derived);
    magnitude = values.transferMagnitude, phase = values.phaseDegrees;
  } else {
    const calc::BaseExcitationValues values = calc::ComputeBaseExcitationValues(request, validation.inputs, derived);
    magnitude = values.transmissibility, phase = values.phaseDegrees;
  }

  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    // Opened first, the window has to follow the calculation; opened afterwards, it has to pick up
    // the one already made. Both orders must end with the same point.
    if (openedFirst) form.SendMessage(WM_SYSCOMMAND, IDM_CURVE, 0);
    Calculate(window, inputs);
    if (!openedFirst) form.SendMessage(WM_SYSCOMMAND, IDM_CURVE, 0);
    QWidget* curve = ShownCurveWindow();
    QVERIFY(curve != nullptr);
    QCOMPARE(MessageOf(curve), QString());
    auto* point = Find<QLabel>(curve, "PointValues");
    // To the bit what the core computes for the form.
    const double shownFrequency = point->property("frequency").toDouble();
    const double shownMagnitude = point->property("magnitude").toDouble();
    const double shownPhase = point->property("phaseDegrees").toDouble();
    // Compared by bytes because QCOMPARE on doubles allows a small relative difference, which
    // would hide a value computed in another way or parsed back from rounded text.
    QVERIFY(std::memcmp(&shownFrequency, &validation.inputs.excitationFrequency, sizeof(double)) == 0);
    QVERIFY(std::memcmp(&shownMagnitude, &magnitude, sizeof(double)) == 0);
    QVERIFY(std::memcmp(&shownPhase, &phase, sizeof(double)) == 0);
    // And as the form prints them.
    const QStringList formMagnitude =
        G3Numbers(platform::testing::WindowText(Find<QWidget>(window, "IDC_MAGNITUDE_RESULT")));
    const QStringList formPhase = G3Numbers(platform::testing::WindowText(Find<QWidget>(window, "IDC_PHASE_RESULT")));
    QCOMPARE(formMagnitude, QStringList{G3(magnitude)});
    // The phase result holds more than one number and the phase is the second. value(1) gives an
    // empty string when it is missing, so the comparison fails instead of reading past the list.
    QCOMPARE(formPhase.value(1), G3(phase));
    const QString name = row == 0 ? "kx/F" : "transmissibility";
    QVERIFY2(point->text().endsWith(name + " = " + formMagnitude.front() + ", phase " + formPhase.value(1) + " deg"),
             qPrintable(point->text()));
  });
}

void CurveWindowTest::savedCsvRowsAreThoseOfTheSweep_data() {
  QTest::addColumn<int>("row");
  QTest::newRow("applied force, N and kg") << 0;
  QTest::newRow("applied force, lbf and slugs, Q 1000") << 1;
  QTest::newRow("base excitation, m/sec^2") << 2;
  QTest::newRow("base excitation, in/sec^2, f below fn") << 3;
}

void CurveWindowTest::savedCsvRowsAreThoseOfTheSweep() {
  QFETCH(int, row);
  const Inputs cases[] = {kWorkedExample,
                          {0, "1000", "37.5", "2000", "3", "0.25", 1, 2},
                          kBaseExample,
                          {1, "0.8", "3.3e3", "7", "12", "", 3}};
  const Inputs& inputs = cases[row];
  QTemporaryDir dir;
  const QString path = dir.filePath("curve.csv");
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    Calculate(window, inputs);
    form.SendMessage(WM_SYSCOMMAND, IDM_CURVE, 0);
    SaveAs(ShownCurveWindow(), path);
  });
  const std::vector<std::string> saved = Lines(ReadFile(path));
  // Also guards saved.front() below: when saving failed, the file reads as empty and the test ends
  // here.
  QVERIFY(saved.size() > 800);

  // resonax-calc sweep over each grid of the curve, the rows merged by frequency.
  const calc::ValidationResult validation = calc::ValidateRequest(RequestOf(inputs));
  std::vector<std::string> arguments{"sweep", inputs.excitation == 0 ? "force" : "base",
                                     "--q",   inputs.q.toStdString(),
                                     "--fn",  inputs.fn.toStdString()};
  if (inputs.excitation == 0) {
    arguments.insert(
        arguments.end(),
        {"--force", inputs.amplitude.toStdString(), "--force-unit", UnitName(calc::kForceUnits, inputs.amplitudeUnit),
         "--mass", inputs.mass.toStdString(), "--mass-unit", UnitName(calc::kMassUnits, inputs.massUnit)});
  } else {
    arguments.insert(arguments.end(), {"--accel", inputs.amplitude.toStdString(), "--accel-unit",
                                       UnitName(calc::kAccelUnits, inputs.amplitudeUnit)});
  }
  std::string header;
  std::map<double, std::string> rows;
  // The curve is made of several grids laid over one range of inputs, so the program is run once
  // for each, with that grid's ends and number of points.
  for (const sweep::FrequencyGrid& grid : sweep::FormCurveGrids(validation.inputs)) {
    // This vector hides the namespace of the same name, yet sweep::ShortestNumber still resolves,
    // since a name before :: is looked up among namespaces and types only.
    std::vector<std::string> sweep = arguments;
    sweep.insert(sweep.end(), {"--from", sweep::ShortestNumber(grid.from()), "--to", sweep::ShortestNumber(grid.to()),
                               "--points", std::to_string(grid.size())});
    const cli_test::ProcessResult result = cli_test::RunCalc(sweep);
    QCOMPARE(result.exitStatus, 0);
    const std::vector<std::string> lines = Lines(result.out);
    header = lines.front();
    // Row 0 is the header. The map sorts by frequency, and emplace keeps the first row where two
    // grids share a frequency, so the saved file must be ascending and hold such a point once.
    for (std::size_t i = 1; i < lines.size(); ++i) rows.emplace(FirstNumber(lines[i]), lines[i]);
  }
  QCOMPARE(saved.front(), header);
  QCOMPARE(saved.size() - 1, rows.size());
  std::size_t i = 1;
  for (const auto& [frequency, line] : rows) QCOMPARE(saved[i++], line);
}

void CurveWindowTest::savedFiguresHaveTheWindowsSize_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QSize>("windowSize");
  QTest::newRow("PNG") << "curve.png" << QSize(900, 700);
  QTest::newRow("SVG") << "curve.svg" << QSize(1100, 640);
  QTest::newRow("PNG, the type's extension added") << "curve" << QSize(1000, 800);
}

void CurveWindowTest::savedFiguresHaveTheWindowsSize() {
  QFETCH(QString, file);
  QFETCH(QSize, windowSize);
  QTemporaryDir dir;
  QSize figureSize;
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    Calculate(window, kBaseExample);
    form.SendMessage(WM_SYSCOMMAND, IDM_CURVE, 0);
    QWidget* curve = ShownCurveWindow();
    curve->resize(windowSize);
    // The window system may apply the new size later, and the view's size is only worth recording
    // once it has.
    QTRY_COMPARE(curve->size(), windowSize);
    figureSize = Find<QWidget>(curve, "CurveView")->size();
    SaveAs(curve, dir.filePath(file));
  });
  // A name with neither extension is expected to be saved with ".png" added, as "curve" in the
  // third row.
  const QString path = dir.filePath(file.endsWith(".svg") ? file : file.endsWith(".png") ? file : file + ".png");
  if (path.endsWith(".png")) {
    const QImage image(path, "PNG");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), figureSize);
    // Drawn, not blank: the curves' blue is there.
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        // Adds one for a clearly blue pixel: (0, 0, 255) counts, while white, black and greys do
        // not, as their blue does not exceed their red.
        blue += pixel.blue() > pixel.red() + 80 && pixel.blue() > pixel.green() + 40;
      }
    QVERIFY2(blue > 1000, qPrintable(QString::number(blue)));
  } else {
    QSvgRenderer svg(path);
    QVERIFY(svg.isValid());
    // One unit of the view box is one pixel of the view, so the figure keeps the proportions seen
    // in the window.
    QCOMPARE(svg.viewBox().size(), figureSize);
    QVERIFY(ReadFile(path).find("<title>Q = 25, fn = 100 Hz, Base acceleration 2 m/sec^2 at f = 130 Hz</title>") !=
            std::string::npos);
  }
}

void CurveWindowTest::pointerAndArrowKeysReadOffPoints() {
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    Calculate(window, kWorkedExample);
    form.SendMessage(WM_SYSCOMMAND, IDM_CURVE, 0);
    QWidget* curve = ShownCurveWindow();
    QVERIFY(QTest::qWaitForWindowExposed(curve));
    QWidget* view = Find<QWidget>(curve, "CurveView");
    auto* values = Find<QLabel>(curve, "CursorValues");
    QCOMPARE(values->text(), QString());
    // The pointer over the middle of the panels: a frequency within the range.
    MovePointer(view, QPoint(view->width() / 2, view->height() / 3));
    QTRY_VERIFY(values->text().startsWith("f = "));
    const QString atPointer = values->text();
    QVERIFY2(atPointer.contains("kx/F = ") && atPointer.contains("phase = "), qPrintable(atPointer));
    MovePointer(view, QPoint(view->width() / 2 + 40, view->height() / 3));
    QTRY_VERIFY(values->text() != atPointer);

    // The keys start at the calculated point and step along the curve.
    MovePointer(view, QPoint(2, 2));  // outside the panels: no crosshair
    QTRY_COMPARE(values->text(), QString());
    view->setFocus();
    // The first key press puts the crosshair on the calculated point itself; only the next one
    // steps away from it.
    QTest::keyClick(view, Qt::Key_Right);
    QVERIFY2(values->text().startsWith("f = 5 Hz    kx/F = 1.33038    phase = 3.81407 deg"),
             qPrintable(values->text()));
    // Split at single spaces, "f = 5 Hz" has "f", "=" and "5" as its parts 0, 1 and 2, so part 2
    // is the frequency.
    const double at = values->text().section(' ', 2, 2).toDouble();
    QTest::keyClick(view, Qt::Key_Right);
    QVERIFY(values->text().section(' ', 2, 2).toDouble() > at);
    QTest::keyClick(view, Qt::Key_Left);
    // The first Left undoes the step to the right and the second goes below the calculated point,
    // which is why the frequency must now be smaller than 5.
    QTest::keyClick(view, Qt::Key_Left);
    QVERIFY(values->text().section(' ', 2, 2).toDouble() < at);
    QTest::keyClick(view, Qt::Key_Home);
    QVERIFY(values->text().startsWith("f = 0.01 Hz"));
    QTest::keyClick(view, Qt::Key_End);
    QVERIFY(values->text().startsWith("f = 1000 Hz"));
  });
}

void CurveWindowTest::closingTheFormClosesTheWindow() {
  // A QPointer turns null when its widget is destroyed, so the check after the run tells a deleted
  // window from one that is only hidden.
  QPointer<QWidget> curve;
  CResponseForm form;
  const INT_PTR result = RunModal(form, [&](QWidget* window) {
    form.SendMessage(WM_SYSCOMMAND, IDM_CURVE, 0);
    curve = ShownCurveWindow();
    QVERIFY(curve != nullptr);
    ClickButton(window, "IDCANCEL");
  });
  QCOMPARE(result, static_cast<INT_PTR>(IDCANCEL));
  QVERIFY(curve.isNull());
  QVERIFY(CurveWindows().isEmpty());
  // The form's next run starts without one, and makes a new one on request.
  RunModal(form, [&](QWidget*) {
    QVERIFY(CurveWindows().isEmpty());
    form.SendMessage(WM_SYSCOMMAND, IDM_CURVE, 0);
    QVERIFY(ShownCurveWindow() != nullptr);
  });
}

RESONAX_TEST_MAIN(CurveWindowTest)

#include "curve_window_test.moc"
