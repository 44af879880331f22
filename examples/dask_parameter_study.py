#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A Monte Carlo over isolator tolerances on a Dask cluster: Q and the natural
frequency drawn for every sample, the transmitted force ratio Ft/F of each
sample at every frequency of a grid, computed block by block on the workers
with resonax.force_response.

  examples/dask_parameter_study.py                      a local cluster of two worker processes
  examples/dask_parameter_study.py --scheduler tcp://host:8786    an existing cluster

Every worker needs the module resonax (the resonax package installed, or
PYTHONPATH naming its folder)."""
import argparse

import dask.array as da
import numpy as np
from distributed import Client, LocalCluster

import resonax


def parameter_grid(samples, frequencies, sample_chunk, frequency_chunk, seed=15):
    """The inputs as chunked Dask arrays of one shape (samples, frequencies):
    Q around 10 (10 % spread), fn around 25 Hz (5 %), f from 1 Hz to 1 kHz.
    The broadcast costs no memory: each block is a NumPy view."""
    random = da.random.RandomState(seed)
    q = random.normal(10.0, 1.0, size=(samples, 1), chunks=(sample_chunk, 1))
    fn = random.normal(25.0, 1.25, size=(samples, 1), chunks=(sample_chunk, 1))
    f = da.from_array(np.logspace(0.0, 3.0, frequencies)[np.newaxis, :], chunks=(1, frequency_chunk))
    return da.broadcast_arrays(f, q, fn)


def _force_ratio_block(f, q, fn):
    return resonax.force_response(f, q, fn, 1.0, 1.0)["Ft_over_F"]


def force_ratio(f, q, fn):
    """Ft/F of every element, as a lazy Dask array."""
    return da.map_blocks(_force_ratio_block, f, q, fn, dtype=np.float64)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--scheduler", help="address of a running scheduler, such as tcp://host:8786")
    parser.add_argument("--samples", type=int, default=100_000)
    parser.add_argument("--frequencies", type=int, default=500)
    parser.add_argument("--sample-chunk", type=int, default=20_000)
    parser.add_argument("--frequency-chunk", type=int, default=250)
    args = parser.parse_args()

    if args.scheduler:
        client = Client(args.scheduler)
    else:
        client = Client(LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None))
    with client:
        f, q, fn = parameter_grid(args.samples, args.frequencies, args.sample_chunk, args.frequency_chunk)
        ratio = force_ratio(f, q, fn)
        # Per frequency: the worst sample, and the share of samples that
        # amplify the force (Ft/F above 1) instead of isolating it.
        worst, amplifying = da.compute(ratio.max(axis=0), (ratio > 1.0).mean(axis=0))
        frequency = np.logspace(0.0, 3.0, args.frequencies)
        workers = len(client.scheduler_info()["workers"])
        print(f"{args.samples} samples x {args.frequencies} frequencies on {workers} workers")
        print("frequency_Hz,worst_Ft_over_F,share_amplifying")
        for i in np.linspace(0, args.frequencies - 1, 12).astype(int):
            print(f"{frequency[i]:.6g},{worst[i]:.6g},{amplifying[i]:.4f}")


if __name__ == "__main__":
    main()
