// SPDX-License-Identifier: GPL-3.0-or-later
// The module resonax: the calculation core for Python, one request at a time
// (calculate) or over NumPy arrays of numbers (force_response, base_response,
// validate).
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/applied_force.h"
#include "calc/base_excitation.h"
#include "calc/catalogue.h"
#include "sweep/sweep_csv.h"
#include "cli/usable_cpus.h"
#include "python/array_arguments.h"
#include "python/batch_dict.h"
#include "python/element_response.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace pyresonax {
namespace {

// "'N', 'lbf'": a list's unit names as the messages and the help show them.
std::string Names(std::span<const calc::UnitEntry> units) {
  std::string names;
  for (const calc::UnitEntry& entry : units) {
    // The text is empty only before the first entry, so the separator falls between names and not
    // in front of them.
    if (!names.empty()) names += ", ";
    names += '\'' + std::string(calc::UnitSymbol(entry.unit)) + '\'';
  }
  return names;
}

// Keeps the order of the catalogue list, and gives a tuple so that Python code cannot alter it in
// place.
py::tuple NameTuple(std::span<const calc::UnitEntry> units) {
  py::tuple names(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) names[i] = calc::UnitSymbol(units[i].unit);
  return names;
}

// The request's unit number for a unit name of the list.
int UnitIndex(std::span<const calc::UnitEntry> units, const std::string& argument, const std::string& name) {
  // The comparison is exact, so case matters. What is returned is the entry's own index, not its
  // position in the list.
  for (const calc::UnitEntry& entry : units)
    if (name == calc::UnitSymbol(entry.unit)) return entry.index;
  // pybind11 turns this into a Python ValueError that names the keyword at fault: with the units N
  // and lbf, an 'x' given as force_unit reads "force_unit must be one of 'N', 'lbf', not 'x'".
  throw py::value_error(argument + " must be one of " + Names(units) + ", not '" + name + "'");
}

// Turns the threads argument into a count. It reads a Python object, so it has to run while the
// GIL is held; both users call it before RunInBlocks starts its work.
int Threads(const py::object& threads) {
  // A call that names none uses the processors this process may run on.
  if (threads.is_none()) return static_cast<int>(cli::UsableCpuCount());
  const int count = threads.cast<int>();
  // Refuses 0 and negative counts; no upper limit is set here.
  if (count < 1) throw py::value_error("threads must be at least 1");
  return count;
}

// The sweep's CSV column names of a header line, without its frequency.
std::vector<std::string> Columns(const std::string& header) {
  std::vector<std::string> columns;
  std::size_t start = 0;
  // Splitting at the newline as well as the comma is what brings in the last name: "a,b,c\n" gives
  // a, b and c. Text after the last separator is not stored, so a header without its newline would
  // lose a column and fail the count in ColumnsOf.
  for (std::size_t comma; (comma = header.find_first_of(",\n", start)) != std::string::npos; start = comma + 1)
    columns.push_back(header.substr(start, comma - start));
  // Drops the frequency column, which the caller already has as f. The header must hold at least
  // one separator, since erasing from an empty vector is undefined.
  columns.erase(columns.begin());
  return columns;
}

// The checked numbers of an element whose arguments are (f, q, fn,
// amplitude, ...), in the order the core checks them.
calc::ValidatedInputs Inputs(const double* v) { return {v[1], v[2], v[0], v[3]}; }

// Runs compute(values, row) for every element, values being its arguments'
// numbers, and returns the row's columns as a dict of arrays of the broadcast
// shape.
template <std::size_t kColumns, std::size_t kArguments, class Compute>
py::dict ColumnsOf(const BroadcastArguments<kArguments>& arguments, const std::vector<std::string>& names, int threads,
                   Compute compute) {
  // The names come from the sweep's header and the values from element_response, so a column added
  // on one side alone stops here. Only the count is compared; the order has to be kept in step by
  // hand.
  if (names.size() != kColumns) throw std::logic_error("the CSV header names other columns than are computed");
  std::vector<py::array_t<double>> arrays;
  std::array<double*, kColumns> outputs;
  for (std::size_t c = 0; c < kColumns; ++c) {
    arrays.emplace_back(arguments.shape());
    // The raw pointers are taken here because making arrays needs the GIL. They stay valid while
    // the vector grows, since moving an array handle does not move its data.
    outputs[c] = arrays.back().mutable_data();
  }
  // Element i writes slot i of each column and nothing else shared, so blocks that cover different
  // ranges need no lock between them.
  RunInBlocks(arguments.size(), threads, [&](std::size_t begin, std::size_t end) {
    arguments.Visit(begin, end, [&](std::size_t i, const double* v) {
      // A row local to the element lets the compute function write its values side by side; the
      // loop below then spreads them over the separate column arrays.
      double row[kColumns];
      compute(v, row);
      for (std::size_t c = 0; c < kColumns; ++c) outputs[c][i] = row[c];
    });
  });
  py::dict result;
  // A Python dict keeps insertion order, so iterating over the result gives the columns in the
  // order of the CSV header.
  for (std::size_t c = 0; c < kColumns; ++c) result[py::str(names[c])] = arrays[c];
  return result;
}

// Resolves the units, broadcasts the five arguments and leaves the loop to ColumnsOf. The same
// unit numbers choose the column names and go into every element's calculation, so the names and
// the values agree on their units.
py::dict ForceResponse(const py::object& f, const py::object& q, const py::object& fn, const py::object& force,
                       const py::object& mass, const std::string& forceUnit, const std::string& massUnit,
                       const py::object& threads) {
  // Only the two unit numbers are filled in; the request serves to carry them to AppliedForceUnits
  // and to the lambda below.
  calc::ResponseRequest units;
  units.amplitudeUnit = UnitIndex(calc::kForceUnits, "force_unit", forceUnit);
  units.massUnit = UnitIndex(calc::kMassUnits, "mass_unit", massUnit);
  // The order of this list fixes the indices in v. Inputs takes the first four and puts them in
  // the core's order: f=10, q=5, fn=20, force=1 becomes {5, 20, 10, 1}. The mass is last, as v[4],
  // and is passed separately.
  const BroadcastArguments<5> arguments({{"f", f}, {"q", q}, {"fn", fn}, {"force", force}, {"mass", mass}});
  return ColumnsOf<kForceColumns>(arguments, Columns(sweep::AppliedForceCsvHeader(calc::AppliedForceUnits(units))),
                                  Threads(threads), [&](const double* v, double* row) {
                                    ComputeForceElement(units.amplitudeUnit, units.massUnit, Inputs(v), v[4], row);
                                  });
}

// Follows the same path as ForceResponse with four arguments and no mass, so Inputs uses up the
// whole of v.
py::dict BaseResponse(const py::object& f, const py::object& q, const py::object& fn, const py::object& accel,
                      const std::string& accelUnit, const py::object& threads) {
  const int unit = UnitIndex(calc::kAccelUnits, "accel_unit", accelUnit);
  const BroadcastArguments<4> arguments({{"f", f}, {"q", q}, {"fn", fn}, {"accel", accel}});
  return ColumnsOf<kBaseColumns>(arguments, Columns(sweep::BaseExcitationCsvHeader(calc::BaseExcitationUnits(unit))),
                                 Threads(threads),
                                 [&](const double* v, double* row) { ComputeBaseElement(unit, Inputs(v), row); });
}

// Finds the catalogue entry whose word matches exactly. The names passed over are gathered on the
// way, so when no entry matches the error lists them all. The result refers to the catalogue's own
// table and not to a copy.
const calc::ExcitationEntry& ExcitationNamed(const std::string& name) {
  std::string names;
  for (const calc::ExcitationEntry& entry : calc::kExcitations) {
    if (name == entry.word) return entry;
    names += std::string(names.empty() ? "" : ", ") + "'" + entry.word + "'";
  }
  throw py::value_error("excitation must be one of " + names + ", not '" + name + "'");
}

// Works in two stages: the blocks write one numeric code per element, and only afterwards are the
// codes turned into texts or an exception, because that part handles Python objects and needs the
// GIL.
py::object Validate(const py::object& f, const py::object& q, const py::object& fn, const py::object& amplitude,
                    const py::object& mass, const std::string& excitationName, const std::string& errors,
                    const py::object& threads) {
  // Both words are checked before the arrays are looked at, so a misspelt option is reported even
  // if the arguments would not broadcast.
  const calc::ExcitationEntry& excitation = ExcitationNamed(excitationName);
  if (errors != "return" && errors != "raise")
    throw py::value_error("errors must be 'return' or 'raise', not '" + errors + "'");
  // A mass of None becomes the scalar 0.0, which broadcasts to any shape and so leaves the
  // result's shape to the other arguments. Its value has no effect, as Inputs does not read v[4].
  const BroadcastArguments<5> arguments(
      {{"f", f}, {"q", q}, {"fn", fn}, {"amplitude", amplitude}, {"mass", mass.is_none() ? py::float_(0.0) : mass}});
  // One byte per element is enough, since the codes run from 0 to 5.
  py::array_t<std::uint8_t> codes(arguments.shape());
  std::uint8_t* out = codes.mutable_data();
  RunInBlocks(arguments.size(), Threads(threads), [&](std::size_t begin, std::size_t end) {
    arguments.Visit(begin, end,
                    [&](std::size_t i, const double* v) { out[i] = FirstFailure(excitation.kind, Inputs(v)); });
  });
  // The empty text at position 0 shifts the messages by one, so that a code from FirstFailure is
  // directly an index: 0 gives '' and 3 gives the excitation-frequency message.
  py::list messages;
  messages.append("");
  for (const char* message : ValidationMessages()) messages.append(message);
  py::module_ numpy = py::module_::import("numpy");
  if (errors == "raise") {
    // The scan starts once the blocks are done and goes up from 0, so the element reported does
    // not depend on which thread finished first.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      if (out[i] == 0) continue;
      // The exception object is made by hand instead of with py::value_error, because the index
      // attribute has to be set on the instance.
      py::object error = py::module_::import("builtins").attr("ValueError")(messages[out[i]]);
      py::tuple shape(arguments.shape().size());
      for (std::size_t d = 0; d < shape.size(); ++d) shape[d] = arguments.shape()[d];
      // Turns the flat position into one index per dimension: with shape (2, 3), position 5 is 1 *
      // 3 + 2 and gives (1, 2).
      error.attr("index") = py::tuple(numpy.attr("unravel_index")(i, shape));
      // The order of these two steps matters: error_already_set takes over the pending Python
      // error when it is constructed, so the error must be set first. The caller then receives
      // this same instance with its index.
      PyErr_SetObject(PyExc_ValueError, error.ptr());
      throw py::error_already_set();
    }
    // Arguments that broadcast to no elements also end here, as the loop has nothing to look at.
    return py::none();
  }
  // Indexing the short message array with the codes gives a result of the codes' shape. With the
  // object dtype each element refers to one of the six existing strings, so no text is copied per
  // element.
  return numpy.attr("array")(messages, "dtype"_a = "object")[codes];
}

