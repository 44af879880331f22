// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/batch_dict.h"

#include <string>
#include <string_view>

#include "calc/response.h"
#include "cli/batch_request.h"
#include "cli/json_outcome.h"

namespace py = pybind11;

namespace pyresonax {
namespace {

// A value as the batch line would carry it: a text as a JSON string, an
// integer as its digits, anything else as null, which the batch refuses for
// every key with the key's own message.
std::string JsonValue(const py::handle& value) {
  if (py::isinstance<py::str>(value)) return cli::JsonStringLiteral(value.cast<std::string>());
  if (py::isinstance<py::int_>(value) && !py::isinstance<py::bool_>(value)) return py::str(value);
  return "null";
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

py::dict CalculateDict(const py::handle& request) {
  if (!py::isinstance<py::dict>(request))
    throw py::type_error("request must be a dict, not " +
                         std::string(py::str(py::type::handle_of(request).attr("__name__"))));
  std::string line = "{";
  for (const auto& [key, value] : py::reinterpret_borrow<py::dict>(request)) {
    if (!py::isinstance<py::str>(key)) throw py::type_error("request keys must be strings");
    if (line.size() > 1) line += ',';
    line += cli::JsonStringLiteral(key.cast<std::string>()) + ':' + JsonValue(value);
  }
  line += '}';
  const cli::BatchLine parsed = cli::ParseBatchLine(line);
  if (!parsed.valid) {
    // A value of the wrong type is the batch's "must be a string" or "must be
    // an integer"; every other fault is in a value or a key.
    if (EndsWith(parsed.inputError, "must be a string") || EndsWith(parsed.inputError, "must be an integer"))
      throw py::type_error(parsed.inputError);
    throw py::value_error(parsed.inputError);
  }
  const std::string outcome = cli::OutcomeJsonText(calc::CalculateResponse(parsed.request));
  return py::module_::import("json").attr("loads")(outcome);
}

}  // namespace pyresonax
