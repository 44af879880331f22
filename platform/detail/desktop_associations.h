// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: what the desktop's association database (GIO) says about the
// applications that open things, in the terms the shell and the registry
// view need.
#pragma once

#include <gio/gdesktopappinfo.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::detail {

// Whether the application takes a URL: its Exec line has %u or %U, or no
// file or URL code at all (it is given the target at the end); one that
// takes only files (%f %F) is no handler for a URL.
bool TakesUrls(GAppInfo* app);

// The desktop id (e.g. "browser.desktop") of the application for web pages:
// the desktop's default for text/html as GIO resolves it (mimeapps.list in
// every XDG place, with or without a mimeinfo.cache, a default whether or
// not its desktop file lists text/html). None when there is none, when it
// takes only files, or when GIO reaches only an application for text/plain
// (a kind of text/html), an editor and no browser.
std::optional<std::string> WebPageApplicationId();

// The command line of the installed application with this desktop id: its
// Exec line with %u %U %f %F written "%1", %% as %, %i %c %k expanded
// (quoted) and the deprecated field codes dropped, behind the terminal when
// it asks for one; none when no such application is installed, or it asks
// for a terminal and the desktop has none.
std::optional<std::string> OpenCommandOf(const std::string& desktopId);

// What a handler is started on: a URI, and for a local file its path.
struct LaunchTarget {
  const char* uri;
  const char* path;  // null for a URL
};

// The arguments that start the application on this target: its Exec line
// split as the desktop splits it, %u %U giving the URI and %f %F the path,
// each as one untouched argument (a URL gives no path: %f %F are dropped),
// behind the terminal when it asks for one; none when the line cannot be
// split, or a terminal is wanted and the desktop has none.
std::optional<std::vector<std::string>> LaunchArguments(GDesktopAppInfo* app, const LaunchTarget& target);

}  // namespace platform::detail
