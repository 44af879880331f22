# SPDX-License-Identifier: GPL-3.0-or-later
"""resonax.calculate against `resonax-calc batch`: the same outcome for a
request, and the batch's message, as TypeError or ValueError, for what the
batch refuses."""
import pytest

import resonax
from conftest import batch


def force(q, fn, f, amplitude, mass, amplitude_unit=0, mass_unit=0):
    return {"excitation": 0, "qText": q, "naturalFrequencyText": fn, "excitationFrequencyText": f,
            "amplitudeText": amplitude, "massText": mass, "amplitudeUnit": amplitude_unit, "massUnit": mass_unit}


def base(q, fn, f, amplitude, amplitude_unit=0):
    return {"excitation": 1, "qText": q, "naturalFrequencyText": fn, "excitationFrequencyText": f,
            "amplitudeText": amplitude, "amplitudeUnit": amplitude_unit}


# The worked examples with a number of each row as the result texts print it.
WORKED = [
    (force("10", "10", "5", "1", "1"), ["0.0666", "3.81", "0.337 mm", "0.0106 m/sec", "0.333 m/sec^2", "1.33"]),
    (force("10", "10", "10", "1", "1"), ["1.57", "90", "2.53 mm", "0.159 m/sec", "10 m/sec^2"]),
    (force("0.5", "10", "30", "100", "2"), ["2.5", "143", "1.27 mm", "0.239 m/sec", "45 m/sec^2", "0.608"]),
    (force("5", "20", "25", "10", "50", 1, 1), ["2.72", "156", "0.00794 inches", "1.25 in/sec", "0.508 G", "1.67"]),
    (force("10", "10", "5", "1", "1", 0, 1), ["0.0292 inches", "0.919 in/sec", "0.0748 G"]),
    (force("10", "10", "5", "1", "1", 1, 0), ["1.5 mm", "0.0471 m/sec", "1.48 m/sec^2"]),
    (base("10", "100", "50", "1"), ["0.0166", "0.952", "1.33 G", "1.64 in/sec", "0.00521 inches"]),
    (base("10", "10", "10", "9.81", 1), ["1.47", "84.3", "98.6 m/sec^2", "1.57 m/sec", "25 mm", "10"]),
    (base("10", "100", "200", "1", 2), ["2.88", "165", "0.339 ft/sec^2", "0.00324 in/sec"]),
    (base("0.5", "100", "100", "1", 3), ["0.464", "26.6", "1.12 in/sec^2", "0.00178 in/sec"]),
]


@pytest.mark.parametrize("request_, numbers", WORKED)
def test_worked_examples_print_their_numbers(request_, numbers):
    outcome = resonax.calculate(request_)
    assert outcome["succeeded"]
    texts = " ".join(" ".join(v.split()) for v in outcome["report"].values() if isinstance(v, str))
    for number in numbers:
        assert f" {number} " in f" {texts} ", (number, texts)


# Requests the batch calculates, failures of validation among them.
CALCULATED = [request for request, _ in WORKED] + [
    {},
    force("0.4999", "10", "5", "1", "1"),
    force("  12xyz", "0", "0", "0", ""),
    force("10", "10", "", "1", "1"),
    base("10", "10", "5", "0"),
    {"excitation": 1, "qText": "3", "naturalFrequencyText": "9e-51", "massUnit": -1},
    {"qText": "2", "naturalFrequencyText": "1e-50", "excitationFrequencyText": "1e300", "amplitudeText": "1"},
]


def test_outcomes_are_the_batch_outcomes():
    assert [resonax.calculate(request) for request in CALCULATED] == batch(CALCULATED)


# Requests the batch refuses, with the exception each raises.
REFUSED = [
    ({"qText": 10}, TypeError),
    ({"massText": None}, TypeError),
    ({"amplitudeUnit": "1"}, TypeError),
    ({"massUnit": 1.0}, TypeError),
    ({"excitation": True}, TypeError),
    ({"qtext": "10"}, ValueError),
    ({"excitation": 2}, ValueError),
    ({"excitation": 0, "amplitudeUnit": 2}, ValueError),
    ({"excitation": 1, "massUnit": -2}, ValueError),
    ({"massUnit": 3}, ValueError),
    ({"massUnit": 2**63}, ValueError),
    ({"massUnit": 2**64}, TypeError),
]


@pytest.mark.parametrize("request_, error", REFUSED)
def test_refused_requests_raise_with_the_batch_message(request_, error):
    (expected,) = batch([request_])
    assert expected["succeeded"] is False
    message = expected["inputError"].split(": ", 1)[1]  # without its "line 1: "
    with pytest.raises(error) as raised:
        resonax.calculate(request_)
    assert str(raised.value) == message


@pytest.mark.parametrize("request_", [None, "qText=10", [("qText", "10")], {1: "10"}])
def test_a_request_that_is_no_dict_of_texts_raises_type_error(request_):
    with pytest.raises(TypeError):
        resonax.calculate(request_)
