#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times resonax.force_response over N frequencies (default 10^7; Q 10, fn
10 Hz, 1 N, 1 kg) against the same columns from NumPy's own array formulas,
on one core and on all of them, and counts per column the elements where
NumPy's bits differ from the calculator's. Not a test; run it by hand:

  PYTHONPATH=build/release/python bench/force_response_vs_numpy.py [N]

NumPy computes an array on one thread; on all cores it is given one slice of
the array per thread (its ufuncs release the GIL)."""
import os
import sys
import time
from concurrent.futures import ThreadPoolExecutor

import numpy as np

import resonax

Q, FN, FORCE, MASS = 10.0, 10.0, 1.0, 1.0


def numpy_columns(f):
    """The columns of resonax.force_response for newtons and kilograms, in
    NumPy's formulas with the calculator's order of operations."""
    rho = f / FN
    omega = (2.0 * np.pi) * f
    zeta = 1.0 / (2.0 * Q)
    two_zeta_rho = (2.0 * zeta) * rho
    one_minus_rho2 = 1.0 - rho**2.0
    h = 1.0 / np.sqrt(two_zeta_rho**2.0 + one_minus_rho2**2.0)
    phase = np.arctan2(two_zeta_rho, one_minus_rho2)
    omega_n = (2.0 * np.pi) * FN
    x = ((h * FORCE) / (omega_n**2.0 * MASS)) * 1000.0
    v = (x * omega) / 1000.0
    return {
        "ratio": rho,
        "phase_rad": phase,
        "phase_deg": (phase * 180.0) / np.pi,
        "kx_over_F": h,
        "Ft_over_F": np.sqrt((two_zeta_rho**2.0 + 1.0) / (two_zeta_rho**2.0 + one_minus_rho2**2.0)),
        "displacement_mm": x,
        "velocity_m/sec": v,
        "acceleration_m/sec^2": v * omega,
    }


def numpy_on_threads(f, threads):
    with ThreadPoolExecutor(threads) as pool:
        parts = list(pool.map(numpy_columns, np.array_split(f, threads)))
    return {name: np.concatenate([part[name] for part in parts]) for name in parts[0]}


def best_of(runs, work):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        result = work()
        times.append(time.perf_counter() - start)
    return min(times), result


def main():
    points = int(sys.argv[1]) if len(sys.argv) > 1 else 10_000_000
    cores = len(os.sched_getaffinity(0))
    f = np.logspace(0.0, 2.0, points)
    print(f"{points} frequencies, {cores} cores, NumPy {np.__version__}; best of 3 runs")
    timings = {}
    timings["resonax, 1 core"], ours = best_of(3, lambda: resonax.force_response(f, Q, FN, FORCE, MASS, threads=1))
    timings[f"resonax, {cores} cores"], _ = best_of(3, lambda: resonax.force_response(f, Q, FN, FORCE, MASS))
    timings["numpy, 1 core"], theirs = best_of(3, lambda: numpy_columns(f))
    timings[f"numpy, {cores} cores"], _ = best_of(3, lambda: numpy_on_threads(f, cores))
    numpy_one = timings["numpy, 1 core"]
    for name, seconds in timings.items():
        print(f"  {name:<20} {seconds:8.3f} s  {points / seconds / 1e6:8.1f} M/s  numpy 1 core / this: "
              f"{numpy_one / seconds:5.2f}")
    print("elements where NumPy's bits differ from resonax's:")
    for name, column in ours.items():
        differ = int(np.count_nonzero(column.view(np.uint64) != theirs[name].view(np.uint64)))
        print(f"  {name:<22} {differ:>10} of {points}")


if __name__ == "__main__":
    main()
