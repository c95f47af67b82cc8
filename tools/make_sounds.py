#!/usr/bin/env python3
"""Makes the game's sounds in assets/: five ambient loops, a short silence and a bleep.

Standard library only. Every layer of a loop is circular: tones have a whole number of periods in
the loop, noise is filtered round the loop (two passes, the second starting from the state the first
ended in), and each event's tail wraps round to the loop's start, so the loops repeat without a click.
The output is the same on every run (fixed random seeds).

Usage: python3 tools/make_sounds.py [output folder, default assets/]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def samples(seconds):
    return int(round(seconds * RATE))


# ---- layers -------------------------------------------------------------------------------------

def white(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def circular_lowpass(x, cutoff_hz):
    """One-pole low-pass run round the loop."""
    a = math.exp(-2.0 * math.pi * cutoff_hz / RATE)
    y = 0.0
    for v in x:  # first pass: settle the state
        y = (1.0 - a) * v + a * y
    out = []
    for v in x:
        y = (1.0 - a) * v + a * y
        out.append(y)
    return out


def circular_bandpass(x, centre_hz, q):
    """Biquad band-pass (constant peak gain) run round the loop."""
    w0 = 2.0 * math.pi * centre_hz / RATE
    alpha = math.sin(w0) / (2.0 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1.0 + alpha, -2.0 * math.cos(w0), 1.0 - alpha
    b0, b2, a1, a2 = b0 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for p in range(2):
        for v in x:
            y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1 = x1, v
            y2, y1 = y1, y
            if p == 1:
                out.append(y)
    return out


def highpass(x, cutoff_hz):
    low = circular_lowpass(x, cutoff_hz)
    return [a - b for a, b in zip(x, low)]


def tone(n, freq, amp=1.0, phase=0.0):
    """A sine with a whole number of periods in n samples (freq is rounded to fit)."""
    cycles = max(1, round(freq * n / RATE))
    return [amp * math.sin(2.0 * math.pi * cycles * i / n + phase) for i in range(n)]


def periodic(n, cycles, depth, phase=0.0):
    """A slow envelope 1 +- depth with a whole number of cycles in the loop."""
    return [1.0 + depth * math.sin(2.0 * math.pi * cycles * i / n + phase) for i in range(n)]


def add_event(buf, start, event):
    """Adds event at sample start; whatever runs past the end wraps round to the beginning."""
    n = len(buf)
    for i, v in enumerate(event):
        buf[(start + i) % n] += v


def mix(*layers):
    return [sum(vals) for vals in zip(*layers)]


def scale(x, s):
    return [v * s for v in x]


def times(a, b):
    return [u * v for u, v in zip(a, b)]


def normalise(x, peak):
    m = max(abs(v) for v in x) or 1.0
    return [v * peak / m for v in x]


# ---- events -------------------------------------------------------------------------------------

def decaying_partials(partials, seconds, decay_s, attack_s=0.002):
    n = samples(seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack_s) * math.exp(-t / decay_s)
        out.append(env * sum(a * math.sin(2.0 * math.pi * f * t) for f, a in partials))
    return out


def bubble(rng):
    """A rising blip, as a bubble bursting at the surface of a liquid."""
    f0 = rng.uniform(260.0, 820.0)
    rise = rng.uniform(1.5, 4.0)
    dur = rng.uniform(0.03, 0.07)
    n = samples(dur)
    out, ph = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f0 * (1.0 + rise * t / dur * 0.5)
        ph += 2.0 * math.pi * f / RATE
        env = math.sin(math.pi * min(1.0, t / dur)) * math.exp(-t / (dur * 0.45))
        out.append(env * math.sin(ph))
    return out


def creak(f_start, f_end, seconds, rng):
    """A dry metal creak: a buzzy glide with a ragged amplitude."""
    n = samples(seconds)
    rough = circular_lowpass(white(n, rng), 40.0)
    m = max(abs(v) for v in rough) or 1.0
    out, ph = [], 0.0
    for i in range(n):
        t = i / n
        f = f_start + (f_end - f_start) * t
        ph += 2.0 * math.pi * f / RATE
        buzz = math.sin(ph) + 0.5 * math.sin(2 * ph + 0.3) + 0.33 * math.sin(3 * ph + 1.1) + 0.2 * math.sin(5 * ph)
        env = math.sin(math.pi * t) ** 1.5 * (0.6 + 0.4 * rough[i] / m)
        out.append(env * buzz)
    return out


def thump(freq, seconds, rng):
    n = samples(seconds)
    noise = circular_lowpass(white(n, rng), 300.0)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.004) * math.exp(-t / 0.07)
        f = freq * (1.0 + 0.6 * math.exp(-t / 0.02))
        out.append(env * (math.sin(2.0 * math.pi * f * t) + 1.5 * noise[i]))
    return out


def tick(rng, bright):
    n = samples(0.025)
    noise = white(n, rng)
    hp = highpass(noise, bright)
    return [hp[i] * math.exp(-i / RATE / 0.004) for i in range(n)]


# ---- the sounds ---------------------------------------------------------------------------------

def shipyard():
    """Import / export: a harbour. Swell of the water, waves lapping the quay, distant clanks."""
    rng = random.Random(1001)
    n = samples(2.5)
    rumble = times(circular_lowpass(white(n, rng), 120.0), periodic(n, 1, 0.35))
    lap = circular_bandpass(white(n, rng), 550.0, 0.9)
    lap_env = [max(0.0, math.sin(2.0 * math.pi * 2 * i / n)) ** 3 for i in range(n)]
    water = times(lap, lap_env)
    clank = [0.0] * n
    add_event(clank, samples(0.55), decaying_partials([(311, 1.0), (523, 0.6), (797, 0.45), (1240, 0.2)], 0.8, 0.18))
    add_event(clank, samples(1.75), decaying_partials([(287, 0.8), (467, 0.55), (851, 0.3)], 0.8, 0.22))
    add_event(clank, samples(1.93), decaying_partials([(287, 0.35), (467, 0.25), (851, 0.15)], 0.6, 0.15))
    hull = tone(n, 46.0, 1.0)  # a ship's engine idling far off
    hull = times(hull, periodic(n, 5, 0.3))
    return normalise(mix(scale(normalise(rumble, 1.0), 0.55), scale(normalise(water, 1.0), 0.35),
                         scale(normalise(clank, 1.0), 0.22), scale(hull, 0.12)), 0.45)


def fuelloop():
    """Refining: the hum of the plant, the hiss of steam and a slow throb of the pumps."""
    rng = random.Random(2002)
    n = samples(2.0)
    hum = mix(tone(n, 50.0, 1.0), tone(n, 100.0, 0.55, 0.4), tone(n, 150.0, 0.3, 1.3), tone(n, 200.0, 0.18, 2.1),
              tone(n, 250.0, 0.08, 0.7))
    hum = times(hum, periodic(n, 4, 0.18))
    hiss = highpass(white(n, rng), 2500.0)
    hiss = times(circular_lowpass(hiss, 7000.0), periodic(n, 1, 0.25, 1.0))
    throb = times(circular_lowpass(white(n, rng), 90.0), [max(0.0, math.sin(2 * math.pi * 4 * i / n)) ** 2 for i in range(n)])
    return normalise(mix(scale(normalise(hum, 1.0), 0.55), scale(normalise(hiss, 1.0), 0.18),
                         scale(normalise(throb, 1.0), 0.35)), 0.45)


def fuelbubl():
    """Selling products: fuel bubbling in a tank over a low hum."""
    rng = random.Random(3003)
    n = samples(2.0)
    bubbles = [0.0] * n
    for _ in range(38):
        add_event(bubbles, rng.randrange(n), scale(bubble(rng), rng.uniform(0.3, 1.0)))
    hum = times(mix(tone(n, 60.0, 1.0), tone(n, 120.0, 0.4, 0.5)), periodic(n, 2, 0.15))
    slosh = circular_bandpass(white(n, rng), 180.0, 1.5)
    return normalise(mix(scale(normalise(bubbles, 1.0), 0.6), scale(normalise(hum, 1.0), 0.2),
                         scale(normalise(slosh, 1.0), 0.2)), 0.45)


def oilpump():
    """The land plots: one stroke of a pumpjack, with its motor, creaks and the rod's thump."""
    rng = random.Random(4004)
    n = samples(2.4)
    motor = mix(tone(n, 62.5, 1.0), tone(n, 125.0, 0.35, 0.9), tone(n, 187.5, 0.12, 2.0))
    motor = times(motor, periodic(n, 2, 0.2))
    creaks = [0.0] * n
    add_event(creaks, samples(0.35), creak(420.0, 300.0, 0.55, rng))
    add_event(creaks, samples(1.55), scale(creak(260.0, 340.0, 0.5, rng), 0.8))
    thumps = [0.0] * n
    add_event(thumps, samples(1.15), thump(58.0, 0.35, rng))
    add_event(thumps, samples(2.35), scale(thump(52.0, 0.35, rng), 0.8))  # wraps round to the start
    wind = circular_lowpass(white(n, rng), 250.0)
    return normalise(mix(scale(normalise(motor, 1.0), 0.35), scale(normalise(creaks, 1.0), 0.3),
                         scale(normalise(thumps, 1.0), 0.6), scale(normalise(wind, 1.0), 0.12)), 0.45)


