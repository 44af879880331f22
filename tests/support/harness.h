// SPDX-License-Identifier: GPL-3.0-or-later
// Driving the program's dialogs as a user does: run one modally while a
// script of clicks and key presses works on its widgets, and close the
// message boxes it opens.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/cdialog.h"

namespace gui_test {

// Waits for the next modal window to come up (any but the one active when the
// driver was made) and drives it with drive(window) from inside its loop;
// the window is closed afterwards if drive left it open.
class ModalDriver {
 public:
  explicit ModalDriver(std::function<void(QWidget* window)> drive);
  bool driven() const { return m_driven; }

 private:
  QTimer m_poll;
  bool m_driven = false;
};

// Runs dialog.DoModal() with drive(window) started from inside its modal
// loop; the test fails when the dialog never comes up. Returns what DoModal
// returned.
INT_PTR RunModal(CDialog& dialog, const std::function<void(QWidget* window)>& drive);

// Clicks the button of owner, and drives the modal window it opens; false
// when no window came up.
bool ClickAndDrive(QWidget* owner, const char* button, const std::function<void(QWidget* window)>& drive);

template <class Widget>
Widget* Find(QWidget* window, const char* objectName) {
  return window->findChild<Widget*>(QString::fromLatin1(objectName));
}

// The shown texts of the list's entries, top to bottom.
QStringList Entries(QListWidget* list);
// The selected row, -1 when none.
int SelectedRow(QListWidget* list);
void ClickEntry(QListWidget* list, int row);
void ClickButton(QWidget* window, const char* objectName);
// Focuses the field, selects what it holds and types the text over it.
void TypeInto(QWidget* field, const QString& text);

// How a test ends a dialog, as a data column says.
enum class Ending {
  Click,     // a click on the control
  Key,       // the key on the focus; Enter from the keypad, with its modifier
  CloseBox,  // the window system's close box
};

void End(QWidget* window, Ending ending, Qt::Key key, QWidget* control);

// Closes every message box that turns up with OK, recording what it showed.
class MessageBoxCloser {
 public:
  MessageBoxCloser();
  int count = 0;
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool hadOwner = false;

 private:
  QTimer m_timer;
};

}  // namespace gui_test

Q_DECLARE_METATYPE(gui_test::Ending)
