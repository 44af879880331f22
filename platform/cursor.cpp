// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cursor.h"

#include <QPixmap>
#include <QPointer>

#include "platform/cwinapp.h"
#include "platform/detail/icon_image.h"
#include "platform/detail/pointer.h"

namespace {

// Tracks the window under the pointer and the cursor last set, and shows that cursor on the
// window. SetPointerWindow must name the window before SetCursor can change its pointer;
// ShowDefaultPointer later undoes such a change. The QPointer turns null when the window is
// destroyed, so no stale widget is touched.
QPointer<QWidget> g_pointerWindow;
HCURSOR g_cursor = nullptr;

}  // namespace

namespace platform::detail {

void SetPointerWindow(QWidget* window) { g_pointerWindow = window; }

// Marks the windows whose pointer SetCursor chose, so that the default
// leaves the toolkit's own pointers (the edits' text cursor) alone.
constexpr const char* kChosenPointer = "platformChosenPointer";

void ShowDefaultPointer(QWidget* window) {
  if (!window->property(kChosenPointer).toBool()) return;
  window->unsetCursor();
  window->setProperty(kChosenPointer, false);
  // With the cursor forgotten, the next SetCursor returns null as the previous one.
  g_cursor = nullptr;
}

QCursor ToQCursor(HCURSOR cursor) {
  // A blank pointer is how a null cursor hides the pointer; a cursor without images is treated
  // alike.
  if (cursor == nullptr || cursor->images.empty()) return QCursor(Qt::BlankCursor);
  return QCursor(QPixmap::fromImage(ToImage(cursor->images.front())), cursor->hotSpotX, cursor->hotSpotY);
}

}  // namespace platform::detail

HINSTANCE AfxFindResourceHandle(int id, int type) {
  HINSTANCE module = AfxGetResourceHandle();
  return type == RT_GROUP_CURSOR && FindCursor(module, id) != nullptr ? module : nullptr;
}

HCURSOR LoadCursor(HINSTANCE module, int id) { return FindCursor(module, id); }

HCURSOR SetCursor(HCURSOR cursor) {
  const HCURSOR previous = g_cursor;
  // The cursor is recorded even when no pointer window is known, so the next call still returns
  // it.
  g_cursor = cursor;
  if (g_pointerWindow != nullptr) {
    g_pointerWindow->setCursor(platform::detail::ToQCursor(cursor));
    g_pointerWindow->setProperty(platform::detail::kChosenPointer, true);
  }
  return previous;
}
