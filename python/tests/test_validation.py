# SPDX-License-Identifier: GPL-3.0-or-later
"""validate: each element's message is the one calculate gives for that
request, the array functions are NaN exactly there, and errors='raise'
stops at the first."""
import numpy as np
import pytest

import resonax
from conftest import same_bits

# At and around each check's least passing value, and beyond every number.
EDGES = np.array([np.inf, 10.0, 0.5, np.nextafter(0.5, 0.0), 1e-50, np.nextafter(1e-50, 0.0),
                  0.0, -0.0, -np.inf, np.nan])


def text(value):
    """A text the core reads as the value; no text reads as a NaN."""
    return {np.inf: "1e999", -np.inf: "-1e999"}.get(value, repr(float(value)))


@pytest.mark.parametrize("excitation, number", [("applied force", 0), ("base excitation", 1)])
def test_each_message_is_calculates_and_the_columns_are_nan_there(excitation, number):
    q, fn, f, amplitude = np.ix_(EDGES, EDGES, EDGES, EDGES)
    messages = resonax.validate(f, q, fn, amplitude, excitation=excitation)
    assert messages.shape == (len(EDGES),) * 4
    seen = set()
    for index in np.ndindex(messages.shape):
        values = [EDGES[i] for i in index]
        if any(np.isnan(values)):
            # A NaN fails its own check; the earlier ones decide as for any number.
            first_nan = next(i for i, v in enumerate(values) if np.isnan(v))
            values[first_nan] = -1.0
            values = values[: first_nan + 1] + [1.0] * (3 - first_nan)
        outcome = resonax.calculate({
            "excitation": number, "qText": text(values[0]), "naturalFrequencyText": text(values[1]),
            "excitationFrequencyText": text(values[2]), "amplitudeText": text(values[3]), "massText": "1"})
        assert messages[index] == outcome.get("errorText", ""), (index, values)
        seen.add(messages[index])
    assert len(seen) == 5  # every message, and passing

    if excitation == "applied force":
        columns = resonax.force_response(f, q, fn, amplitude, 2.0)
    else:
        columns = resonax.base_response(f, q, fn, amplitude)
    for name, column in columns.items():
        assert np.array_equal(np.isnan(column[messages != ""]), np.ones((messages != "").sum(), bool)), name
    # Where an element passes it is calculated: its ratio is f / fn.
    passing = messages == ""
    with np.errstate(all="ignore"):
        ratio = np.broadcast_to(f / fn, messages.shape)
    assert same_bits(columns["ratio"][passing], ratio[passing])


def test_mass_is_never_validated():
    messages = resonax.validate(5.0, 10.0, 10.0, 1.0, np.array([1.0, 0.0, -3.0, np.nan]))
    assert list(messages) == ["", "", "", ""]
    columns = resonax.force_response(5.0, 10.0, 10.0, 1.0, np.array([1.0, 0.0, -1.0, np.nan]))
    assert columns["displacement_mm"][1] == np.inf and columns["displacement_mm"][2] < 0
    assert np.isnan(columns["displacement_mm"][3]) and columns["kx_over_F"][3] == columns["kx_over_F"][0]


def test_raise_reports_the_first_failing_element():
    q = np.array([[10.0, 10.0, 10.0], [10.0, 0.1, 10.0]])
    f = np.array([1.0, 2.0, 0.0])
    with pytest.raises(ValueError) as raised:
        resonax.validate(f, q, 10.0, 1.0, errors="raise")
    assert str(raised.value) == "Error:  excitation frequency must be > 0." and raised.value.index == (0, 2)
    assert resonax.validate(f[:2], q[:1, :2], 10.0, 1.0, errors="raise") is None


@pytest.mark.parametrize("keywords", [{"errors": "ignore"}, {"excitation": "force"}, {"threads": -1}])
def test_bad_choices_raise(keywords):
    with pytest.raises(ValueError):
        resonax.validate(1.0, 1.0, 1.0, 1.0, **keywords)
