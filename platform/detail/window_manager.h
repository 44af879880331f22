// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: what a top-level window asks of the X11 window manager, and what
// the manager says it supports. A window's state is the manager's to change:
// the requests here leave the toolkit's idea of the state alone, and the
// toolkit learns the outcome from WM_STATE and _NET_WM_STATE as the manager
// sets them. The requests are for X11 displays only; elsewhere the toolkit's
// own requests are the way.
#pragma once

#include <QWidget>

namespace platform::detail {

bool OnX11();

// Whether a window manager runs on the X11 display and lists the atom (say
// "_NET_WM_MOVERESIZE") in _NET_SUPPORTED. False on other window systems.
bool WindowManagerSupports(const char* atomName);

// ICCCM's WM_CHANGE_STATE to IconicState.
void RequestIconic(QWidget* window);
// Maps an iconic window again, which gives it back its normal state.
void RequestDeiconify(QWidget* window);
// _NET_WM_STATE: adds or removes both maximized states.
void RequestMaximized(QWidget* window, bool maximized);
// _NET_WM_MOVERESIZE with _NET_WM_MOVERESIZE_MOVE_KEYBOARD: the manager moves
// the window by the arrow keys until Enter, or Escape which puts it back.
void RequestKeyboardMove(QWidget* window);
// _NET_WM_STATE_SKIP_TASKBAR on a window not yet shown.
void KeepOffTaskbar(QWidget* window);

}  // namespace platform::detail
