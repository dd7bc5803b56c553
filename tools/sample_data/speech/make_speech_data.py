"""Writes the speech commands template's sample recordings: eight command
words spoken by many synthetic voices (espeak-ng's English accents and voice
variants, flite's and festival's voices), each clip one second of 16 kHz mono
16-bit WAV with the word at a random place, its speed, pitch and level varied,
in a room or not, with background noise. The test clips come from voices that
no training clip comes from, so the test accuracy a build reports is that on
new voices. Other words, none of them a command, fill the class _unknown_, so
that the network learns to tell a word it does not know from the commands; the
test clips of it are words and voices that no training clip has. A fixed seed
makes every run write the same clips.

    python tools/sample_data/speech/make_speech_data.py [--train 150] [--test 25] [--out templates/vocatrix]

writes <out>/data/train/<word>/<word>_NNN.wav, <out>/data/test/<word>/...,
<out>/data/{train,test}/_unknown_/<other word>_NNN.wav and <out>/test.wav (the
app's warm-up clip, a word of its own).
"""
import argparse
import os
import random
import shutil
from concurrent.futures import ProcessPoolExecutor

from synth import Style, render_clip, require_tools

SEED = 20261213
WORDS = ["yes", "no", "up", "down", "left", "right", "go", "stop"]
UNKNOWN = "_unknown_"
# Words that are no command: those of the training clips, some of them near a
# command (bed, dog, off, on, fight, top), and other ones for the test clips.
# Trained without some of the training voices and words, the network named
# 0.68 of those voices' commands and no command for 0.34 of their other
# words with these 24 words, eight clips each; with twice the words (lift,
# shop, town, goat, yet, ...) four clips each 0.62 and 0.32, six clips each
# 0.60 and 0.47.
UNKNOWN_TRAIN_WORDS = ["bed", "bird", "cat", "dog", "happy", "house", "tree", "wow", "one", "two", "three", "four",
                       "five", "six", "seven", "eight", "nine", "zero", "on", "off", "fight", "top", "learn", "follow"]
UNKNOWN_TEST_WORDS = ["red", "green", "cup", "moon", "fish", "table", "hello", "water", "light", "done"]
VARIANTS = sorted(os.listdir("/usr/lib/x86_64-linux-gnu/espeak-ng-data/voices/!v")) if os.path.isdir(
    "/usr/lib/x86_64-linux-gnu/espeak-ng-data/voices/!v") else []
# Voices of the training clips, and of the test clips: no voice, accent or
# voice variant of one is in the other. flite's kal and festival's kal_diphone
# are made from one speaker's recordings, so both are test voices.
TRAIN = {
    "espeak": (["en-us", "en-gb", "en-gb-scotland", "en-gb-x-rp", "en-gb-x-gbclan"], 0.45),
    "flite": (["awb", "rms", "slt"], 0.35),
    "festival": (["cmu_us_slt_arctic_hts", "ked_diphone"], 0.2),
}
TEST = {
    "espeak": (["en-029", "en-gb-x-gbcwmd"], 0.5),
    "flite": (["kal", "kal16"], 0.25),
    "festival": (["kal_diphone"], 0.25),
}
TRAIN_STYLE = Style(speed=(0.85, 1.15), pitch=(-300, 300), level=(2.0, 20.0), snr=(10.0, 40.0), reverb=0.3)
TEST_STYLE = Style(speed=(0.9, 1.1), pitch=(-200, 200), level=(2.0, 15.0), snr=(15.0, 40.0), reverb=0.2)
# How many clips of each command and of other words the sample sets hold.
COUNTS = {"train": 150, "test": 25, "unknown_train": 192, "unknown_test": 50}
DEFAULT_OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "templates", "vocatrix")


def espeak_variants(test):
    """Every fourth variant of espeak-ng's list speaks the test clips, the others the training clips."""
    return [name for index, name in enumerate(VARIANTS) if (index % 4 == 0) == test]


def random_voice(rng, voices, test):
    kinds = list(voices)
    kind = rng.choices(kinds, weights=[voices[k][1] for k in kinds])[0]
    name = rng.choice(voices[kind][0])
    if kind == "espeak":
        return ("espeak", "%s+%s" % (name, rng.choice(espeak_variants(test))), rng.randint(20, 80),
                rng.randint(120, 200))
    return (kind, name)


def voice_of(job):
    """The voice that speaks a job's clip: the first draw from the clip's own seed."""
    seed, _, _, test = job
    return random_voice(random.Random(seed), TEST if test else TRAIN, test)


def render(job):
    seed, word, target, test = job
    rng = random.Random(seed)
    render_clip(random_voice(rng, TEST if test else TRAIN, test), word, target, rng,
                TEST_STYLE if test else TRAIN_STYLE, length=1.0)


def jobs_of_set(out, name, count, rng):
    folder = os.path.join(out, "data", name)
    return [(rng.getrandbits(64), word, os.path.join(folder, word, "%s_%03d.wav" % (word, number)), name == "test")
            for word in WORDS for number in range(1, count + 1)]


def unknown_jobs(out, name, count, words, rng):
    """`count` clips of `words` in turn, in the set's _unknown_ folder, named by the word spoken."""
    folder = os.path.join(out, "data", name, UNKNOWN)
    return [(rng.getrandbits(64), words[index % len(words)],
             os.path.join(folder, "%s_%03d.wav" % (words[index % len(words)], index // len(words) + 1)), name == "test")
            for index in range(count)]


def all_jobs(out, train, test, unknown_train, unknown_test):
    """(seed, word, target file, whether a test clip) of every clip, in the order their seeds are drawn: `train`
    and `test` clips of each command, `unknown_train` and `unknown_test` clips of other words."""
    rng = random.Random(SEED)
    jobs = jobs_of_set(out, "train", train, rng)
    jobs += jobs_of_set(out, "test", test, rng)
    jobs.append((rng.getrandbits(64), "yes", os.path.join(out, "test.wav"), True))
    # Drawn after the commands' clips, which therefore stay as they were before there were other words.
    jobs += unknown_jobs(out, "train", unknown_train, UNKNOWN_TRAIN_WORDS, rng)
    jobs += unknown_jobs(out, "test", unknown_test, UNKNOWN_TEST_WORDS, rng)
    return jobs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--train", type=int, default=COUNTS["train"], help="clips per word in data/train")
    parser.add_argument("--test", type=int, default=COUNTS["test"], help="clips per word in data/test")
    parser.add_argument("--unknown-train", type=int, default=COUNTS["unknown_train"],
                        help="clips of other words in data/train")
    parser.add_argument("--unknown-test", type=int, default=COUNTS["unknown_test"],
                        help="clips of other words in data/test")
    parser.add_argument("--out", default=DEFAULT_OUT, help="the template folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="clips made at once")
    arguments = parser.parse_args()
    require_tools()
    if not VARIANTS:
        raise SystemExit("espeak-ng's voice variants are missing: apt-get install espeak-ng-data")
    jobs = all_jobs(arguments.out, arguments.train, arguments.test, arguments.unknown_train, arguments.unknown_test)
    for name in ("train", "test"):
        shutil.rmtree(os.path.join(arguments.out, "data", name), ignore_errors=True)
    # Each clip draws from its own seed, so the clips are the same however many are made at once.
    with ProcessPoolExecutor(arguments.jobs) as pool:
        list(pool.map(render, jobs, chunksize=8))


if __name__ == "__main__":
    main()
