"""Writes the speech commands template's sample recordings: eight command
words spoken by espeak-ng in several English accents, voice variants, pitches
and speeds, each clip one second of 16 kHz mono 16-bit WAV with the word at a
random place, its level and speed varied and white noise mixed in. A fixed
seed makes every run write the same clips.

    python tools/sample_data/speech/make_speech_data.py [--train 60] [--test 8] [--out templates/vocatrix]

writes <out>/data/train/<word>/<word>_NN.wav, <out>/data/test/<word>/... and
<out>/test.wav (the app's warm-up clip, a word of its own).
"""
import argparse
import os
import random
import shutil

from synth import render_clip, require_tools

SEED = 20261211
WORDS = ["yes", "no", "up", "down", "left", "right", "go", "stop"]
ACCENTS = ["en-us", "en-gb", "en-gb-scotland", "en-gb-x-rp", "en-gb-x-gbclan", "en-gb-x-gbcwmd", "en-029"]
VARIANTS = ["m1", "m2", "m3", "m4", "m5", "m7", "f1", "f2", "f3", "f4", "f5"]
DEFAULT_OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "templates", "vocatrix")


def random_voice(rng):
    accent = rng.choice(ACCENTS)
    return ("espeak", "%s+%s" % (accent, rng.choice(VARIANTS)), rng.randint(25, 75), rng.randint(130, 190))


def write_set(out, name, count, rng):
    folder = os.path.join(out, "data", name)
    shutil.rmtree(folder, ignore_errors=True)
    for word in WORDS:
        for number in range(1, count + 1):
            render_clip(random_voice(rng), word, os.path.join(folder, word, "%s_%02d.wav" % (word, number)), rng,
                        length=1.0)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--train", type=int, default=60, help="clips per word in data/train")
    parser.add_argument("--test", type=int, default=8, help="clips per word in data/test")
    parser.add_argument("--out", default=DEFAULT_OUT, help="the template folder")
    arguments = parser.parse_args()
    require_tools()
    rng = random.Random(SEED)
    write_set(arguments.out, "train", arguments.train, rng)
    write_set(arguments.out, "test", arguments.test, rng)
    render_clip(random_voice(rng), "yes", os.path.join(arguments.out, "test.wav"), rng, length=1.0)


if __name__ == "__main__":
    main()
