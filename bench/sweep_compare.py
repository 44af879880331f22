#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that two sweep CSVs hold the same table up to the text form of their
numbers: the same header, the same number of rows and fields, and every pair of
numbers within a relative 1e-9 of each other (NumPy's pow and arctan2 round
some results differently from the C library's in the last bits; the texts
differ anyway, %.17g against the shortest round-trip form). Prints the largest
relative difference found; exits 1 when the tables differ. Used by
bench/sweep_vs_numpy:

  bench/sweep_compare.py A.csv B.csv"""
import math
import sys

TOLERANCE = 1e-9


def relative_difference(a, b):
    if a == b or (math.isnan(a) and math.isnan(b)):
        return 0.0
    return abs(a - b) / max(abs(a), abs(b))


def main(first, second):
    with open(first) as a, open(second) as b:
        header_a, header_b = a.readline(), b.readline()
        if header_a != header_b:
            sys.exit(f"the headers differ: {header_a.strip()!r} and {header_b.strip()!r}")
        rows = 0
        largest = (0.0, 0, "")
        for line_a, line_b in zip(a, b, strict=True):
            rows += 1
            fields_a, fields_b = line_a.split(","), line_b.split(",")
            if len(fields_a) != len(fields_b):
                sys.exit(f"row {rows}: {len(fields_a)} fields against {len(fields_b)}")
            for column, (x, y) in enumerate(zip(map(float, fields_a), map(float, fields_b))):
                difference = relative_difference(x, y)
                if difference > largest[0]:
                    largest = (difference, rows, header_a.split(",")[column].strip())
    print(f"{rows} rows agree; the largest relative difference is {largest[0]:.1e}"
          + (f" (row {largest[1]}, {largest[2]})" if largest[0] > 0 else ""))
    if largest[0] > TOLERANCE:
        sys.exit(f"more than the tolerance of {TOLERANCE:.0e}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
