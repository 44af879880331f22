// SPDX-License-Identifier: GPL-3.0-or-later
// A batch line read by a parser that says exactly what is wrong with it, in
// the batch's own words and byte positions. It is the measure of what a line
// means; the fast reader of cli/batch_request.h hands it every line that is
// not plainly a request.
#pragma once

#include <string_view>

#include "cli/batch_request.h"

namespace cli {

BatchLine DiagnoseBatchLine(std::string_view line);

}  // namespace cli
