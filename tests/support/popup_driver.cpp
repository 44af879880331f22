// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/popup_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace gui_test {

// Polls every 10 ms for a popup menu or a modal box, records what it shows in the public fields,
// then sends the key or click that answers it. The timers fire inside the nested event loop of the
// menu or box, so a driver has to exist before the code that opens one and stay alive until it
// closes. A later popup overwrites the recorded fields, while the count goes on.
QStringList MenuEntries(const QMenu* menu) {
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      entries << QStringLiteral("---");
    } else {
      entries << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" [grayed]"));
    }
  }
  return entries;
}

PopupMenuDriver::PopupMenuDriver(Qt::Key key) : PopupMenuDriver(QList<Qt::Key>{key}) {}

PopupMenuDriver::PopupMenuDriver(const QList<Qt::Key>& keys) {
  QObject::connect(&m_timer, &QTimer::timeout, [this, keys] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The timer keeps running, so a menu not yet shown is looked for again on the next tick.
    if (menu == nullptr || !menu->isVisible()) return;
    ++count;
    // Read before the keys are sent, since a key may close the menu or change its actions.
    entries = MenuEntries(menu);
    objectName = menu->objectName();
    for (Qt::Key key : keys) QTest::keyClick(menu, key);
  });
  m_timer.start(10);
}

AboutBoxCloser::AboutBoxCloser(Qt::Key key) {
  QObject::connect(&m_timer, &QTimer::timeout, [this, key] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || box->objectName() != QStringLiteral("IDD_ABOUT_BOX") || !box->isVisible()) return;
    // Keys go to the focus, which the box takes once the window is active.
    if (key != Qt::Key_unknown &&
        (QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != box)) {
      return;
    }
    ++count;
    title = box->windowTitle();
    // Start afresh, or a second box would add its texts to those of the first.
    texts.clear();
    hasIcon = false;
    for (const QObject* child : box->children()) {  // in template order
      const auto* label = qobject_cast<const QLabel*>(child);
      if (label == nullptr) continue;
      if (label->pixmap().isNull()) {
        texts << label->text();
      } else {
        hasIcon = true;
      }
    }
    ownedByTheForm =
        box->parentWidget() != nullptr && box->parentWidget()->objectName() == QStringLiteral("IDD_RESPONSE_FORM");
    // The click goes straight to the button and needs no focus, which is why the wait above
    // applies to real keys alone.
    if (key == Qt::Key_unknown) {
      QTest::mouseClick(box->findChild<QAbstractButton*>(QStringLiteral("IDOK")), Qt::LeftButton);
    } else {
      QTest::keyClick(QApplication::focusWidget(), key);
    }
  });
  m_timer.start(10);
}

}  // namespace gui_test