// The help texts name the units from the catalogue.
const std::string kForceDoc =
    "force_response(f, q, fn, force, mass, force_unit='N', mass_unit='kg', *, threads=None) -> dict\n\n"
    "Steady-state response of the mass to a sinusoidal force applied to it.\n\n"
    "f: excitation frequency in Hz; q: amplification factor Q (at least 0.5);\n"
    "fn: natural frequency in Hz; force: force amplitude in force_unit;\n"
    "mass: mass in mass_unit. Each a number or a NumPy array; they broadcast\n"
    "as NumPy broadcasts.\n"
    "force_unit: one of " +
    Names(calc::kForceUnits) + "; mass_unit: one of " + Names(calc::kMassUnits) +
    ".\n"
    "The mass unit chooses the units of the response: kg in mm, m/sec and\n"
    "m/sec^2; lbm and slugs in inches, in/sec and G.\n"
    "threads: how many threads compute a large array (default: every\n"
    "processor this process may use); the GIL is released meanwhile.\n\n"
    "Returns a dict of float64 arrays of the broadcast shape, named as the\n"
    "columns of `resonax-calc sweep force`: ratio, phase_rad, phase_deg\n"
    "(displacement lags force), kx_over_F, Ft_over_F, displacement_<unit>,\n"
    "velocity_<unit>, acceleration_<unit>. Each element is, to the bit, what\n"
    "the calculator computes for that single request; an element that fails\n"
    "validation is NaN in every column (resonax.validate says why). A NaN mass\n"
    "gives NaN displacement, velocity and acceleration.";

