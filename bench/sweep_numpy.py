#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The NumPy side of bench/sweep_vs_numpy: the columns of
`resonax-calc sweep force --q 10 --fn 10 --force 1 --mass 1 --from 1 --to 100
--points N` (newtons, kilograms), computed with the same formulas and written
as CSV with np.savetxt to standard output."""
import sys

import numpy as np

points = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
q, fn, force, mass = 10.0, 10.0, 1.0, 1.0

f = np.logspace(0.0, 2.0, points)
rho = f / fn
omega = 2.0 * np.pi * f
zeta = 1.0 / (2.0 * q)
two_zeta_rho = (2.0 * zeta) * rho
h = 1.0 / np.sqrt(two_zeta_rho**2 + (1.0 - rho**2) ** 2)
phase = np.arctan2(two_zeta_rho, 1.0 - rho**2)
omega_n = 2.0 * np.pi * fn
x = ((h * force) / (omega_n**2 * mass)) * 1000.0
v = (x * omega) / 1000.0
a = v * omega
t = np.sqrt((two_zeta_rho**2 + 1.0) / (two_zeta_rho**2 + (1.0 - rho**2) ** 2))

np.savetxt(
    sys.stdout,
    np.column_stack((f, rho, phase, phase * 180.0 / np.pi, h, t, x, v, a)),
    fmt="%.17g",
    delimiter=",",
    header="frequency_Hz,ratio,phase_rad,phase_deg,kx_over_F,Ft_over_F,"
    "displacement_mm,velocity_m/sec,acceleration_m/sec^2",
    comments="",
)
