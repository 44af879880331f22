# SPDX-License-Identifier: GPL-3.0-or-later
"""What the module's tests share: resonax-calc, the numbers' oracle."""
import csv
import io
import json
import os
import subprocess

import numpy as np

CALC = os.environ["RESONAX_CALC"]


def run_calc(*arguments, input_text=None):
    """resonax-calc's standard output; its exit status is the caller's to judge."""
    return subprocess.run([CALC, *arguments], input=input_text, capture_output=True, text=True).stdout


def batch(requests):
    """The outcome of each request as `resonax-calc batch` writes it."""
    lines = "".join(json.dumps(request) + "\n" for request in requests)
    return [json.loads(line) for line in run_calc("batch", input_text=lines).splitlines()]


def sweep_rows(excitation, options, low, high):
    """The two rows of a sweep from low to high: the calculator's numbers at
    those two frequencies exactly, as float64 by CSV column name."""
    text = run_calc("sweep", excitation, *options, "--from", repr(low), "--to", repr(high), "--points", "2")
    rows = list(csv.DictReader(io.StringIO(text)))
    assert len(rows) == 2, text
    return [{name: float(value) for name, value in row.items()} for row in rows]


def same_bits(a, b):
    """Equal to the last bit, NaNs included."""
    a, b = np.asarray(a, dtype=np.float64), np.asarray(b, dtype=np.float64)
    return a.shape == b.shape and bool(np.all(a.view(np.uint64) == b.view(np.uint64)))
