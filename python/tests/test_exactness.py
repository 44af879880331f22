# SPDX-License-Identifier: GPL-3.0-or-later
"""Every element of random arrays equals, to the bit, what resonax-calc
computes for that single request (its sweep's CSV gives the numbers exactly),
and prints as calculate's texts print it."""
import itertools

import numpy as np
import pytest

import resonax
from conftest import same_bits, sweep_rows

rng = np.random.default_rng(20261218)
PER_UNITS = 6


def log_uniform(low, high, size):
    return np.exp(rng.uniform(np.log(low), np.log(high), size))


def random_requests(size):
    """Q, fn, amplitude, mass and two frequencies, over many decades."""
    q = log_uniform(0.5, 200.0, size)
    fn = log_uniform(0.05, 5e4, size)
    low = fn * log_uniform(0.01, 100.0, size)
    high = low * log_uniform(1.0001, 10.0, size)
    amplitude = log_uniform(1e-4, 1e4, size)
    mass = log_uniform(1e-3, 1e3, size) * rng.choice([1.0, -1.0], size)
    return q, fn, low, high, amplitude, mass


def number(value):
    return repr(float(value))


@pytest.mark.parametrize("force_unit, mass_unit", itertools.product(resonax.FORCE_UNITS, resonax.MASS_UNITS))
def test_force_elements_are_the_calculators_numbers(force_unit, mass_unit):
    q, fn, low, high, force, mass = random_requests(PER_UNITS)
    want = []
    for i in range(PER_UNITS):
        options = [f"--q={number(q[i])}", f"--fn={number(fn[i])}", f"--force={number(force[i])}",
                   f"--mass={number(mass[i])}", f"--force-unit={force_unit}", f"--mass-unit={mass_unit}"]
        want += sweep_rows("force", options, low[i], high[i])
    # Each request's two frequencies side by side, the other numbers broadcast along them.
    f = np.stack([low, high], axis=1)
    got = resonax.force_response(f, q[:, None], fn[:, None], force[:, None], mass[:, None], force_unit, mass_unit)
    assert list(got) == [name for name in want[0] if name != "frequency_Hz"]
    for name, column in got.items():
        assert same_bits(column.ravel(), [row[name] for row in want]), name
    assert same_bits(f.ravel(), [row["frequency_Hz"] for row in want])

    for i, j in itertools.product(range(PER_UNITS), range(2)):
        outcome = resonax.calculate({
            "excitation": 0, "qText": number(q[i]), "naturalFrequencyText": number(fn[i]),
            "excitationFrequencyText": number(f[i, j]), "amplitudeText": number(force[i]),
            "massText": number(mass[i]), "amplitudeUnit": resonax.FORCE_UNITS.index(force_unit),
            "massUnit": resonax.MASS_UNITS.index(mass_unit)})
        report = outcome["report"]
        assert report["magnitudeText"] == "Transfer Magnitude kx/F \r\n\r\n =%10.3g " % got["kx_over_F"][i, j]
        assert report["forceRatioText"] == "Transmitted Force Ratio  Ft/F \r\n = %10.3g " % got["Ft_over_F"][i, j]
        assert report["phaseText"].endswith(" =%10.3g rad \r\n =%10.3g deg" % (got["phase_rad"][i, j],
                                                                            got["phase_deg"][i, j]))


@pytest.mark.parametrize("accel_unit", resonax.ACCEL_UNITS)
def test_base_elements_are_the_calculators_numbers(accel_unit):
    q, fn, low, high, accel, _ = random_requests(PER_UNITS)
    want = []
    for i in range(PER_UNITS):
        options = [f"--q={number(q[i])}", f"--fn={number(fn[i])}", f"--accel={number(accel[i])}",
                   f"--accel-unit={accel_unit}"]
        want += sweep_rows("base", options, low[i], high[i])
    f = np.stack([low, high], axis=1)
    got = resonax.base_response(f, q[:, None], fn[:, None], accel[:, None], accel_unit)
    assert list(got) == [name for name in want[0] if name != "frequency_Hz"]
    for name, column in got.items():
        assert same_bits(column.ravel(), [row[name] for row in want]), name
