// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cmd_target.h"

#include "platform/detail/native_window.h"

// Finds the handler of a command in the object's message map and calls it. OnCmdMsg asks the
// virtual GetMessageMap, so the map of the derived class is searched, while the map made here has
// no entries. CallHandler turns the two raw parameters into the arguments that the handler's
// signature takes.
const MessageMap* CCmdTarget::GetThisMessageMap() {
  static constexpr MessageMap map{nullptr, {}};
  return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(int id, UINT code) {
  const MessageMapEntry* entry = FindMessageEntry(GetMessageMap(), MapEntryKind::Command, WM_COMMAND, code, id);
  if (entry == nullptr) return FALSE;
  // The handler learns neither id nor code: both parameters are passed as 0.
  CallHandler(*entry, 0, 0);
  return TRUE;
}

LRESULT CCmdTarget::CallHandler(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam) {
  struct Caller {
    CCmdTarget* target;
    WPARAM wParam;
    LPARAM lParam;
    // std::visit picks the overload by the handler type stored in the entry, so a new handler
    // signature needs its own overload here.
    LRESULT operator()(VoidHandler handler) const {
      (target->*handler)();
      return 0;
    }
    LRESULT operator()(WordLongHandler handler) const {
      (target->*handler)(static_cast<UINT>(wParam), lParam);
      return 0;
    }
    LRESULT operator()(CursorHandler handler) const { return reinterpret_cast<LRESULT>((target->*handler)()); }
    LRESULT operator()(CtlColorHandler handler) const {
      return reinterpret_cast<LRESULT>((target->*handler)(reinterpret_cast<CDC*>(wParam), static_cast<UINT>(lParam)));
    }
    LRESULT operator()(SetCursorHandler handler) const {
      auto* window = reinterpret_cast<HWND>(wParam);
      // The handler gets the window's object, or null when none is attached; the low word of
      // lParam is the hit code, the high word the mouse message.
      return (target->*handler)(window != nullptr ? window->attached() : nullptr, LOWORD(static_cast<WPARAM>(lParam)),
                                HIWORD(static_cast<WPARAM>(lParam)));
    }
  };
  return std::visit(Caller{this, wParam, lParam}, entry.handler);
}
