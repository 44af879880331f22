// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_metrics.h"

// Answers from the index alone, without asking the desktop for anything.
int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXICON:
    case SM_CYICON:
      return 32;
    default:
      return 0;
  }
}
