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

from respellings import respelled
from synth import SHAPED_FORMANTS, Style, render_clip, require_tools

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
# festival's voices of other languages (FOREIGN) read the words as their
# language spells them (respellings.py): ten more speakers, women and a
# child among them, where the English voices are five recorded speakers and
# espeak-ng's formant voices.
FOREIGN = {"czech_dita": "cs", "czech_krb": "cs", "czech_machac": "cs", "czech_ph": "cs", "hy_fi_mv_diphone": "fi",
           "suo_fi_lj_diphone": "fi", "lp_diphone": "it", "pc_diphone": "it", "upc_ca_ona_hts": "ca",
           "msu_ru_nsh_clunits": "ru"}
TRAIN = {
    "espeak": (["en-us", "en-gb", "en-gb-scotland", "en-gb-x-rp", "en-gb-x-gbclan"], 0.45),
    "flite": (["awb", "rms", "slt"], 0.35),
    "festival": (["cmu_us_slt_arctic_hts", "ked_diphone"], 0.2),
    "foreign": (sorted(FOREIGN), 0.25),
}
TEST = {
    "espeak": (["en-029", "en-gb-x-gbcwmd"], 0.5),
    "flite": (["kal", "kal16"], 0.25),
    "festival": (["kal_diphone"], 0.25),
}
# The training clips beyond the first drawn (see FIRST_DRAWN) come from more
# voices: one more accent, espeak-ng's pitch wider, and a share of the
# espeak-ng clips spoken by their voice variant reshaped: its formants moved
# together by VOCAL_TRACT (a longer or shorter vocal tract) and each on its
# own by FORMANT_SPREAD more, so that there are many more training voices
# than espeak-ng's stock variants. Trained without sets of training voices
# (voice_validation.py --splits A,B,C,D), 75 more clips of each command and
# 96 more of other words from these voices named 0.649 of the kept-out
# voices' commands and gave no command for 0.416 of their other words (the
# means of the sets); as many more from the voices of TRAIN 0.638 and 0.401,
# and 150 clips of each command from those alone 0.634 and 0.308; 96 more of
# other words alone made the network give no command far more often, also
# for commands (0.571 and 0.463). The sample keeps 150 and 192 (COUNTS): the
# larger one took the template's build from about 70 s to 113-118 s on two
# quiet cores for a gain in commands within what one seed's runs differ by;
# --train 225 --unknown-train 288 writes it.
MORE_TRAIN = dict(TRAIN, espeak=(TRAIN["espeak"][0] + ["en-us-nyc"], TRAIN["espeak"][1]))
SHAPED_SHARE = 0.5
VOCAL_TRACT = (0.85, 1.18)
FORMANT_SPREAD = 0.05
PITCH = (20, 80)
MORE_PITCH = (10, 90)
TRAIN_STYLE = Style(speed=(0.85, 1.15), pitch=(-300, 300), level=(2.0, 20.0), snr=(10.0, 40.0), reverb=0.3)
TEST_STYLE = Style(speed=(0.9, 1.1), pitch=(-200, 200), level=(2.0, 15.0), snr=(15.0, 40.0), reverb=0.2)
# How many clips of each command and of other words the sample sets hold.
COUNTS = {"train": 150, "test": 25, "unknown_train": 192, "unknown_test": 50}
DEFAULT_OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "templates", "vocatrix")


def espeak_variants(test):
    """Every fourth variant of espeak-ng's list speaks the test clips, the others the training clips."""
    return [name for index, name in enumerate(VARIANTS) if (index % 4 == 0) == test]


