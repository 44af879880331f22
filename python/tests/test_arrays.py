# SPDX-License-Identifier: GPL-3.0-or-later
"""force_response and base_response: the worked examples, NumPy's
broadcasting over arrays of any shape and layout, the threads, and the
arguments they refuse."""
import numpy as np
import pytest

import resonax
from conftest import same_bits

FORCE_COLUMNS = ["ratio", "phase_rad", "phase_deg", "kx_over_F", "Ft_over_F"]


def printed(value):
    return ("%10.3g" % value).strip()


@pytest.mark.parametrize("args, units, expected", [
    ((5, 10, 10, 1, 1), ("N", "kg"), {"phase_rad": "0.0666", "phase_deg": "3.81", "kx_over_F": "1.33",
                                       "Ft_over_F": "1.33", "displacement_mm": "0.337",
                                       "velocity_m/sec": "0.0106", "acceleration_m/sec^2": "0.333"}),
    ((30, 0.5, 10, 100, 2), ("N", "kg"), {"phase_deg": "143", "kx_over_F": "0.1", "Ft_over_F": "0.608",
                                          "displacement_mm": "1.27", "acceleration_m/sec^2": "45"}),
    ((25, 5, 20, 10, 50), ("lbf", "lbm"), {"phase_rad": "2.72", "displacement_inches": "0.00794",
                                           "velocity_in/sec": "1.25", "acceleration_G": "0.508",
                                           "Ft_over_F": "1.67"}),
])
def test_force_worked_examples(args, units, expected):
    columns = resonax.force_response(*args, *units)
    for name, number in expected.items():
        assert printed(columns[name]) == number, name


def test_force_unrounded_first_worked_example():
    c = resonax.force_response(5.0, 10.0, 10.0, 1.0, 1.0)
    assert list(c) == FORCE_COLUMNS + ["displacement_mm", "velocity_m/sec", "acceleration_m/sec^2"]
    assert c["ratio"] == 0.5
    for name, value in [("kx_over_F", 1.330380), ("phase_rad", 0.06656816), ("phase_deg", 3.814075),
                        ("displacement_mm", 0.3369892), ("velocity_m/sec", 0.01058683),
                        ("acceleration_m/sec^2", 0.3325951), ("Ft_over_F", 1.332042)]:
        assert c[name] == pytest.approx(value, rel=1e-6), name


@pytest.mark.parametrize("args, unit, expected", [
    ((50, 10, 100, 1), "G", {"phase_deg": "0.952", "acceleration_G": "1.33", "velocity_in/sec": "1.64",
                              "displacement_inches": "0.00521", "transmissibility": "1.33"}),
    ((10, 10, 10, 9.81), "m/sec^2", {"phase_rad": "1.47", "acceleration_m/sec^2": "98.6",
                                     "velocity_m/sec": "1.57", "displacement_mm": "25"}),
    ((200, 10, 100, 1), "ft/sec^2", {"phase_deg": "165", "acceleration_ft/sec^2": "0.339",
                                     "velocity_in/sec": "0.00324", "displacement_inches": "2.58e-06"}),
    ((100, 0.5, 100, 1), "in/sec^2", {"phase_rad": "0.464", "acceleration_in/sec^2": "1.12",
                                      "velocity_in/sec": "0.00178", "displacement_inches": "2.83e-06"}),
])
def test_base_worked_examples(args, unit, expected):
    columns = resonax.base_response(*args, unit)
    assert list(columns)[:4] == ["ratio", "phase_rad", "phase_deg", "transmissibility"]
    for name, number in expected.items():
        assert printed(columns[name]) == number, name


def elementwise(function, arrays, *units):
    """The columns computed one element at a time, from Python floats."""
    shape = np.broadcast_shapes(*(np.shape(a) for a in arrays))
    values = [np.broadcast_to(a, shape) for a in arrays]
    rows = [function(*(float(v[index]) for v in values), *units) for index in np.ndindex(shape)]
    names = function(*[1.0] * len(arrays), *units)
    return {name: np.array([row[name] for row in rows], dtype=np.float64).reshape(shape) for name in names}


rng = np.random.default_rng(15)
SHAPES = [
    [(), (), (), (), ()],
    [(7,), (), (), (), ()],
    [(4, 1), (5,), (), (1, 5), ()],
    [(2, 3, 4), (3, 1), (4,), (), (2, 1, 1)],
    [(0,), (), (), (), ()],
    [(3, 0), (1,), (), (), ()],
]