def bank():
    """The bank: a quiet hall, a clock ticking, now and then a typewriter key."""
    rng = random.Random(5005)
    n = samples(2.0)
    room = times(circular_lowpass(white(n, rng), 200.0), periodic(n, 1, 0.2))
    murmur = circular_bandpass(white(n, rng), 420.0, 2.0)
    murmur = times(murmur, [0.55 + 0.45 * math.sin(2 * math.pi * k * i / n) ** 2 for i, k in ((i, 7) for i in range(n))])
    clock = [0.0] * n
    add_event(clock, samples(0.05), tick(rng, 3000.0))
    add_event(clock, samples(1.05), scale(tick(rng, 2200.0), 0.8))
    keys = [0.0] * n
    for t in (0.31, 0.43, 0.52, 1.37, 1.49):
        add_event(keys, samples(t), scale(tick(rng, 1200.0), rng.uniform(0.25, 0.45)))
    return normalise(mix(scale(normalise(room, 1.0), 0.35), scale(normalise(murmur, 1.0), 0.18),
                         scale(normalise(clock, 1.0), 0.5), scale(normalise(keys, 1.0), 0.5)), 0.35)


def silence():
    return [0.0] * samples(0.2)


def bleep():
    n = samples(0.12)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.004) * min(1.0, (n - i) / samples(0.01)) * math.exp(-t / 0.06)
        out.append(env * (math.sin(2 * math.pi * 880.0 * t) + 0.25 * math.sin(2 * math.pi * 1760.0 * t)))
    return normalise(out, 0.5)


SOUNDS = {
    "shipyard.wav": shipyard,
    "fuelloop.wav": fuelloop,
    "fuelbubl.wav": fuelbubl,
    "oilpump.wav": oilpump,
    "bank.wav": bank,
    "silence.wav": silence,
    "bleep.wav": bleep,
}


def write_wav(path, data):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767.0))))) for v in data)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    os.makedirs(out, exist_ok=True)
    for name, make in SOUNDS.items():
        write_wav(os.path.join(out, name), make())
        print(name)


if __name__ == "__main__":
    main()
