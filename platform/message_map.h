// Static message maps: per class a constant table of entries that routes a
// control notification (control id + notification code), a notification that
// the parent reflects back to its control, or a window message to a member
// handler, chained to the base class's table. The helpers take the handler
// with its exact signature, so a handler of another signature does not compile.
#pragma once

#include <span>
#include <variant>

#include "platform/resource_types.h"
#include "platform/win_types.h"

class CCmdTarget;

enum class MapEntryKind {
  Command,           // WM_COMMAND from a control or menu: id and code
  ReflectedCommand,  // a control's own notification, reflected by its parent: code
  Message,           // any other window message
};

// The handler signatures a map can hold. A new one (a handler that returns a
// brush or a cursor, say) is one more alternative here, one helper below and
// one case in CCmdTarget::CallHandler, which turns its result into LRESULT.
using VoidHandler = void (CCmdTarget::*)();
using WordLongHandler = void (CCmdTarget::*)(UINT, LPARAM);  // wParam, lParam
using CursorHandler = HCURSOR (CCmdTarget::*)();                // the handle is the result
using MapHandler = std::variant<VoidHandler, WordLongHandler, CursorHandler>;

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

// The entries, written in a map as on::BnClicked(IDC_CALCULATE, &CResponseForm::OnCalculate).
namespace on {

template <class Target>
constexpr MessageMapEntry Notify(UINT code, int id, void (Target::*handler)()) {
  return {MapEntryKind::Command, WM_COMMAND, code, id, static_cast<VoidHandler>(handler)};
}

// A command: a menu entry, an accelerator or a button's click.
template <class Target>
constexpr MessageMapEntry Command(int id, void (Target::*handler)()) {
  return Notify(BN_CLICKED, id, handler);
}

template <class Target>
constexpr MessageMapEntry BnClicked(int id, void (Target::*handler)()) {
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

}  // namespace on

// The first entry of the chain that matches; null when none does.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, MapEntryKind kind, UINT message,
                                        UINT code, int id);
