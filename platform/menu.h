// SPDX-License-Identifier: GPL-3.0-or-later
// A menu as the windows hold it: text entries with a command id, and
// separators, in order. The window menu of a dialog is one (GetSystemMenu).
#pragma once

#include <string>
#include <vector>

#include "platform/cstring.h"
#include "platform/win_types.h"

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;

class CMenu {
 public:
  // A separator (MF_SEPARATOR: no id, no text) or a text entry (MF_STRING)
  // at the end; "&" marks the letter that follows as the entry's mnemonic.
  BOOL AppendMenu(UINT flags, UINT idNewItem = 0, LPCTSTR newItem = nullptr);
  // MF_ENABLED or MF_GRAYED, the entry found by command or by position;
  // returns its previous state, or (UINT)-1 when there is no such entry.
  UINT EnableMenuItem(UINT item, UINT enable);
  void RemoveAll();

  int GetMenuItemCount() const;
  // The entry's command id: 0 for a separator, (UINT)-1 past the end.
  UINT GetMenuItemID(int position) const;
  // MF_SEPARATOR, MF_GRAYED and MF_DISABLED as they apply; (UINT)-1 when
  // there is no such entry.
  UINT GetMenuState(UINT item, UINT flags) const;
  // The entry's text, "&" included; its length.
  int GetMenuString(UINT item, CString& text, UINT flags) const;

 private:
  struct Entry {
    UINT flags;
    UINT id;
    std::string text;
  };
  const Entry* Find(UINT item, UINT flags) const;

  std::vector<Entry> m_entries;
};
