// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls.h"

#include "platform/detail/control_widgets.h"
#include "platform/detail/code_page_text.h"

using platform::detail::ListBoxWidget;
using platform::detail::ToQString;

namespace {

// Carries out the list box operations on the toolkit's list widget, which holds all the state; the
// control object keeps none of its own. Each method fetches the widget here first and, while
// unattached, does nothing or reports LB_ERR. The cast requires that the object is bound to a list
// box control.
ListBoxWidget* ListOf(HWND hWnd) { return hWnd != nullptr ? static_cast<ListBoxWidget*>(hWnd->widget()) : nullptr; }

// Each entry keeps its text's bytes, so reading it back gives them unchanged.
constexpr int kBytesRole = Qt::UserRole;

}  // namespace

void CListBox::ResetContent() {
  if (ListBoxWidget* list = ListOf(m_hWnd)) list->clear();
}

int CListBox::InsertString(int index, LPCTSTR text) {
  ListBoxWidget* list = ListOf(m_hWnd);
  // With 3 entries, -1 and 0 to 3 are accepted; both -1 and 3 append.
  if (list == nullptr || index < -1 || index > list->count()) return LB_ERR;
  const int at = index == -1 ? list->count() : index;
  const std::string bytes = text != nullptr ? text : "";
  auto* item = new QListWidgetItem(ToQString(bytes));
  item->setData(kBytesRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  list->insertItem(at, item);
  return at;
}

int CListBox::SetCurSel(int index) {
  ListBoxWidget* list = ListOf(m_hWnd);
  if (list == nullptr) return LB_ERR;
  // Passing -1 is the way to clear the selection; it returns LB_ERR although the clearing was
  // done.
  if (index < 0 || index >= list->count()) {
    list->clearSelection();
    return LB_ERR;
  }
  list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  return index;
}

int CListBox::GetCurSel() const {
  ListBoxWidget* list = ListOf(m_hWnd);
  if (list == nullptr) return LB_ERR;
  // The selection is read rather than the current row, because clearSelection leaves the current
  // row where it was.
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? LB_ERR : list->row(selected.first());
}

int CListBox::GetCount() const {
  ListBoxWidget* list = ListOf(m_hWnd);
  return list != nullptr ? list->count() : LB_ERR;
}

void CListBox::GetText(int index, CString& text) const {
  ListBoxWidget* list = ListOf(m_hWnd);
  // An index out of range gives a null item, and the caller's text then becomes empty.
  QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
  const QByteArray bytes = item != nullptr ? item->data(kBytesRole).toByteArray() : QByteArray();
  text = std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
