#include "template_test.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "form/response_form.h"
#include "harness.h"
#include "res/icons.h"
#include "res/templates.h"

using namespace gui_test;

namespace {

// Liberation Sans at 13 pixels: the 52 letters measure 394 pixels, so base
// x is 8; the font is 15 pixels high.
constexpr int kBaseX = 8;
constexpr int kBaseY = 15;

int MulDiv(int a, int b, int c) { return (a * b + c / 2) / c; }

QRect Expected(const DialogRect& r) {
  return QRect(MulDiv(r.x, kBaseX, 4), MulDiv(r.y, kBaseY, 8), MulDiv(r.cx, kBaseX, 4), MulDiv(r.cy, kBaseY, 8));
}

}  // namespace

void TemplateTest::fontAndBaseUnits() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    const QFont font = window->font();
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), 13);
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QCOMPARE((letters + 26) / 52, kBaseX);
    QCOMPARE(metrics.height(), kBaseY);
    QCOMPARE(window->size(), QSize(1020, 602));  // 510 x 321 dialog units
    QCOMPARE(window->minimumSize(), window->maximumSize());
  });
}

void TemplateTest::everyControlWhereTheTemplatePutsIt() {
  CResponseForm form;
  RunModal(form, [](QWidget* window) {
    for (const ControlTemplate& control : kResponseFormTemplate.controls) {
      bool found = false;
      for (QWidget* widget : window->findChildren<QWidget*>(QString::fromLatin1(control.idName))) {
        found = found || widget->geometry() == Expected(control.rect);
      }
      QVERIFY2(found, control.idName);
    }
  });
}

void TemplateTest::pixelRectangles_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("pixels");
  QTest::newRow("Exit") << "IDCANCEL" << QRect(522, 544, 148, 34);
  QTest::newRow("excitation list") << "IDC_EXCITATION_LIST" << QRect(58, 41, 148, 75);
  QTest::newRow("Enter Data") << "IDC_DATA_GROUP" << QRect(36, 144, 640, 384);
  QTest::newRow("frequency label") << "IDC_FREQUENCY_LABEL" << QRect(70, 171, 244, 23);
  QTest::newRow("Q") << "IDC_Q" << QRect(78, 384, 156, 26);
  QTest::newRow("Calculate") << "IDC_CALCULATE" << QRect(188, 542, 148, 36);
  QTest::newRow("amplitude units") << "IDC_AMPLITUDE_UNITS" << QRect(570, 203, 88, 79);
  QTest::newRow("Results") << "IDC_RESULTS_GROUP" << QRect(694, 141, 298, 448);
  QTest::newRow("response") << "IDC_RESPONSE_RESULT" << QRect(708, 176, 268, 116);
  QTest::newRow("force ratio") << "IDC_FORCE_RATIO_RESULT" << QRect(712, 523, 268, 49);
}

void TemplateTest::pixelRectangles() {
  QFETCH(QString, control);
  QFETCH(QRect, pixels);
  CResponseForm form;
  RunModal(form, [&](QWidget* window) { QCOMPARE(Find<QWidget>(window, control.toLatin1())->geometry(), pixels); });
}

void TemplateTest::iconPictures() {
  QCOMPARE(kAppIcon.images.size(), std::size_t{2});
  for (const IconImage& image : kAppIcon.images) {
    for (int y = 0; y < image.height; ++y) {
      const std::string row = image.rows[y];
      QCOMPARE(static_cast<int>(row.size()), image.width);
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
    ClickEntry(Find<QListWidget>(window, "IDC_EXCITATION_LIST"), 0);
    int named = 0;
    for (QWidget* widget : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!widget->isVisible()) continue;
      QVERIFY(widget->objectName().startsWith("IDC_") || widget->objectName() == "IDCANCEL");
      QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
      ++named;
    }
    QCOMPARE(named, 20);  // all but the four result fields and the "Results" group
    QCOMPARE(Find<QWidget>(window, "IDC_Q")->accessibleName(), QStringLiteral("Amplification factor Q"));
    QCOMPARE(Find<QWidget>(window, "IDC_AMPLITUDE_LABEL")->accessibleName(), QStringLiteral("Applied Force"));
  });
}
