// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

namespace gui_test {

// Drives modal dialogs from inside their own event loops: DoModal blocks its caller, so the script
// is started by a timer that looks for the active modal window every 10 ms. RunModal and
// ClickAndDrive make the driver before the window opens and ask driven() once the loop has ended.
// MessageBoxCloser polls in the same way but leaves its timer running, so it handles one box after
// another.
ModalDriver::ModalDriver(std::function<void(QWidget* window)> drive) {
  QObject::connect(&m_poll, &QTimer::timeout,
                   [this, drive = std::move(drive), before = QPointer<QWidget>(QApplication::activeModalWidget())] {
                     QWidget* window = QApplication::activeModalWidget();
                     // Passing over the window that was already modal lets a driver made inside
                     // another script wait for the nested dialog.
                     if (window == nullptr || window == before || !window->isVisible()) return;
                     // Stopped before the wait and the script, both of which may process events:
                     // another tick would start the script a second time.
                     m_poll.stop();
                     if (!QTest::qWaitForWindowExposed(window)) return;
                     m_driven = true;
                     drive(window);
                     if (window->isVisible()) window->close();
                   });
  m_poll.start(10);
}

INT_PTR RunModal(CDialog& dialog, const std::function<void(QWidget* window)>& drive) {
  const ModalDriver driver(drive);
  const INT_PTR result = dialog.DoModal();
  // qFail records the failure without leaving the function, so the result is still returned.
  if (!driver.driven()) QTest::qFail("the dialog never came up to be driven", __FILE__, __LINE__);
  return result;
}

bool ClickAndDrive(QWidget* owner, const char* button, const std::function<void(QWidget* window)>& drive) {
  const ModalDriver driver(drive);
  QTest::mouseClick(owner->findChild<QAbstractButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  return driver.driven();
}

QStringList Entries(QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

int SelectedRow(QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.first());
}

void ClickEntry(QListWidget* list, int row) {
  // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not to
  // the list.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

void ClickButton(QWidget* window, const char* objectName) {
  QTest::mouseClick(Find<QAbstractButton>(window, objectName), Qt::LeftButton);
}

void TypeInto(QWidget* field, const QString& text) {
  field->setFocus(Qt::TabFocusReason);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  // Deleting first matters for an empty text, which sends no keys and would leave the old content.
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

void End(QWidget* window, Ending ending, Qt::Key key, QWidget* control) {
  switch (ending) {
    case Ending::Click:
      QTest::mouseClick(control, Qt::LeftButton);
      break;
    case Ending::Key:
      // The key goes to whatever has the focus; control is used only for a click.
      QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      break;
    case Ending::CloseBox:
      window->close();
      break;
  }
}

MessageBoxCloser::MessageBoxCloser() {
  QObject::connect(&m_timer, &QTimer::timeout, [this] {
    // The cast gives null for other dialogs, which are left open.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    ++count;
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    buttons = static_cast<int>(box->buttons().size());
    hadOwner = box->parentWidget() != nullptr;
    // Clicked last, because the box may be gone once it closes.
    box->button(QMessageBox::Ok)->click();
  });
  m_timer.start(10);
}

}  // namespace gui_test
