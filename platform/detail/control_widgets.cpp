// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/control_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QValidator>
#include <algorithm>

namespace platform::detail {

namespace {

bool IsEnterKey(const QKeyEvent* event) {
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  return plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

void SendCommand(QWidget* window, int id) {
  if (NativeWindow* native = NativeWindow::Of(window)) {
    native->Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
  }
}

// List entries one font height tall, as the list boxes of the templates have.
class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(QObject* parent, int height) : QStyledItemDelegate(parent), m_height(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(m_height);
    return size;
  }

 private:
  int m_height;
};

// Every change of a line edit's text passes its validator with the caret
// after what was inserted; from a line break in there to the caret is
// dropped, which leaves the first line of the inserted text.
class FirstLineOfInsertion : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    for (int i = 0; i < pos && i < input.size(); ++i) {
      if (input.at(i) == u'\r' || input.at(i) == u'\n') {
        input.remove(i, pos - i);
        pos = i;
        break;
      }
    }
    return Acceptable;
  }
};

}  // namespace

DialogWindow::DialogWindow(QWidget* owner) : QDialog(owner) {}

void DialogWindow::AllowMaximizing() {
  if (m_fixedSize.isValid() || minimumSize() != maximumSize()) return;
  m_fixedSize = minimumSize();
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void DialogWindow::FixSizeOnceRestored() {
  // Only once the window has its size back: fixing it earlier would resize
  // it where it is, while the window manager puts it back where it was.
  if (!m_fixedSize.isValid() || (windowState() & Qt::WindowMaximized) || size() != m_fixedSize) return;
  setMaximumSize(m_fixedSize);
  m_fixedSize = QSize();
}

void DialogWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) FixSizeOnceRestored();
  QDialog::changeEvent(event);
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
  FixSizeOnceRestored();
  QDialog::resizeEvent(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    SendCommand(this, IDCANCEL);
  } else if (IsEnterKey(event)) {
    SendCommand(this, IDOK);
  } else if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    SendCommand(this, static_cast<int>(ID_HELP));
  } else if ((event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) ||
             (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)) {
    RequestContextMenu();
  } else {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
}

void DialogWindow::RequestContextMenu() {
  // To the focus, at its caret where it has one: an edit shows its own menu;
  // what a control leaves goes up to the dialog, whose is the window menu.
  QWidget* target = focusWidget() != nullptr ? focusWidget() : this;
  const QRect caret = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const QPoint at = caret.isValid() ? caret.bottomLeft() : target->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &request);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // The close box and Alt+F4 are the system's close command; the dialog turns
  // it into IDCANCEL, which ends the modal loop when the object lets it.
  event->ignore();
  if (NativeWindow* native = NativeWindow::Of(this)) native->Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWindow::paintEvent(QPaintEvent*) {
  if (NativeWindow* native = NativeWindow::Of(this)) native->Send(WM_PAINT);
}

PushButtonWidget::PushButtonWidget(QWidget* parent, DWORD exStyle) : QPushButton(parent), m_edges(EdgeRings(exStyle)) {
  setAutoDefault(false);
  setDefault(false);
}

QRect PushButtonWidget::ClientRect() const {
  const int edge = static_cast<int>(m_edges.size());
  return rect().adjusted(edge, edge, -edge, -edge);
}

void PushButtonWidget::paintEvent(QPaintEvent* event) {
  if (m_edges.empty()) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.rect = PaintEdgeRings(painter, rect(), m_edges, palette());
  style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

bool PushButtonWidget::hitButton(const QPoint& position) const { return ClientRect().contains(position); }

void PushButtonWidget::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(event)) {
    click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

ListBoxWidget::ListBoxWidget(QWidget* parent, int itemHeight, bool notify) : QListWidget(parent), m_notify(notify) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);
  setUniformItemSizes(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setItemDelegate(new FixedHeightDelegate(this, itemHeight));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  Select(RowNearest(event->position().toPoint()), true);
}

void ListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ListBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (event->buttons() & Qt::LeftButton) Select(RowNearest(event->position().toPoint()), false);
}

void ListBoxWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

