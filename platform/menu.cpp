// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/menu.h"

namespace {
// Keeps a menu's entries in one vector whose index is the position. Changing a state and reading a
// state or text go through Find, which takes the item as position or command id by its flags. A
// missing entry gives kNoEntry, or an empty text.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED;
constexpr UINT kNoEntry = static_cast<UINT>(-1);
}  // namespace

BOOL CMenu::AppendMenu(UINT flags, UINT idNewItem, LPCTSTR newItem) {
  if (flags & MF_SEPARATOR) {
    m_entries.push_back({MF_SEPARATOR, 0, std::string()});
  } else {
    m_entries.push_back({flags & kStateBits, idNewItem, newItem != nullptr ? newItem : ""});
  }
  return TRUE;
}

const CMenu::Entry* CMenu::Find(UINT item, UINT flags) const {
  if (flags & MF_BYPOSITION) return item < m_entries.size() ? &m_entries[item] : nullptr;
  for (const Entry& entry : m_entries) {
    // Separators carry id 0, so without this test a search for command 0 could return one.
    if (!(entry.flags & MF_SEPARATOR) && entry.id == item) return &entry;
  }
  return nullptr;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
  auto* entry = const_cast<Entry*>(Find(item, enable));
  if (entry == nullptr) return kNoEntry;
  const UINT previous = entry->flags & kStateBits;
  // MF_ENABLED is 0, so enabling just clears both bits; 0x0401 (by position, grayed) stores only
  // 0x0001.
  entry->flags = (entry->flags & ~kStateBits) | (enable & kStateBits);
  return previous;
}

void CMenu::RemoveAll() { m_entries.clear(); }

int CMenu::GetMenuItemCount() const { return static_cast<int>(m_entries.size()); }

UINT CMenu::GetMenuItemID(int position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= m_entries.size()) return kNoEntry;
  return m_entries[static_cast<std::size_t>(position)].id;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
  const Entry* entry = Find(item, flags);
  // kNoEntry has every bit set, so compare with it before testing single flags.
  return entry != nullptr ? entry->flags : kNoEntry;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  const Entry* entry = Find(item, flags);
  text = entry != nullptr ? entry->text : std::string();
  return text.GetLength();
}
