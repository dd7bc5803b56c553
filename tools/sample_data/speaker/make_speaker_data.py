"""Writes the speaker template's sample recordings: six synthetic speakers
(four flite voices and two espeak-ng voices far apart in pitch and accent)
saying sentences of three to eight words, 16 kHz mono 16-bit WAV of about one
to four seconds, speed and level varied, in a room or not, with background
noise. The test sentences take their words from a list that no training
sentence uses, so the test accuracy a build reports is that on new sentences.
A fixed seed makes every run write the same clips.

    python tools/sample_data/speaker/make_speaker_data.py [--train 100] [--test 15] [--out templates/voxident]

writes <out>/data/train/<speaker>/<speaker>_NN.wav and <out>/data/test/<speaker>/...
"""
import argparse
import os
import random
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "speech"))
from synth import Style, render_clip, require_tools  # noqa: E402

SEED = 20261213
SPEAKERS = {
    "alan": ("flite", "awb"),
    "kevin": ("flite", "kal16"),
    "ray": ("flite", "rms"),
    "sally": ("flite", "slt"),
    "fiona": ("espeak", "en-gb-scotland+f4", 75, 150),
    "walter": ("espeak", "en-us+m7", 30, 165),
}
TRAIN_WORDS = ("one two three four five six seven eight nine ten red green blue yellow morning evening window "
               "garden river mountain coffee music paper table travel station weather summer winter market "
               "open close light bright quiet early later always never please thank you hello goodbye "
               "we they she he it is was will can should would the a an of to in on at for with from "
               "house street city country water bread apple orange chair door floor wall train ship road").split()
# Words of the test sentences only.
TEST_WORDS = ("doctor kitchen umbrella festival library purple silver thunder forest ocean bicycle camera "
              "pencil jacket holiday village island journey number letter basket candle mirror pocket "
              "tomorrow yesterday quickly slowly certainly perhaps maybe because although").split()
STYLE = Style(speed=(0.96, 1.04), level=(2.0, 15.0), snr=(20.0, 45.0), reverb=0.2)
DEFAULT_OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "templates", "voxident")


def render(job):
    seed, voice, words, target = job
    rng = random.Random(seed)
    phrase = " ".join(rng.choice(words) for _ in range(rng.randint(3, 8)))
    render_clip(voice, phrase, target, rng, STYLE)


def jobs_of_set(out, name, count, words, rng):
    folder = os.path.join(out, "data", name)
    shutil.rmtree(folder, ignore_errors=True)
    return [(rng.getrandbits(64), voice, words, os.path.join(folder, speaker, "%s_%02d.wav" % (speaker, number)))
            for speaker, voice in SPEAKERS.items() for number in range(1, count + 1)]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--train", type=int, default=100, help="clips per speaker in data/train")
    parser.add_argument("--test", type=int, default=15, help="clips per speaker in data/test")
    parser.add_argument("--out", default=DEFAULT_OUT, help="the template folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="clips made at once")
    arguments = parser.parse_args()
    require_tools()
    rng = random.Random(SEED)
    jobs = jobs_of_set(arguments.out, "train", arguments.train, TRAIN_WORDS, rng)
    jobs += jobs_of_set(arguments.out, "test", arguments.test, TEST_WORDS, rng)
    # Each clip draws from its own seed, so the clips are the same however many are made at once.
    with ProcessPoolExecutor(arguments.jobs) as pool:
        list(pool.map(render, jobs, chunksize=4))


if __name__ == "__main__":
    main()
