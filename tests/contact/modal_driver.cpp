/*
 * Clicks a button whose click runs a modal loop, and works the opened window from a timer which
 * that inner loop serves, since mouseClick does not return until the loop ends.
 */
#include "modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace contact_test {

bool ClickAndDrive(QWidget* owner, const char* button, const std::function<void(QWidget* window)>& drive) {
  bool driven = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr || window == owner || !window->isVisible()) return;
    // Stopped before anything below spins events, so the window is not driven twice.
    poll.stop();
    if (!QTest::qWaitForWindowExposed(window)) return;
    driven = true;
    drive(window);
    if (window->isVisible()) window->close();
  });
  poll.start(10);
  QTest::mouseClick(owner->findChild<QAbstractButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  return driven;
}

}  // namespace contact_test
