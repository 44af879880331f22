#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Python side of bench/batch_vs_python.

With --generate N: writes N batch lines, both kinds of excitation, every unit,
varied numbers, every tenth request failing validation.

Otherwise: reads batch lines on standard input (lines that are requests, as the
generated ones) and writes the outcome of each as resonax-calc batch does,
computed with json and the same formulas, numbers printed with %10.3g."""
import json
import math
import sys

PI = math.atan2(0.0, -1.0)
TWO_PI = 2.0 * PI
LBF_PER_N, LBM_PER_SLUG, IN_S2_PER_G, IN_PER_FT, MM_PER_M = 0.2248, 32.17, 386.0, 12.0, 1000.0
METRIC, IMPERIAL = ("mm", "m/sec", "m/sec^2"), ("inches", "in/sec", "G")
ACCEL_UNITS = ("G", "m/sec^2", "ft/sec^2", "in/sec^2")


def generate(count, out):
    for i in range(count):
        f = "0" if i % 10 == 9 else "%g" % (0.1 + (i % 997) * 0.73)
        head = '{"excitation":%d,"qText":"%g","naturalFrequencyText":"%d","excitationFrequencyText":"%s"' % (
            i % 2, 0.5 + (i % 40) * 0.5, 1 + i % 500, f)
        if i % 2 == 0:
            out.write(head + ',"amplitudeText":"12.5","massText":"%d","amplitudeUnit":%d,"massUnit":%d}\n' %
                      (1 + i % 50, i // 2 % 2, i // 4 % 3))
        else:
            out.write(head + ',"amplitudeText":"9.81","amplitudeUnit":%d}\n' % (i // 2 % 4))


def g(x):
    return "%10.3g" % x


def terms(rho, zeta):
    two_zeta_rho = (2.0 * zeta) * rho
    rho_squared = math.pow(rho, 2.0)
    return two_zeta_rho, math.pow(two_zeta_rho, 2.0), rho_squared, math.pow(1.0 - rho_squared, 2.0)


def transmissibility(t):
    return math.sqrt((t[1] + 1.0) / (t[1] + t[3]))


def applied_force(r, fn, amplitude, rho, omega, zeta):
    force = amplitude / LBF_PER_N if r.get("amplitudeUnit", 0) == 1 else amplitude
    mass_unit = r.get("massUnit", 0)
    mass = float(r.get("massText", "") or 0)
    t = terms(rho, zeta)
    h = 1.0 / math.sqrt(t[1] + t[3])
    phase = math.atan2(t[0], 1.0 - t[2])
    omega_n_squared = math.pow(TWO_PI * fn, 2.0)
    if mass_unit in (1, 2):
        force = force * LBF_PER_N
        if mass_unit == 1:
            mass = mass / LBM_PER_SLUG
        x = ((h * force) / (omega_n_squared * mass)) * IN_PER_FT
        v = x * omega
        a = (v * omega) / IN_S2_PER_G
        units = IMPERIAL
    else:
        x = ((h * force) / (omega_n_squared * mass)) * MM_PER_M
        v = (x * omega) / MM_PER_M
        a = v * omega
        units = METRIC
    return {
        "phaseText": "Phase Angle \r\n (Displacement lags Force)\r\n\r\n =%s rad \r\n =%s deg" %
                     (g(phase), g((phase * 180.0) / PI)),
        "responseText": "Response \r\n\r\n Displacement =\t%s %s \r\n Velocity =\t%s %s \r\n Acceleration =\t%s %s" %
                        (g(x), units[0], g(v), units[1], g(a), units[2]),
        "magnitudeText": "Transfer Magnitude kx/F \r\n\r\n =%s " % g(h),
        "hasForceRatio": True,
        "forceRatioText": "Transmitted Force Ratio  Ft/F \r\n = %s " % g(transmissibility(t)),
    }


def base_excitation(r, amplitude, rho, omega, zeta):
    unit = r.get("amplitudeUnit", 0)
    t = terms(rho, zeta)
    tr = transmissibility(t)
    phase = math.atan2(math.pow(rho, 3.0) * (2.0 * zeta), t[1] + (1.0 - t[2]))
    a = tr * amplitude
    if unit == 0:
        v = (a * IN_S2_PER_G) / omega
        x = v / omega
    elif unit == 1:
        v = a / omega
        x = (MM_PER_M * v) / omega
    elif unit == 2:
        v = (a * IN_PER_FT) / omega
        x = v / omega
    else:
        v = a / omega
        x = v / omega
    units = METRIC if unit == 1 else IMPERIAL
    return {
        "phaseText": "Acceleration Phase Angle \r\n (Response lags Input)\r\n\r\n =%s rad \r\n =%s deg" %
                     (g(phase), g((phase * 180.0) / PI)),
        "responseText": "Response \r\n\r\n Acceleration =\t%s %s \r\n Velocity =\t%s %s \r\n Displacement =\t%s %s" %
                        (g(a), ACCEL_UNITS[unit], g(v), units[1], g(x), units[0]),
        "magnitudeText": "Acceleration Transmissibility \r\nMagnitude \r\n\r\n =%s " % g(tr),
        "hasForceRatio": False,
        "forceRatioText": "",
    }


CHECKS = (("qText", 0.5, "Error:  Q must be > 0.5"),
          ("naturalFrequencyText", 1e-50, "Error:  natural frequency must be > 0."),
          ("excitationFrequencyText", 1e-50, "Error:  excitation frequency must be > 0."))


def outcome(r):
    force = r.get("excitation", 0) == 0
    numbers = []
    for key, least, message in CHECKS + (("amplitudeText", 1e-50, "Error:  force must be > 0." if force else
                                          "Error:  base excitation must be > 0."),):
        value = float(r.get(key, "") or 0)
        if not value >= least:
            return {"succeeded": False, "errorText": message}
        numbers.append(value)
    q, fn, f, amplitude = numbers
    rho, omega, zeta = f / fn, TWO_PI * f, 1.0 / (2.0 * q)
    report = applied_force(r, fn, amplitude, rho, omega, zeta) if force else base_excitation(
        r, amplitude, rho, omega, zeta)
    return {"succeeded": True, "report": report}


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--generate":
        generate(int(sys.argv[2]), sys.stdout)
        return
    write = sys.stdout.write
    for line in sys.stdin:
        write(json.dumps(outcome(json.loads(line)), ensure_ascii=False, separators=(",", ":")) + "\n")


main()
