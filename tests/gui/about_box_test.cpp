// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: its template, looks and the ways it closes.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "form/about_box.h"
#include "res/icons.h"
#include "res/templates.h"
#include "tests/support/dialog_units.h"
#include "tests/support/harness.h"
#include "tests/support/icon_pixels.h"
#include "tests/support/popup_driver.h"
#include "tests/support/suite_main.h"

// Opens the About window modally for each check and inspects it from a callback that runs while
// the window is up. Layout is compared with the dialog template converted to pixels, looks with
// fixed texts and the program's icon, and closing with the result the modal call returns. The
// layout checks rest on one assumed pair of font base units, which is itself measured first. Each
// closing row ends its own fresh window.
class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void templateLayout();
  void looks();
  void closing_data();
  void closing();
};

using namespace gui_test;

namespace {

// DejaVu Sans Condensed at 11 pixels (8 points) for MS Sans Serif: base units
// 6 x 13, as the classic font's.
constexpr BaseUnits kBaseUnits{6, 13};

// Uses the base units assumed above: 4 horizontal dialog units make 6 pixels, 8 vertical ones make
// 13.
QRect Pixels(const DialogRect& r) { return gui_test::Pixels(r, kBaseUnits); }

// The static controls in template order, the order of creation.
QList<QLabel*> Labels(QWidget* window) {
  QList<QLabel*> labels;
  // Goes through direct children only, in creation order, so positions in the result can be
  // matched with positions in the template.
  for (QObject* child : window->children()) {
    if (auto* label = qobject_cast<QLabel*>(child)) labels << label;
  }
  return labels;
}

}  // namespace

void AboutBoxTest::templateLayout() {
  CAboutBox box;
  RunModal(box, [](QWidget* window) {
    const QFont font = window->font();
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(font.pixelSize(), 11);
    const QFontMetrics metrics(font);
    // Checked before any geometry: with another font the expected pixels below would be wrong for
    // a reason that has nothing to do with the layout.
    QCOMPARE(MeasuredBaseUnits(font).x, kBaseUnits.x);
    QCOMPARE(MeasuredBaseUnits(font).y, kBaseUnits.y);
    QCOMPARE(window->size(), Pixels(kAboutBoxTemplate.rect).size());
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());

    const QList<QLabel*> labels = Labels(window);
    QCOMPARE(labels.size(), 3);
    // The icon takes the icon's size wherever the template puts it.
    QCOMPARE(labels[0]->geometry(), QRect(Pixels(kAboutBoxTemplate.controls[0].rect).topLeft(), QSize(32, 32)));
    // Labels 1 and 2 answer to template controls 1 and 2, because the three statics come first in
    // the template; the OK button is control 3.
    for (int i = 1; i <= 2; ++i) {
      QCOMPARE(labels[i]->geometry(), Pixels(kAboutBoxTemplate.controls[static_cast<std::size_t>(i)].rect));
      // One line that fits.
      QVERIFY(metrics.horizontalAdvance(labels[i]->text()) <= labels[i]->width());
    }
    QCOMPARE(Find<QWidget>(window, "IDOK")->geometry(), Pixels(kAboutBoxTemplate.controls[3].rect));
  });
}

void AboutBoxTest::looks() {
  CAboutBox box;
  RunModal(box, [](QWidget* window) {
    QCOMPARE(window->windowTitle(), QStringLiteral("About Resonax"));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint) && !(flags & Qt::WindowMaximizeButtonHint));

    const QList<QLabel*> labels = Labels(window);
    QCOMPARE(labels[1]->text(), QStringLiteral("Resonax Version 1.1"));
    QCOMPARE(labels[2]->text(), QStringLiteral("Copyright (C) 2026 Quenbrook"));
    // The icon is the program's icon, its 32 x 32 picture.
    const QImage shown = labels[0]->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(32, 32));
    const IconImage& picture = LargePicture(kAppIcon);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // A pixel without a colour in the picture has to be transparent in the label. Only its
        // alpha is compared, as the colour beneath a transparent pixel does not show.
        if (const std::optional<QRgb> colour = PictureColour(picture, x, y)) {
          QCOMPARE(shown.pixel(x, y), *colour);
        } else {
          QCOMPARE(qAlpha(shown.pixel(x, y)), 0);
        }
      }
    }

    auto* ok = Find<QPushButton>(window, "IDOK");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    // Waited for, since the focus may arrive only after the window is shown.
    QTRY_VERIFY(QApplication::focusWidget() == ok);

    // Its own window menu: a dialog with neither boxes nor a sizing border
    // can only be moved and closed.
    PopupMenuDriver menus(Qt::Key_Escape);
    // Alt+Space opens the window menu. The driver has to exist before this key, and it answers
    // with Escape, so the menu goes away and the window is expected to stay open.
    QTest::keyClick(ok, Qt::Key_Space, Qt::AltModifier);
    QCOMPARE(menus.entries, (QStringList{"&Move", "&Close\tAlt+F4"}));
    QVERIFY(window->isVisible());
  });
}

void AboutBoxTest::closing_data() {
  QTest::addColumn<Ending>("ending");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<int>("expected");
  // Key_unknown fills the key column in the rows that end the window by mouse or close box.
  QTest::newRow("click on OK") << Ending::Click << Qt::Key_unknown << IDOK;
  QTest::newRow("Enter") << Ending::Key << Qt::Key_Return << IDOK;
  QTest::newRow("keypad Enter") << Ending::Key << Qt::Key_Enter << IDOK;
  QTest::newRow("space on OK") << Ending::Key << Qt::Key_Space << IDOK;
  QTest::newRow("Escape") << Ending::Key << Qt::Key_Escape << IDCANCEL;
  QTest::newRow("close box") << Ending::CloseBox << Qt::Key_unknown << IDCANCEL;
}

void AboutBoxTest::closing() {
  QFETCH(Ending, ending);
  QFETCH(Qt::Key, key);
  QFETCH(int, expected);
  CAboutBox box;
  bool closed = false;
  const INT_PTR result = RunModal(box, [&](QWidget* window) {
    // A key sent before a control has the focus could miss the window, so the gesture waits for
    // it.
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    End(window, ending, key, Find<QWidget>(window, "IDOK"));
    // Taken right after the gesture, inside the callback, so that it tells whether the gesture
    // itself closed the window.
    closed = !window->isVisible();
  });
  QVERIFY(closed);
  QCOMPARE(result, static_cast<INT_PTR>(expected));
}

RESONAX_TEST_MAIN(AboutBoxTest)

#include "about_box_test.moc"