@pytest.mark.parametrize("shapes", SHAPES)
def test_broadcasting_equals_elementwise_calls(shapes):
    f, q, fn, force, mass = (rng.uniform(0.5, 50.0, shape) for shape in shapes)
    got = resonax.force_response(f, q, fn, force, mass, "lbf", "slugs")
    want = elementwise(resonax.force_response, [f, q, fn, force, mass], "lbf", "slugs")
    for name in want:
        assert got[name].dtype == np.float64 and same_bits(got[name], want[name]), name
    base = resonax.base_response(f, q, fn, force, "ft/sec^2")
    for name, column in elementwise(resonax.base_response, [f, q, fn, force], "ft/sec^2").items():
        assert same_bits(base[name], column), name


def unaligned(array):
    buffer = np.zeros(array.nbytes + 1, np.uint8)
    view = np.frombuffer(buffer.data, np.float64, array.size, offset=1).reshape(array.shape)
    view[...] = array
    return view


def test_strided_transposed_unaligned_and_other_typed_arrays():
    grid = rng.uniform(1.0, 100.0, (6, 8))
    layouts = [grid[::2, 1::3], grid.T, np.asfortranarray(grid), grid.astype(np.float32),
               np.arange(1, 49).reshape(6, 8), grid[:, ::-1], unaligned(grid)]
    assert not layouts[-1].flags.aligned
    for f in layouts:
        got = resonax.base_response(f, 3.0, 12.0, 2.0)
        want = resonax.base_response(np.ascontiguousarray(f, dtype=np.float64), 3.0, 12.0, 2.0)
        assert all(same_bits(got[n], want[n]) for n in want)
    assert same_bits(resonax.base_response(grid[:, ::-1], 3, 12, 2)["phase_rad"],
                     resonax.base_response(grid, 3, 12, 2)["phase_rad"][:, ::-1])


# More elements than several blocks, so that every thread gets some; in two
# dimensions rows of 997 elements, so that blocks begin inside a row.
@pytest.mark.parametrize("f_shape, q_shape", [((300_001,), (300_001,)), ((301, 997), (301, 1))])
def test_threads_give_the_same_bits_as_one(f_shape, q_shape):
    f = rng.uniform(0.1, 200.0, f_shape)
    q = rng.uniform(0.3, 30.0, q_shape)
    one = resonax.force_response(f, q, 25.0, 1.0, 3.0, threads=1)
    for threads in (2, 7, None):
        many = resonax.force_response(f, q, 25.0, 1.0, 3.0, threads=threads)
        assert all(same_bits(one[n], many[n]) for n in one)


def test_inputs_are_left_as_they_were():
    f = rng.uniform(1.0, 10.0, 1000)
    kept = f.copy()
    resonax.force_response(f, 2.0, 3.0, 4.0, 5.0)
    assert same_bits(f, kept)


@pytest.mark.parametrize("call, error", [
    (lambda: resonax.force_response(1, 2, 3, 4, 5, force_unit="kN"), ValueError),
    (lambda: resonax.force_response(1, 2, 3, 4, 5, mass_unit="g"), ValueError),
    (lambda: resonax.base_response(1, 2, 3, 4, "m/s^2"), ValueError),
    (lambda: resonax.force_response(np.ones(3), 2, 3, np.ones(4), 5), ValueError),
    (lambda: resonax.force_response("1", 2, 3, 4, 5), TypeError),
    (lambda: resonax.force_response(1, None, 3, 4, 5), TypeError),
    (lambda: resonax.force_response(1, 2, [True], 4, 5), TypeError),
    (lambda: resonax.base_response(1, 2, 3, 1j), TypeError),
    (lambda: resonax.base_response(1, 2, 3), TypeError),
    (lambda: resonax.base_response(1, 2, 3, 4, threads=0), ValueError),
    (lambda: resonax.force_response(1, 2, 3, 4, 5, "N", "kg", 2), TypeError),
])
def test_bad_arguments_raise(call, error):
    with pytest.raises(error):
        call()


def test_unit_names_and_help_come_from_the_catalogue():
    assert resonax.FORCE_UNITS == ("N", "lbf")
    assert resonax.MASS_UNITS == ("kg", "lbm", "slugs")
    assert resonax.ACCEL_UNITS == ("G", "m/sec^2", "ft/sec^2", "in/sec^2")
    for name in resonax.FORCE_UNITS + resonax.MASS_UNITS:
        assert f"'{name}'" in resonax.force_response.__doc__
    for name in resonax.ACCEL_UNITS:
        assert f"'{name}'" in resonax.base_response.__doc__
    for column in FORCE_COLUMNS + ["displacement_<unit>"]:
        assert column in resonax.force_response.__doc__
