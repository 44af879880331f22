// Driving a modal window that a click opens from inside another's loop.
#pragma once

#include <QWidget>
#include <functional>

namespace contact_test {

// Clicks the button of owner, and drives the modal window it opens with
// drive(window) from inside that window's loop; the window is closed
// afterwards if drive left it open. False when no window came up.
bool ClickAndDrive(QWidget* owner, const char* button, const std::function<void(QWidget* window)>& drive);

}  // namespace contact_test
