"""Writes the speaker template's sample recordings: six synthetic speakers
(four flite voices and two espeak-ng voices far apart in pitch and accent)
saying short phrases of two to five words, 16 kHz mono 16-bit WAV of about
one to three seconds, level and speed varied and white noise mixed in. A
fixed seed makes every run write the same clips.

    python tools/sample_data/speaker/make_speaker_data.py [--train 30] [--test 8] [--out templates/voxident]

writes <out>/data/train/<speaker>/<speaker>_NN.wav and <out>/data/test/<speaker>/...
"""
import argparse
import os
import random
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "speech"))
from synth import render_clip, require_tools  # noqa: E402

SEED = 20261212
SPEAKERS = {
    "alan": ("flite", "awb"),
    "kevin": ("flite", "kal16"),
    "ray": ("flite", "rms"),
    "sally": ("flite", "slt"),
    "fiona": ("espeak", "en-gb-scotland+f4", 75, 150),
    "walter": ("espeak", "en-us+m7", 30, 165),
}
WORDS = ("one two three four five six seven eight nine ten red green blue yellow morning evening window "
         "garden river mountain coffee music paper table travel station weather summer winter market "
         "open close light bright quiet early later always never please thank you hello goodbye").split()
DEFAULT_OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "templates", "voxident")


def write_set(out, name, count, rng):
    folder = os.path.join(out, "data", name)
    shutil.rmtree(folder, ignore_errors=True)
    for speaker, voice in SPEAKERS.items():
        for number in range(1, count + 1):
            phrase = " ".join(rng.choice(WORDS) for _ in range(rng.randint(2, 5)))
            render_clip(voice, phrase, os.path.join(folder, speaker, "%s_%02d.wav" % (speaker, number)), rng,
                        speed_range=(0.95, 1.05))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--train", type=int, default=30, help="clips per speaker in data/train")
    parser.add_argument("--test", type=int, default=8, help="clips per speaker in data/test")
    parser.add_argument("--out", default=DEFAULT_OUT, help="the template folder")
    arguments = parser.parse_args()
    require_tools()
    rng = random.Random(SEED)
    write_set(arguments.out, "train", arguments.train, rng)
    write_set(arguments.out, "test", arguments.test, rng)


if __name__ == "__main__":
    main()
