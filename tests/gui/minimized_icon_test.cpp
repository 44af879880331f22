// SPDX-License-Identifier: GPL-3.0-or-later
// The minimized form's drawing of its icon and the drag icon.
#include <QTest>

#include "form/minimized_icon.h"
#include "form/response_form.h"
#include "res/icons.h"
#include "tests/support/harness.h"
#include "tests/support/icon_pixels.h"
#include "tests/support/suite_main.h"

// Checks where a minimized form paints its icon, first through the offset calculation alone and
// then in the pixels of a grabbed window. IconDrawnAt compares a 32 x 32 area with the icon's
// picture, and the form test calls it before and after minimizing. The last test compares the icon
// handles the form returns to messages.
class MinimizedIconTest : public QObject {
  Q_OBJECT

 private slots:
  void centredOffsets_data();
  void centredOffsets();
  void minimizedFormDrawsItsIconCentred();
  void dragIconIsTheWindowIcon();
};

using namespace gui_test;

namespace {

// The icon's large picture over the face colour, where the form is.
bool IconDrawnAt(const QImage& image, QPoint at, QRgb face) {
  // A picture pixel without a colour must show the face colour. The area has to lie inside the
  // image.
  const IconImage& picture = LargePicture(kAppIcon);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (image.pixel(at.x() + x, at.y() + y) != PictureColour(picture, x, y).value_or(face)) return false;
    }
  }
  return true;
}

}  // namespace

void MinimizedIconTest::centredOffsets_data() {
  QTest::addColumn<int>("extent");
  QTest::addColumn<int>("icon");
  QTest::addColumn<int>("offset");
  QTest::newRow("36 for 32") << 36 << 32 << 2;
  // The rows fit (extent - icon + 1) / 2 in integer division: here -11 / 2 = -5, and for 36 it is
  // 5 / 2 = 2. Rounding down would give -6.
  QTest::newRow("20 for 32: truncated toward zero") << 20 << 32 << -5;
  QTest::newRow("33 for 32") << 33 << 32 << 1;
  QTest::newRow("32 for 32") << 32 << 32 << 0;
  QTest::newRow("30 for 32: -1/2 is 0") << 30 << 32 << 0;
  QTest::newRow("0 for 32") << 0 << 32 << -15;
  QTest::newRow("the form's 1020 for 32") << 1020 << 32 << 494;
}

void MinimizedIconTest::centredOffsets() {
  QFETCH(int, extent);
  QFETCH(int, icon);
  QFETCH(int, offset);
  QCOMPARE(CentredIconOffset(extent, icon), offset);
}

void MinimizedIconTest::minimizedFormDrawsItsIconCentred() {
  CResponseForm form;
  RunModal(form, [&](QWidget* window) {
    // The form's 1020 x 602 pixels less the icon's 32, halved.
    QCOMPARE(window->size(), QSize(1020, 602));
    // (1020 - 32 + 1) / 2 = 494 and (602 - 32 + 1) / 2 = 285.
    const QPoint centre(494, 285);
    const QRgb face = window->palette().color(QPalette::Window).rgb();
    QVERIFY(!IconDrawnAt(window->grab().toImage(), centre, face));  // shown normally: no icon there

    window->showMinimized();
    QVERIFY(window->isMinimized());
    const QImage minimized = window->grab().toImage();
    QVERIFY(IconDrawnAt(minimized, centre, face));
    // Around it the background is erased to the face colour.
    QCOMPARE(minimized.pixel(centre.x() - 1, centre.y()), face);
    // Column 526 is the first one right of the icon, in its last row, 316.
    QCOMPARE(minimized.pixel(centre.x() + 32, centre.y() + 31), face);
    QCOMPARE(minimized.pixel(1, 1), face);
    window->showNormal();
  });
}

void MinimizedIconTest::dragIconIsTheWindowIcon() {
  CResponseForm form;
  RunModal(form, [&](QWidget*) {
    const LRESULT dragIcon = form.SendMessage(WM_QUERYDRAGICON);
    // The handle is the address of kAppIcon, so equality means the same object, not a copy that
    // looks alike.
    QCOMPARE(dragIcon, reinterpret_cast<LRESULT>(&kAppIcon));
    QCOMPARE(form.SendMessage(WM_GETICON, ICON_BIG), dragIcon);
    QCOMPARE(form.SendMessage(WM_GETICON, ICON_SMALL), dragIcon);
  });
}

RESONAX_TEST_MAIN(MinimizedIconTest)

#include "minimized_icon_test.moc"
