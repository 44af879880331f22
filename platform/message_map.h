// SPDX-License-Identifier: GPL-3.0-or-later
// Static message maps: per class a constant table of entries that routes a
// control notification (control id + notification code), a notification that
// the parent reflects back to its control, or a window message to a member
// handler, chained to the base class's table. The helpers take the handler
// with its exact signature, so a handler of another signature does not compile.
#pragma once

#include <span>
#include <variant>

#include "platform/gdi.h"
#include "platform/resource_types.h"
#include "platform/win_types.h"

class CCmdTarget;
class CDC;
class CWnd;

enum class MapEntryKind {
  Command,           // WM_COMMAND from a control or menu: id and code
  ReflectedCommand,  // a control's own notification, reflected by its parent: code
  Message,           // any other window message
  ReflectedMessage,  // a message about a control, reflected back to it by its parent
};

// The handler signatures a map can hold. A new one (a handler that returns a
// brush or a cursor, say) is one more alternative here, one helper below and
// one case in CCmdTarget::CallHandler, which turns its result into LRESULT.
using VoidHandler = void (CCmdTarget::*)();
using WordLongHandler = void (CCmdTarget::*)(UINT, LPARAM);  // wParam, lParam
using CursorHandler = HCURSOR (CCmdTarget::*)();             // the handle is the result
// The reflected colour query: the drawing context and the kind of control
// (CTLCOLOR_STATIC); the brush the background is painted with is the result.
using CtlColorHandler = HBRUSH (CCmdTarget::*)(CDC*, UINT);
// WM_SETCURSOR: the window under the pointer, the hit-test code and the
// mouse message; TRUE when the pointer was set.
using SetCursorHandler = BOOL (CCmdTarget::*)(CWnd*, UINT, UINT);
using MapHandler = std::variant<VoidHandler, WordLongHandler, CursorHandler, CtlColorHandler, SetCursorHandler>;

struct MessageMapEntry {
  MapEntryKind kind;
  UINT message;
  UINT code;
  int id;
  MapHandler handler;
};

struct MessageMap {
  const MessageMap* (*base)();  // null for the root of the chain
  std::span<const MessageMapEntry> entries;
};

// The entries, written in a map as on::Command(IDC_CALCULATE, &CResponseForm::OnCalculate).
namespace on {

template <class Target>
constexpr MessageMapEntry Notify(UINT code, int id, void (Target::*handler)()) {
  return {MapEntryKind::Command, WM_COMMAND, code, id, static_cast<VoidHandler>(handler)};
}

// A command: a menu entry, an accelerator or a button's click (BN_CLICKED).
template <class Target>
constexpr MessageMapEntry Command(int id, void (Target::*handler)()) {
  return Notify(BN_CLICKED, id, handler);
}

template <class Target>
constexpr MessageMapEntry EnChange(int id, void (Target::*handler)()) {
  return Notify(EN_CHANGE, id, handler);
}

template <class Target>
constexpr MessageMapEntry LbnSelchange(int id, void (Target::*handler)()) {
  return Notify(LBN_SELCHANGE, id, handler);
}

// In a control's own map: its notification, reflected back by its parent.
template <class Target>
constexpr MessageMapEntry Reflected(UINT code, void (Target::*handler)()) {
  return {MapEntryKind::ReflectedCommand, WM_COMMAND, code, 0, static_cast<VoidHandler>(handler)};
}

template <class Target>
constexpr MessageMapEntry Message(UINT message, void (Target::*handler)()) {
  return {MapEntryKind::Message, message, 0, 0, static_cast<VoidHandler>(handler)};
}

template <class Target>
constexpr MessageMapEntry Message(UINT message, void (Target::*handler)(UINT, LPARAM)) {
  return {MapEntryKind::Message, message, 0, 0, static_cast<WordLongHandler>(handler)};
}

template <class Target>
constexpr MessageMapEntry Message(UINT message, HCURSOR (Target::*handler)()) {
  return {MapEntryKind::Message, message, 0, 0, static_cast<CursorHandler>(handler)};
}

// In a control's own map: the parent's colour query for the control.
template <class Target>
constexpr MessageMapEntry CtlColorReflect(HBRUSH (Target::*handler)(CDC*, UINT)) {
  return {MapEntryKind::ReflectedMessage, WM_CTLCOLOR, 0, 0, static_cast<CtlColorHandler>(handler)};
}

template <class Target>
constexpr MessageMapEntry SetCursor(BOOL (Target::*handler)(CWnd*, UINT, UINT)) {
  return {MapEntryKind::Message, WM_SETCURSOR, 0, 0, static_cast<SetCursorHandler>(handler)};
}

}  // namespace on

// The first entry of the chain that matches; null when none does.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, MapEntryKind kind, UINT message, UINT code, int id);

// In a class body: the class has a message map of its own. It leaves the
// access at protected.
#define DECLARE_MESSAGE_MAP()                                                      \
 protected:                                                                        \
  const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); } \
  static const MessageMap* GetThisMessageMap();

// In the class's source file: its entries, looked up in order, then its base
// class's map.
//   BEGIN_MESSAGE_MAP(CResponseForm, CDialog)
//     on::Command(IDC_CALCULATE, &CResponseForm::OnCalculate),
//   END_MESSAGE_MAP()
#define BEGIN_MESSAGE_MAP(theClass, baseClass)      \
  const MessageMap* theClass::GetThisMessageMap() { \
    using MapBaseClass = baseClass;                 \
    static const MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                     \
  }                                                                           \
  ;                                                                           \
  static constexpr MessageMap map{&MapBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                                \
  }
