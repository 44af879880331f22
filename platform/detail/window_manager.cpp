// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace platform::detail {

namespace {

// Talks to the X11 window manager over the toolkit's own xcb connection. OnX11 and
// WindowManagerSupports tell what is possible; the Request functions then ask, mostly by a client
// message sent through the root window, and do not wait for the outcome. Those functions and
// KeepOffTaskbar use the connection without testing it, so OnX11 must be true before they are
// called.
constexpr uint32_t kIconicState = 3;  // ICCCM
constexpr uint32_t kStateRemove = 0;  // _NET_WM_STATE actions
constexpr uint32_t kStateAdd = 1;
constexpr uint32_t kMoveKeyboard = 10;      // _NET_WM_MOVERESIZE_MOVE_KEYBOARD
constexpr uint32_t kNormalApplication = 1;  // source indication of a request

// xcb allocates replies with malloc and leaves them to the caller to free.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* Connection() {
  // The interface is null when the toolkit runs on another platform than X11, such as Wayland.
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // Waits for the server's reply. The 0 (only_if_exists) makes the server create an unknown name,
  // so XCB_ATOM_NONE comes back only when the request fails.
  const ReplyPointer<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The 32-bit values of a window's property of the type.
std::vector<uint32_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                               xcb_atom_t type) {
  const ReplyPointer<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr),
      &std::free);
  // A property that is not set comes back with format 0 and no type, so it ends here as an empty
  // list.
  if (reply == nullptr || reply->format != 32 || reply->type != type) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes, so 8 bytes give two values.
  return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// The manager's check window names itself: a manager runs (EWMH).
bool ManagerRuns(xcb_connection_t* connection) {
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  const std::vector<uint32_t> child = Property(connection, Root(connection), check, XCB_ATOM_WINDOW);
  // A manager that died can leave the root's property behind. If the root names window 0x400001,
  // that window must exist and carry 0x400001 in the same property. The test for empty comes first
  // because front() needs an element.
  return !child.empty() && Property(connection, child.front(), check, XCB_ATOM_WINDOW) == child;
}

// A client message about the window to the manager, through the root.
void SendToManager(QWidget* window, const char* type, std::initializer_list<uint32_t> data) {
  xcb_connection_t* connection = Connection();
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window->winId());
  message.type = Atom(connection, type);
  // The event has room for five values; those not given stay zero from the initialization above.
  std::copy(data.begin(), data.end(), message.data.data32);
  // With these masks the event reaches the clients that selected them on the root, as a window
  // manager does.
  xcb_send_event(connection, 0, Root(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // xcb buffers requests, so without the flush this one could stay unsent.
  xcb_flush(connection);
}

}  // namespace

bool OnX11() { return Connection() != nullptr; }

bool WindowManagerSupports(const char* atomName) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr || !ManagerRuns(connection)) return false;
  const std::vector<uint32_t> supported =
      Property(connection, Root(connection), Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  return std::find(supported.begin(), supported.end(), Atom(connection, atomName)) != supported.end();
}

void RequestIconic(QWidget* window) { SendToManager(window, "WM_CHANGE_STATE", {kIconicState}); }

void RequestDeiconify(QWidget* window) {
  xcb_connection_t* connection = Connection();
  // Mapping an iconic window is how ICCCM has a client ask for its normal state.
  xcb_map_window(connection, static_cast<xcb_window_t>(window->winId()));
  xcb_flush(connection);
}

void RequestMaximized(QWidget* window, bool maximized) {
  xcb_connection_t* connection = Connection();
  // Both directions travel in one message, so the manager changes them together.
  SendToManager(window, "_NET_WM_STATE",
                {maximized ? kStateAdd : kStateRemove, Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                 Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"), kNormalApplication});
}

void RequestKeyboardMove(QWidget* window) {
  // The values are the pointer's x and y, the direction, the button and the source; a keyboard
  // move has no pointer position or button to give.
  SendToManager(window, "_NET_WM_MOVERESIZE", {0, 0, kMoveKeyboard, 0, kNormalApplication});
}

void KeepOffTaskbar(QWidget* window) {
  xcb_connection_t* connection = Connection();
  // The toolkit adds its own states to these when it shows the window.
  const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  // Written straight into the property, which a manager reads when the window is mapped; on a
  // mapped window EWMH wants a client message instead. Appending keeps the states already there.
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()),
                      Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &skip);
  xcb_flush(connection);
}

}  // namespace platform::detail
