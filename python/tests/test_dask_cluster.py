# SPDX-License-Identifier: GPL-3.0-or-later
"""The example's parameter study on a local cluster of two worker processes:
every element equals the single-process result to the bit."""
import os
import pathlib
import sys

import dask
import numpy as np
import pytest
from distributed import Client, LocalCluster

import resonax
from conftest import same_bits

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "examples"))
from dask_parameter_study import force_ratio, parameter_grid  # noqa: E402

# Debian's Tornado and Distributed, not this test.
pytestmark = pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")


def test_cluster_result_equals_single_process_result():
    cluster = LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None)
    with cluster, Client(cluster) as client:
        workers = client.run(os.getpid)
        assert len(set(workers.values())) == 2 and os.getpid() not in workers.values()
        f, q, fn = parameter_grid(3000, 96, sample_chunk=700, frequency_chunk=40)
        ratio = force_ratio(f, q, fn)
        assert ratio.npartitions == 5 * 3
        ratio, f, q, fn = dask.compute(ratio, f, q, fn)
    assert ratio.shape == (3000, 96)
    assert same_bits(ratio, resonax.force_response(f, q, fn, 1.0, 1.0)["Ft_over_F"])
    assert np.isfinite(ratio).all()