// A std::string and not a plain literal, because the unit names are joined in at run time.
const std::string kBaseDoc =
    "base_response(f, q, fn, accel, accel_unit='G', *, threads=None) -> dict\n\n"
    "Steady-state response of the mass to a sinusoidal acceleration of the base.\n\n"
    "f: excitation frequency in Hz; q: amplification factor Q (at least 0.5);\n"
    "fn: natural frequency in Hz; accel: base-acceleration amplitude in\n"
    "accel_unit, one of " +
    Names(calc::kAccelUnits) +
    ". Each number a scalar or a NumPy\n"
    "array; they broadcast as NumPy broadcasts. The acceleration stays in\n"
    "accel_unit; velocity and displacement are in in/sec and inches, or in\n"
    "m/sec and mm for m/sec^2.\n"
    "threads: as for force_response.\n\n"
    "Returns a dict of float64 arrays named as the columns of\n"
    "`resonax-calc sweep base`: ratio, phase_rad, phase_deg (response lags\n"
    "input), transmissibility, acceleration_<unit>, velocity_<unit>,\n"
    "displacement_<unit>; bit-equal to the single calculation, NaN where\n"
    "validation fails.";

const std::string kValidateDoc =
    "validate(f, q, fn, amplitude, mass=None, *, excitation='applied force', errors='return', threads=None)\n\n"
    "The calculator's validation of every element: Q, then the natural\n"
    "frequency, then the excitation frequency, then the amplitude; the first\n"
    "that fails gives the element's message.\n"
    "Takes the numbers of force_response (excitation='applied force') or\n"
    "base_response (excitation='base excitation'); the mass only joins the\n"
    "broadcast, since it is never validated.\n"
    "errors='return': a NumPy array of str of the broadcast shape, the\n"
    "message of each element or '' where it passes. errors='raise': None\n"
    "when every element passes, otherwise ValueError with the message of the\n"
    "first failing element in C order, its index in the exception's index.";

