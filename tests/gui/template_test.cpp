// SPDX-License-Identifier: GPL-3.0-or-later
// The main form's window and controls in pixels, from the template's dialog
// units and font.
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "form/response_form.h"
#include "res/icons.h"
#include "tests/support/dialog_units.h"
#include "tests/support/harness.h"
#include "tests/support/suite_main.h"

// Runs the form modally and checks, from a lambda inside its event loop, the fonts, rectangles and
// names its widgets really have. The tests that open a window build a CResponseForm of their own,
// so nothing carries over from one to the next; iconPictures reads the icon's data without a
// window. A failed check inside a lambda leaves only that lambda, after which the driver behind
// RunModal closes the window and DoModal can return. pixelRectangles runs once per row of its data
// function, and the column names there must match its QFETCH names.
class TemplateTest : public QObject {
  Q_OBJECT

 private slots:
  void fontAndBaseUnits();
  void pixelRectangles_data();
  void pixelRectangles();
  void iconPictures();
  void namesForToolsAndScreenReaders();
};

using namespace gui_test;

void TemplateTest::fontAndBaseUnits() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    const QFont font = window->font();
    // QFontInfo reports the font in use after matching, so a substitute for a missing font fails
    // here instead of shifting the pixel values below.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), 13);
    // The 52 letters measure 394 pixels, so base x is 8; the font is 15
    // pixels high.
    QCOMPARE(MeasuredBaseUnits(font).x, 8);
    QCOMPARE(MeasuredBaseUnits(font).y, 15);
    // Across, 510 * 8 / 4 = 1020; down, 321 * 15 / 8 = 601.875, which rounds to 602.
    QCOMPARE(window->size(), QSize(1020, 602));  // 510 x 321 dialog units
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
  });
}

// Every control of the template, in template order.
void TemplateTest::pixelRectangles_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("pixels");
  // The numbers are x, y, width and height. At base x 8 a unit across is two pixels, so the
  // horizontal values are all even; down, a unit is 15/8 pixels and needs rounding: 290 units are
  // 543.75, so y is 544.
  QTest::newRow("Exit") << "IDCANCEL" << QRect(522, 544, 148, 34);
  QTest::newRow("excitation list") << "IDC_EXCITATION_LIST" << QRect(58, 41, 148, 75);
  QTest::newRow("Select Excitation group") << "IDC_STATIC" << QRect(38, 13, 192, 120);
  QTest::newRow("description") << "IDC_STATIC" << QRect(274, 38, 278, 77);
  QTest::newRow("description frame") << "IDC_STATIC" << QRect(254, 13, 324, 120);
  QTest::newRow("Enter Data") << "IDC_DATA_GROUP" << QRect(36, 144, 640, 384);
  QTest::newRow("frequency label") << "IDC_FREQUENCY_LABEL" << QRect(70, 171, 244, 23);
  QTest::newRow("excitation frequency") << "IDC_EXCITATION_FREQUENCY" << QRect(70, 206, 156, 26);
  QTest::newRow("natural frequency") << "IDC_NATURAL_FREQUENCY" << QRect(72, 294, 156, 26);
  QTest::newRow("natural frequency label") << "IDC_NATURAL_FREQUENCY_LABEL" << QRect(72, 266, 166, 15);
  QTest::newRow("Q") << "IDC_Q" << QRect(78, 384, 156, 26);
  QTest::newRow("Q label") << "IDC_Q_LABEL" << QRect(80, 360, 152, 15);
  QTest::newRow("Calculate") << "IDC_CALCULATE" << QRect(188, 542, 148, 36);
  QTest::newRow("amplitude") << "IDC_AMPLITUDE" << QRect(400, 204, 156, 26);
  QTest::newRow("amplitude label") << "IDC_AMPLITUDE_LABEL" << QRect(402, 167, 150, 23);
  QTest::newRow("amplitude units") << "IDC_AMPLITUDE_UNITS" << QRect(570, 203, 88, 79);
  QTest::newRow("Results") << "IDC_RESULTS_GROUP" << QRect(694, 141, 298, 448);
  QTest::newRow("phase") << "IDC_PHASE_RESULT" << QRect(710, 413, 268, 98);
  QTest::newRow("response") << "IDC_RESPONSE_RESULT" << QRect(708, 176, 268, 116);
  QTest::newRow("magnitude") << "IDC_MAGNITUDE_RESULT" << QRect(710, 308, 266, 90);
  QTest::newRow("mass") << "IDC_MASS" << QRect(396, 383, 156, 26);
  QTest::newRow("mass units") << "IDC_MASS_UNITS" << QRect(572, 381, 88, 79);
  QTest::newRow("mass label") << "IDC_MASS_LABEL" << QRect(398, 360, 152, 15);
  QTest::newRow("Visit Web Site") << "IDC_VISIT_WEB_SITE" << QRect(354, 542, 148, 36);
  QTest::newRow("force ratio") << "IDC_FORCE_RATIO_RESULT" << QRect(712, 523, 268, 49);
}

