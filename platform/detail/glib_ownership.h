// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: GLib's and GIO's objects, texts and errors held by smart
// pointers, each released the way GLib wants it released.
#pragma once

#include <glib-object.h>
#include <memory>

namespace platform::detail {

struct ObjectRelease {
  void operator()(gpointer object) const { g_object_unref(object); }
};
// A reference to a GObject (GAppInfo, GFile, ...).
template <class T>
using Owned = std::unique_ptr<T, ObjectRelease>;

// A list of GObject references, the objects released with it.
struct ObjectListRelease {
  void operator()(GList* list) const { g_list_free_full(list, g_object_unref); }
};
using OwnedObjectList = std::unique_ptr<GList, ObjectListRelease>;

struct TextRelease {
  void operator()(gchar* text) const { g_free(text); }
};
using OwnedText = std::unique_ptr<gchar, TextRelease>;

struct ErrorRelease {
  void operator()(GError* error) const { g_error_free(error); }
};
using OwnedError = std::unique_ptr<GError, ErrorRelease>;

}  // namespace platform::detail
