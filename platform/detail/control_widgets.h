// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: the widgets that stand for the template's controls, each with the
// looks and keyboard behaviour its class and style give it.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "platform/detail/native_window.h"
#include "platform/detail/window_edges.h"

namespace platform::detail {

// The dialog window: Escape and the close box give IDCANCEL, Enter gives IDOK
// (a push button or a result field with the focus takes Enter first);
// Shift+F10 and the menu key ask the focus for its context menu.
class DialogWindow : public QDialog {
 public:
  explicit DialogWindow(QWidget* owner);
  void RequestContextMenu();
  // Lifts a fixed size until the window is no longer maximized, so that it
  // can fill the screen; the size is fixed again once it is restored.
  void AllowMaximizing();

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Painting is the window's WM_PAINT.
  void paintEvent(QPaintEvent* event) override;

 private:
  void FixSizeOnceRestored();
  QSize m_fixedSize;  // while lifted
};

// An ordinary push button: never the default, Enter and the space bar press it.
// The edges its extended style gives frame the button, which is drawn and
// pressed inside them only: a click on the edges presses nothing.
class PushButtonWidget : public QPushButton {
 public:
  PushButtonWidget(QWidget* parent, DWORD exStyle);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override;

 private:
  QRect ClientRect() const;
  std::vector<EdgeRing> m_edges;
};

// A single-selection list box reporting every selection the user makes,
// a click on the entry already selected included. Only the user's left
// button and the movement keys select; nothing a user does clears the
// selection. The current item is the caret; with none, the first entry is.
class ListBoxWidget : public QListWidget {
 public:
  // Entries are one font height tall; notify: the list box reports
  // LBN_SELCHANGE to its dialog.
  ListBoxWidget(QWidget* parent, int itemHeight, bool notify);
  // Selects the entry and reports it, as a left click on it does.
  void ChooseEntry(int row) { Select(row, true); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The entry under the pointer, the last one below the entries and the
  // first above them; -1 when the list is empty.
  int RowNearest(const QPoint& position) const;
  // The entry the key moves the caret to, -1 for a key that moves nothing.
  int RowForKey(const QKeyEvent* event) const;
  int Caret() const;
  // Selects the row; with always, it is reported even when it was selected.
  void Select(int row, bool always);
  bool m_notify;
};

// A single-line edit. What is pasted into it (keys, its menu, the X11
// selection), dropped on it or inserted by an assistive tool keeps its first
// line only. Losing the focus hides the selection, as Qt's line edit does by
// dropping it; with keepSelection (ES_NOHIDESEL) it stays.
class SingleLineEditWidget : public QLineEdit {
 public:
  SingleLineEditWidget(QWidget* parent, bool keepSelection);

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool m_keepSelection;
};

// Without ES_NOHIDESEL an edit shows its selection only while it has the
// focus in the active window.
void HideSelectionWithoutFocus(QWidget* edit);

// A multi-line edit; read-only ones take Enter and do nothing with it.
class MultiLineEditWidget : public QPlainTextEdit {
 public:
  MultiLineEditWidget(QWidget* parent, bool wantReturn);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool m_wantReturn;
};

// A group box: frame and caption only, drawn beneath its siblings and
// transparent for the mouse, so the controls it frames stay reachable.
class GroupFrameWidget : public QWidget {
 public:
  explicit GroupFrameWidget(QWidget* parent);
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_caption;
};

}  // namespace platform::detail
