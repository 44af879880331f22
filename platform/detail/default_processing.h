// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: what a window does with a message its object does not handle
// (CWnd::Default), or that reaches a window without an object.
#pragma once

#include "platform/win_types.h"

namespace platform::detail {

class NativeWindow;

LRESULT DefaultProcessing(NativeWindow* window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::detail
