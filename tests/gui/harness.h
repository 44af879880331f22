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

// Runs dialog.DoModal() with drive(window) started from inside its modal
// loop; the dialog is closed afterwards if drive left it open. Returns what
// DoModal returned.
INT_PTR RunModal(CDialog& dialog, const std::function<void(QWidget* window)>& drive);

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
