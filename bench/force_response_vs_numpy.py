#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times resonax.force_response over N frequencies (default 10^7; Q 10, fn
10 Hz, 1 N, 1 kg) against the same columns from NumPy's own array formulas,
on one core and on all of them, and counts the elements where NumPy's bits
differ from the calculator's. Not a test; run it by hand:

  PYTHONPATH=build/release/python /usr/bin/python3 bench/force_response_vs_numpy.py [N]

On one core the whole process is pinned to one processor (as taskset would
pin it), so resonax computes on one thread and NumPy runs as it always does.
On all cores resonax uses every processor the process may run on, and NumPy
is given one slice of the array per processor on as many threads (its ufuncs
release the GIL). Each figure is the best of the runs, the two sides' runs
taking turns so that the machine's other load falls on both."""
import os
import platform
import sys
import time
from concurrent.futures import ThreadPoolExecutor

import numpy as np

import resonax

Q, FN, FORCE, MASS = 10.0, 10.0, 1.0, 1.0
RUNS = 5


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


def best_of_turns(works):
    """The least time of each work over RUNS turns."""
    times = [float("inf")] * len(works)
    for _ in range(RUNS):
        for i, work in enumerate(works):
            start = time.perf_counter()
            work()
            times[i] = min(times[i], time.perf_counter() - start)
    return times


def processor_name():
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return platform.processor()


def main():
    points = int(sys.argv[1]) if len(sys.argv) > 1 else 10_000_000
    cpus = sorted(os.sched_getaffinity(0))
    cores = len(cpus)
    f = np.logspace(0.0, 2.0, points)
    print(f"{points} frequencies; {cores} cores of {processor_name()}; "
          f"Python {platform.python_version()}, NumPy {np.__version__}; best of {RUNS} runs each")

    os.sched_setaffinity(0, {cpus[0]})
    ours_one, numpy_one = best_of_turns(
        [lambda: resonax.force_response(f, Q, FN, FORCE, MASS), lambda: numpy_columns(f)])
    os.sched_setaffinity(0, cpus)
    ours_all, numpy_all = best_of_turns(
        [lambda: resonax.force_response(f, Q, FN, FORCE, MASS), lambda: numpy_on_threads(f, cores)])

    print(f"  {'':<10} {'resonax':>9} {'NumPy':>9}   NumPy's time / resonax's")
    for name, seconds, numpy_seconds in [("1 core", ours_one, numpy_one), (f"{cores} cores", ours_all, numpy_all)]:
        print(f"  {name:<10} {seconds:8.3f}s {numpy_seconds:8.3f}s   {numpy_seconds / seconds:5.2f}")
    print(f"  resonax on {cores} cores against NumPy on 1 core: {numpy_one / ours_all:5.2f}")

    ours, theirs = resonax.force_response(f, Q, FN, FORCE, MASS), numpy_columns(f)
    print("elements where NumPy's bits differ from resonax's:")
    any_column = np.zeros(points, bool)
    for name, column in ours.items():
        differ = column.view(np.uint64) != theirs[name].view(np.uint64)
        any_column |= differ
        print(f"  {name:<22} {int(np.count_nonzero(differ)):>10} of {points}")
    print(f"  {'in any column':<22} {int(np.count_nonzero(any_column)):>10} of {points}")


if __name__ == "__main__":
    main()
