// SPDX-License-Identifier: GPL-3.0-or-later
// Internal: a dialog window and its controls, made from a template.
#pragma once

#include <QWidget>

#include "platform/detail/control_widgets.h"
#include "platform/resource_types.h"

namespace platform::detail {

// The dialog, not yet shown, with every control in template order (the order
// of creation and of Tab); its NativeWindow is NativeWindow::Of(result).
DialogWindow* BuildDialog(const DialogTemplate& dialog, QWidget* owner);

// The first visible control that is a tab stop, in template order.
QWidget* FirstTabStop(QWidget* dialog);

}  // namespace platform::detail
