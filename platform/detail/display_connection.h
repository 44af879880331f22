// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the display: the window system the program runs on, and a clear
// word instead of the toolkit's abort when there is none.
#pragma once

#include <memory>

class QApplication;

namespace platform::detail {

// The toolkit's application on the desktop session's display. Nothing from
// the command line reaches the toolkit; its environment variables
// (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...) keep working. When no display can
// be opened, says so on standard error, naming the variables tried, and ends
// the process with status 1.
std::unique_ptr<QApplication> OpenDisplay(const char* programPath);

// Ends the toolkit's application once the program is done. On Wayland the
// process ends here, with the exit code: Qt 6.4's Wayland client can
// deadlock stopping its event thread when it tears the connection down, and
// the connection needs no goodbye (the compositor cleans up when its socket
// closes).
void CloseDisplay(std::unique_ptr<QApplication> application, int exitCode);

}  // namespace platform::detail