def random_voice(rng, test, more):
    """The voice of a test clip, a training clip or (`more`) a training clip beyond the first drawn."""
    voices = TEST if test else MORE_TRAIN if more else TRAIN
    kinds = list(voices)
    kind = rng.choices(kinds, weights=[voices[k][1] for k in kinds])[0]
    name = rng.choice(voices[kind][0])
    if kind == "foreign":
        return ("festival", name)
    if kind != "espeak":
        return (kind, name)
    pitch = MORE_PITCH if more else PITCH
    voice = ("espeak", "%s+%s" % (name, rng.choice(espeak_variants(test))), rng.randint(*pitch), rng.randint(120, 200))
    if not more or rng.random() >= SHAPED_SHARE:
        return voice
    tract = rng.uniform(*VOCAL_TRACT)
    return voice + (tuple(round(tract * rng.uniform(1 - FORMANT_SPREAD, 1 + FORMANT_SPREAD), 3)
                          for _ in SHAPED_FORMANTS),)


def voice_of(job):
    """The voice that speaks a job's clip: the first draw from the clip's own seed."""
    seed, _, _, test, more = job
    return random_voice(random.Random(seed), test, more)


def render(job):
    seed, word, target, test, more = job
    rng = random.Random(seed)
    voice = random_voice(rng, test, more)
    text = respelled(word, FOREIGN[voice[1]]) if voice[1] in FOREIGN else word
    render_clip(voice, text, target, rng, TEST_STYLE if test else TRAIN_STYLE, length=1.0)


# How many training clips of each command and of other words have their seeds drawn before the test clips, and
# are spoken by the voices of TRAIN; more than these are drawn after all others, and spoken by those of MORE_TRAIN.
# Fewer are made from the first seeds drawn. So the test clips, and the first training clips, stay the same whatever
# the training counts.
FIRST_DRAWN = {"train": 150, "unknown_train": 192}


def jobs_of_set(out, name, count, rng, first=1):
    """The clips numbered `first` to `count` of each command in the set `name`."""
    folder = os.path.join(out, "data", name)
    return [(rng.getrandbits(64), word, os.path.join(folder, word, "%s_%03d.wav" % (word, number)), name == "test",
             name == "train" and number > FIRST_DRAWN["train"])
            for word in WORDS for number in range(first, count + 1)]


def unknown_jobs(out, name, count, words, rng, first=0):
    """Clips `first` to `count` - 1 of `words` in turn, in the set's _unknown_ folder, named by the word spoken."""
    folder = os.path.join(out, "data", name, UNKNOWN)
    return [(rng.getrandbits(64), words[index % len(words)],
             os.path.join(folder, "%s_%03d.wav" % (words[index % len(words)], index // len(words) + 1)), name == "test",
             name == "train" and index >= FIRST_DRAWN["unknown_train"]) for index in range(first, count)]


def all_jobs(out, train, test, unknown_train, unknown_test):
    """(seed, word, target file, whether a test clip, whether a training clip beyond the first drawn) of `train`
    and `test` clips of each command and `unknown_train` and `unknown_test` clips of other words, in the order their
    seeds are drawn: the training clips up to FIRST_DRAWN, the test clips, then the training clips beyond it."""
    rng = random.Random(SEED)
    first = jobs_of_set(out, "train", FIRST_DRAWN["train"], rng)
    per_word = FIRST_DRAWN["train"]
    jobs = [job for index, job in enumerate(first) if index % per_word < train]
    jobs += jobs_of_set(out, "test", test, rng)
    jobs.append((rng.getrandbits(64), "yes", os.path.join(out, "test.wav"), True, False))
    # Drawn after the commands' clips, which therefore stay as they were before there were other words.
    jobs += unknown_jobs(out, "train", FIRST_DRAWN["unknown_train"], UNKNOWN_TRAIN_WORDS, rng)[:unknown_train]
    jobs += unknown_jobs(out, "test", unknown_test, UNKNOWN_TEST_WORDS, rng)
    jobs += jobs_of_set(out, "train", train, rng, first=FIRST_DRAWN["train"] + 1)
    jobs += unknown_jobs(out, "train", unknown_train, UNKNOWN_TRAIN_WORDS, rng, first=FIRST_DRAWN["unknown_train"])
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
