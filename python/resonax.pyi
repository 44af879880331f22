# SPDX-License-Identifier: GPL-3.0-or-later
"""Steady-state response of a single-degree-of-freedom mass-spring-damper
system, the numbers of resonax-calc to the bit, for one request or NumPy
arrays of them."""
from typing import Literal, Optional, TypedDict, Union

import numpy as np
import numpy.typing as npt

ArrayLike = Union[float, int, npt.ArrayLike]
FloatArray = npt.NDArray[np.float64]

FORCE_UNITS: tuple[str, ...]
MASS_UNITS: tuple[str, ...]
ACCEL_UNITS: tuple[str, ...]

class Request(TypedDict, total=False):
    excitation: int
    qText: str
    naturalFrequencyText: str
    excitationFrequencyText: str
    amplitudeText: str
    massText: str
    amplitudeUnit: int
    massUnit: int

class Report(TypedDict):
    phaseText: str
    responseText: str
    magnitudeText: str
    hasForceRatio: bool
    forceRatioText: str

class Outcome(TypedDict, total=False):
    succeeded: bool
    report: Report
    errorText: str

def calculate(request: Request) -> Outcome:
    """One calculation, as `resonax-calc batch` does it for one line."""

def force_response(
    f: ArrayLike,
    q: ArrayLike,
    fn: ArrayLike,
    force: ArrayLike,
    mass: ArrayLike,
    force_unit: Literal["N", "lbf"] = "N",
    mass_unit: Literal["kg", "lbm", "slugs"] = "kg",
    *,
    threads: Optional[int] = None,
) -> dict[str, FloatArray]:
    """Response to a force on the mass: ratio, phase_rad, phase_deg,
    kx_over_F, Ft_over_F, displacement_<unit>, velocity_<unit>,
    acceleration_<unit>."""

def base_response(
    f: ArrayLike,
    q: ArrayLike,
    fn: ArrayLike,
    accel: ArrayLike,
    accel_unit: Literal["G", "m/sec^2", "ft/sec^2", "in/sec^2"] = "G",
    *,
    threads: Optional[int] = None,
) -> dict[str, FloatArray]:
    """Response to an acceleration of the base: ratio, phase_rad, phase_deg,
    transmissibility, acceleration_<unit>, velocity_<unit>,
    displacement_<unit>."""

def validate(
    f: ArrayLike,
    q: ArrayLike,
    fn: ArrayLike,
    amplitude: ArrayLike,
    mass: Optional[ArrayLike] = None,
    *,
    excitation: Literal["applied force", "base excitation"] = "applied force",
    errors: Literal["return", "raise"] = "return",
    threads: Optional[int] = None,
) -> Optional[npt.NDArray[np.object_]]:
    """The validation message of every element ('' where it passes), or with
    errors='raise' a ValueError for the first failing element."""