int ListBoxWidget::RowNearest(const QPoint& position) const {
  if (count() == 0) return -1;
  if (QListWidgetItem* item = itemAt(position)) return row(item);
  return position.y() < visualItemRect(item(0)).top() ? 0 : count() - 1;
}

int ListBoxWidget::Caret() const { return currentRow() >= 0 ? currentRow() : 0; }

int ListBoxWidget::RowForKey(const QKeyEvent* event) const {
  if (count() == 0 || (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) return -1;
  const int rowHeight = std::max(1, sizeHintForRow(0));
  const int page = std::max(1, viewport()->height() / rowHeight - 1);
  const int last = count() - 1;
  const int caret = Caret();
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      return std::max(0, caret - 1);
    case Qt::Key_Down:
    case Qt::Key_Right:
      return std::min(last, caret + 1);
    case Qt::Key_Home:
      return 0;
    case Qt::Key_End:
      return last;
    case Qt::Key_PageUp:
      return std::max(0, caret - page);
    case Qt::Key_PageDown:
      return std::min(last, caret + page);
    default:
      break;
  }
  // A character selects the next entry after the caret that starts with it.
  const QString typed = event->text();
  if (typed.size() != 1 || !typed.at(0).isPrint() || typed.at(0).isSpace() ||
      (event->modifiers() & Qt::ControlModifier)) {
    return -1;
  }
  for (int step = 1; step <= count(); ++step) {
    const int candidate = (caret + step) % count();
    if (item(candidate)->text().startsWith(typed, Qt::CaseInsensitive)) return candidate;
  }
  return -1;
}

void ListBoxWidget::keyPressEvent(QKeyEvent* event) {
  const int target = RowForKey(event);
  if (target < 0) {
    // Not the list's key (Enter, Escape, Ctrl+Space, ...): the dialog's.
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  Select(target, false);
}

void ListBoxWidget::Select(int row, bool always) {
  if (row < 0) return;
  const QList<QListWidgetItem*> selected = selectedItems();
  const bool changed = selected.isEmpty() || this->row(selected.first()) != row;
  setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  scrollToItem(item(row));
  if (!changed && !always) return;
  if (NativeWindow* native = NativeWindow::Of(this); m_notify && native != nullptr) {
    native->Notify(LBN_SELCHANGE);
  }
}

SingleLineEditWidget::SingleLineEditWidget(QWidget* parent, bool keepSelection)
    : QLineEdit(parent), m_keepSelection(keepSelection) {
  setValidator(new FirstLineOfInsertion(this));
}

void SingleLineEditWidget::focusOutEvent(QFocusEvent* event) {
  const int start = selectionStart();
  const int length = selectionLength();
  QLineEdit::focusOutEvent(event);
  if (m_keepSelection && start >= 0 && !hasSelectedText()) setSelection(start, length);
}

void HideSelectionWithoutFocus(QWidget* edit) {
  // Unfocused edits and those of an inactive window paint with the inactive
  // colours: there the selection takes the colours of plain text.
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
  edit->setPalette(palette);
}

MultiLineEditWidget::MultiLineEditWidget(QWidget* parent, bool wantReturn)
    : QPlainTextEdit(parent), m_wantReturn(wantReturn) {
  setTabChangesFocus(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MultiLineEditWidget::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(event) && (isReadOnly() || m_wantReturn)) {
    if (!isReadOnly()) QPlainTextEdit::keyPressEvent(event);
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

GroupFrameWidget::GroupFrameWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void GroupFrameWidget::SetCaption(const QString& caption) {
  m_caption = caption;
  update();
}

void GroupFrameWidget::paintEvent(QPaintEvent*) {
  // An etched frame whose top line runs through the middle of the caption,
  // the caption set in a little from the left on the dialog's face colour.
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int top = metrics.height() / 2;
  const QRect frame = rect().adjusted(0, top, -2, -2);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(frame);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.translated(1, 1));
  if (m_caption.isEmpty()) return;
  const int indent = metrics.averageCharWidth() + 2;
  const QRect caption(indent, 0, metrics.horizontalAdvance(m_caption) + 2, metrics.height());
  painter.fillRect(caption, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

}  // namespace platform::detail
