// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: what assistive tools (the accessibility bus) see of the controls
// and what they may do with them. What a tool does reaches the dialog as the
// same gesture by mouse or keyboard would: a list entry it chooses is
// reported with LBN_SELCHANGE, a notifying static it presses with
// STN_CLICKED; buttons and edits report through their widgets as usual.
#pragma once

#include <QWidget>

namespace platform::detail {

// Makes the layer's controls answer for themselves; once per process, before
// the first dialog is shown.
void InstallAccessibility();

// Called once the control and its window are complete: an interface Qt made
// for it while it was being built gives way to the layer's own.
void AnswerFor(QWidget* control);

}  // namespace platform::detail