void TemplateTest::pixelRectangles() {
  QFETCH(QString, control);
  QFETCH(QRect, pixels);
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    // The IDC_STATIC controls share their name: one of them is the one.
    QList<QRect> found;
    // geometry() is relative to the parent widget. No match at all leaves the list empty, so a
    // missing or renamed control fails the check too.
    for (const QWidget* widget : window->findChildren<QWidget*>(control)) found << widget->geometry();
    QVERIFY2(found.contains(pixels), qPrintable(control));
  });
}

void TemplateTest::iconPictures() {
  // Checked first because the end of the test indexes entries 0 and 1.
  QCOMPARE(kAppIcon.images.size(), std::size_t{2});
  for (const IconImage& image : kAppIcon.images) {
    for (int y = 0; y < image.height; ++y) {
      const std::string row = image.rows[y];
      QCOMPARE(static_cast<int>(row.size()), image.width);
      // A cell is a dot or one hexadecimal digit, the form PictureColour relies on when it turns a
      // cell into a palette index.
      QVERIFY(row.find_first_not_of(".0123456789ABCDEFabcdef") == std::string::npos);
    }
  }
  QCOMPARE(kAppIcon.images[0].width, 32);
  QCOMPARE(kAppIcon.images[1].width, 16);
}

void TemplateTest::namesForToolsAndScreenReaders() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    QCOMPARE(window->objectName(), QStringLiteral("IDD_RESPONSE_FORM"));
    QCOMPARE(window->accessibleName(), window->windowTitle());
    // Selects the first excitation before anything is counted: the count of 20 and the label
    // "Applied Force" are checked in the state that follows this click.
    ClickEntry(Find<QListWidget>(window, "IDC_EXCITATION_LIST"), 0);
    int named = 0;
    // Direct children only: the list has inner widgets of its own, such as its viewport, whose
    // names would fail the prefix check.
    for (QWidget* widget : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // Hidden controls are left out of both the name checks and the count, so a control shown or
      // hidden differently changes the total.
      if (!widget->isVisible()) continue;
      QVERIFY(widget->objectName().startsWith("IDC_") || widget->objectName() == "IDCANCEL");
      QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
      ++named;
    }
    QCOMPARE(named, 20);  // all but the four result fields and the "Results" group
    QCOMPARE(Find<QWidget>(window, "IDC_Q")->accessibleName(), QStringLiteral("Amplification Factor Q"));
    QCOMPARE(Find<QWidget>(window, "IDC_AMPLITUDE_LABEL")->accessibleName(), QStringLiteral("Applied Force"));
  });
}

// The class is declared in a source file and has Q_OBJECT, so the moc output has to be included
// after it.
RESONAX_TEST_MAIN(TemplateTest)

#include "template_test.moc"
