// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/cwinapp.h"
#include "platform/detail/code_page_text.h"
#include "platform/detail/focus_return.h"
#include "platform/detail/native_window.h"

using platform::detail::ToQString;

namespace {

// Shows a modal message box with one OK button and blocks until it is closed. The type's icon bits
// pick the icon, and any other value gives none.
QMessageBox::Icon IconFor(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
  // A modal dialog already open must own the box so that it stacks above it; otherwise the main
  // window does, or nobody when there is none yet.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) {
    CWnd* main = AfxGetMainWnd();
    owner = main != nullptr && main->m_hWnd != nullptr ? main->m_hWnd->widget() : nullptr;
  }
  CWinApp* app = AfxGetApp();
  QString body = ToQString(text != nullptr ? text : "");
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Declared before the box, so it is destroyed after it.
  const platform::detail::FocusReturn focusReturn;
  QMessageBox box(IconFor(type), ToQString(app != nullptr && app->m_pszAppName ? app->m_pszAppName : ""), body,
                  QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("AfxMessageBox"));
  // Otherwise Qt could take text that looks like markup for rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return IDOK;
}
