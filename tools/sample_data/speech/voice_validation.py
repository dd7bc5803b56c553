"""Judges the speech template's build settings on training voices kept out of training, never on its test voices:
trains the template's spectrogram network and engine (train_keras_with_qnet.py, as it is set) on the other
training clips, then prints how many commands of the kept-out voices the app would name right, how many of them it
gives no command for, and how many clips of kept-out other words (words of _unknown_ that no training clip speaks)
give no command.

    .venv/bin/python tools/sample_data/speech/voice_validation.py [--splits A,B,C,D]
        [--voices en-gb-scotland,rms,ked_diphone] [--words happy,seven,fight,learn,tree,zero]
        [--template templates/vocatrix]

--splits trains once for each named split of SPLITS (each in a process of its own, so that each starts from the
seeds as a build does) and also prints the mean of the splits' shares: settings are compared on that mean, as one
split alone has ranked two networks one way and another split the other way.

Each training clip's voice is drawn again from the generator's seeds (make_speech_data.py), so the template's
clips must be the generator's own, made with its default counts. The kept-out voices are judged on the training
clips that the generator draws first (its FIRST_DRAWN), which stay the same whatever its counts, so that settings
with more training clips are judged on the same clips as those with fewer. Run after a build of the repository (the
template's shared files and engine staged there). Nothing in the template is written.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

import make_speech_data

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_VOICES = "en-gb-scotland,rms,ked_diphone"
DEFAULT_WORDS = "happy,seven,fight,learn,tree,zero"
# Training voices kept out together. C and D are shaped like the test voices:
# two espeak-ng accents with their variants and one speaker's voice as two
# synthesizers make it (slt of flite and of festival, as kal is the test
# set's speaker in flite and festival; no other training speaker is spoken
# by two synthesizers).
SPLITS = {
    "A": "en-gb-scotland,rms,ked_diphone",
    "B": "slt,cmu_us_slt_arctic_hts,en-gb-x-rp,awb",
    "C": "en-us,en-gb-x-gbclan,slt,cmu_us_slt_arctic_hts",
    "D": "en-gb,en-gb-scotland,slt,cmu_us_slt_arctic_hts",
}
RESULT_PREFIX = "result "


def training_voices(template):
    """{clip path relative to the template: (speaker, whether drawn beyond FIRST_DRAWN)} of every training clip;
    an espeak-ng voice is named by its accent, without its variant."""
    jobs = make_speech_data.all_jobs(template, **make_speech_data.COUNTS)
    return {os.path.relpath(job[2], template): (make_speech_data.voice_of(job)[1].split("+")[0], job[4])
            for job in jobs if not job[3]}


def word_of(path):
    return os.path.basename(path).rsplit("_", 1)[0]


def validate(template, kept_voices, kept_words):
    """Trains without the clips of `kept_voices` and of the other words `kept_words`; returns the counts of how
    the app does on them (see the module's description)."""
    voices = training_voices(template)
    missing = kept_voices - {voice for voice, _ in voices.values()}
    if missing:
        raise SystemExit("no training clip is spoken by %s" % ", ".join(sorted(missing)))

    os.environ.setdefault("TF_USE_LEGACY_KERAS", "1")
    os.chdir(template)
    sys.path.insert(0, template)
    import train_keras_with_qnet as build
    from classify_clips import UNKNOWN_CLASS, command_names, speech_answers
    from utils.spectrogram_utils import sound_files

    build.seed_training()
    class_names = build.get_classes(build.config.train_path)
    files = sound_files(build.config.train_path, class_names)
    unknown = [class_names[label] == UNKNOWN_CLASS for _, label in files]
    drawn = [voices[os.path.relpath(path, template)] for path, _ in files]
    kept = [voice in kept_voices or (other and word_of(path) in kept_words)
            for (path, _), (voice, _), other in zip(files, drawn, unknown)]
    # Judged on the clips drawn first alone, which stay the same whatever the training counts (see FIRST_DRAWN of
    # the generator), so that runs with more training clips are judged on the same clips as those without.
    judged = [out and not more for out, (_, more) in zip(kept, drawn)]
    learnt = [pair for pair, out in zip(files, kept) if not out]
    with tempfile.TemporaryDirectory() as model_path:
        _, histories, feature_model, handle, *_ = build.train_models(learnt, class_names, model_path, None)
    commands = command_names(class_names)
    spoken = [(path, commands.index(class_names[label])) for ((path, label), out, other) in zip(files, judged, unknown)
              if out and not other]
    answers = speech_answers(feature_model, handle, [path for path, _ in spoken], class_names)
    result = {"right": sum(1 for got, (_, label) in zip(answers, spoken) if got == label), "commands": len(spoken),
              "nothing": answers.count(None), "epochs": [len(history["loss"]) for history in histories]}
    for name, chosen in (("voices", lambda path: word_of(path) not in kept_words),
                         ("words", lambda path: word_of(path) in kept_words)):
        others = [path for (path, _), out, other in zip(files, judged, unknown) if out and other and chosen(path)]
        result["others_" + name] = len(others)
        result["rejected_" + name] = speech_answers(feature_model, handle, others, class_names).count(None)
    return result


def print_result(result):
    print("commands of the kept-out voices: %d of %d right (%.3f), %d given no command"
          % (result["right"], result["commands"], result["right"] / result["commands"], result["nothing"]))
    for name in ("voices", "words"):
        if result["others_" + name]:
            print("other words of the kept-out %s: %d of %d given no command"
                  % (name, result["rejected_" + name], result["others_" + name]))
    print("network heads: %s epochs" % ", ".join(map(str, result["epochs"])))


def rejected_share(result):
    others = result["others_voices"] + result["others_words"]
    return (result["rejected_voices"] + result["rejected_words"]) / others if others else 0.0


def run_splits(names, words, template):
    """Validates each split of SPLITS named in `names` in a process of its own; prints each and their means."""
    results = []
    for name in names:
        if name not in SPLITS:
            raise SystemExit("no split %s (there are %s)" % (name, ", ".join(sorted(SPLITS))))
        run = subprocess.run([sys.executable, os.path.abspath(__file__), "--voices", SPLITS[name], "--words", words,
                              "--template", template, "--machine"], check=True, stdout=subprocess.PIPE, text=True)
        line = [line for line in run.stdout.splitlines() if line.startswith(RESULT_PREFIX)][-1]
        results.append(json.loads(line[len(RESULT_PREFIX):]))
        print("split %s (%s):" % (name, SPLITS[name]))
        print_result(results[-1])
        sys.stdout.flush()
    shares = [result["right"] / result["commands"] for result in results]
    print("mean of %d splits: commands %.3f right, other words %.3f given no command"
          % (len(results), sum(shares) / len(shares), sum(map(rejected_share, results)) / len(results)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--splits", help="named splits of kept-out voices (%s), comma-separated" % ", ".join(
        "%s: %s" % item for item in sorted(SPLITS.items())))
    parser.add_argument("--voices", default=DEFAULT_VOICES, help="training voices kept out, comma-separated")
    parser.add_argument("--words", default=DEFAULT_WORDS, help="words of _unknown_ kept out, comma-separated")
    parser.add_argument("--template", default=os.path.join(HERE, "..", "..", "..", "templates", "vocatrix"))
    parser.add_argument("--machine", action="store_true", help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    template = os.path.abspath(arguments.template)
    if arguments.splits:
        run_splits(arguments.splits.split(","), arguments.words, template)
        return
    result = validate(template, set(arguments.voices.split(",")), set(arguments.words.split(",")))
    if arguments.machine:
        print(RESULT_PREFIX + json.dumps(result))
    else:
        print_result(result)


if __name__ == "__main__":
    main()
