// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the response-curve window in the README and the AppStream
// metainfo: the worked example calculated, the window opened from the form,
// the crosshair a few steps beyond the calculated point, grabbed as drawn.
// Not a test: scripts/screenshot-curve runs it with the file to write in
// RESONAX_SCREENSHOT.
#include <QApplication>
#include <QTest>

#include "form/response_form.h"
#include "res/resource.h"
#include "tests/support/harness.h"
#include "tests/support/suite_main.h"

class CurveScreenshot : public QObject {
  Q_OBJECT

 private slots:
  void takeScreenshot();
};

using namespace gui_test;

void CurveScreenshot::takeScreenshot() {
  const QString path = qEnvironmentVariable("RESONAX_SCREENSHOT");
  QVERIFY(!path.isEmpty());
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    ClickEntry(Find<QListWidget>(window, "IDC_EXCITATION_LIST"), 0);
    TypeInto(Find<QWidget>(window, "IDC_Q"), "10");
    TypeInto(Find<QWidget>(window, "IDC_NATURAL_FREQUENCY"), "10");
    TypeInto(Find<QWidget>(window, "IDC_EXCITATION_FREQUENCY"), "5");
    TypeInto(Find<QWidget>(window, "IDC_AMPLITUDE"), "1");
    TypeInto(Find<QWidget>(window, "IDC_MASS"), "1");
    ClickButton(window, "IDC_CALCULATE");
    form.SendMessage(WM_SYSCOMMAND, IDM_CURVE, 0);
    QWidget* curve = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == "ResponseCurveWindow") curve = widget;
    QVERIFY(curve != nullptr && QTest::qWaitForWindowExposed(curve));
    QWidget* view = Find<QWidget>(curve, "CurveView");
    view->setFocus();
    for (int step = 0; step < 80; ++step) QTest::keyClick(view, Qt::Key_Right);
    QVERIFY(curve->grab().save(path, "PNG"));
  });
}

RESONAX_TEST_MAIN(CurveScreenshot)

#include "curve_screenshot.moc"