// Takes nothing from the catalogue, so a plain literal will do; the excitation numbers in it have
// to be kept in step by hand.
const char* kCalculateDoc =
    "calculate(request) -> dict\n\n"
    "One calculation, as `resonax-calc batch` does it for one line.\n"
    "request: a dict with the batch keys: excitation (0 applied force, 1 base\n"
    "excitation), qText, naturalFrequencyText, excitationFrequencyText,\n"
    "amplitudeText, massText (strings as typed; missing means empty),\n"
    "amplitudeUnit, massUnit (integers, list indices; missing means 0).\n"
    "Returns the outcome with the batch's keys: succeeded, and report (phaseText,\n"
    "responseText, magnitudeText, hasForceRatio, forceRatioText) or errorText,\n"
    "the texts to the character. A key or value the batch refuses raises\n"
    "TypeError (a value of the wrong type) or ValueError, with the batch's\n"
    "message.";

}  // namespace
}  // namespace pyresonax

// The name given here must match the file name of the built extension, or Python will not find its
// entry point on import.
PYBIND11_MODULE(resonax, module) {
  using namespace pyresonax;
  module.doc() =
      "Steady-state response of a single-degree-of-freedom mass-spring-damper\n"
      "system, the numbers of resonax-calc to the bit, for one request or NumPy\n"
      "arrays of them.";
  module.def("calculate", &CalculateDict, "request"_a, kCalculateDoc);
  // The default units are the first entries of their lists, so reordering the catalogue changes
  // them. The help text spells its defaults out and would have to change as well.
  module.def("force_response", &ForceResponse, "f"_a, "q"_a, "fn"_a, "force"_a, "mass"_a,
             "force_unit"_a = std::string(calc::UnitSymbol(calc::kForceUnits[0].unit)),
             "mass_unit"_a = std::string(calc::UnitSymbol(calc::kMassUnits[0].unit)), py::kw_only(),
             "threads"_a = py::none(), kForceDoc.c_str());
  // pybind11 binds these names to BaseResponse's parameters by position, so they must stand in the
  // same order as in its signature.
  module.def("base_response", &BaseResponse, "f"_a, "q"_a, "fn"_a, "accel"_a,
             "accel_unit"_a = std::string(calc::UnitSymbol(calc::kAccelUnits[0].unit)), py::kw_only(),
             "threads"_a = py::none(), kBaseDoc.c_str());
  // Everything after kw_only can be given by name only, which keeps a stray sixth positional value
  // from being taken as the excitation.
  module.def("validate", &Validate, "f"_a, "q"_a, "fn"_a, "amplitude"_a, "mass"_a = py::none(), py::kw_only(),
             "excitation"_a = std::string(calc::kExcitations[0].word), "errors"_a = "return", "threads"_a = py::none(),
             kValidateDoc.c_str());
  // These are the lists that UnitIndex searches, so a name from one of these tuples is accepted by
  // the matching unit argument.
  module.attr("FORCE_UNITS") = NameTuple(calc::kForceUnits);
  module.attr("MASS_UNITS") = NameTuple(calc::kMassUnits);
  module.attr("ACCEL_UNITS") = NameTuple(calc::kAccelUnits);
}
