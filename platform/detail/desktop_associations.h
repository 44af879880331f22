// Internal: what the desktop's association database (GIO) says about the
// applications that open things, in the terms the registry view needs.
#pragma once

#include <optional>
#include <string>

namespace platform::detail {

// The desktop id (e.g. "browser.desktop") of the default application for web
// pages: the user's default for text/html when it claims text/html itself,
// else the first application that claims it and opens URLs; none when no
// application does (GIO's fallback to a text/plain editor is no browser).
std::optional<std::string> WebPageApplicationId();

// The command line of the installed application with this desktop id: its
// Exec line with %u %U %f %F written "%1", %% as %, %i %c %k expanded
// (quoted) and the deprecated field codes dropped; none when no such
// application is installed.
std::optional<std::string> OpenCommandOf(const std::string& desktopId);

}  // namespace platform::detail
