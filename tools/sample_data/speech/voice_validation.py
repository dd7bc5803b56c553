"""Judges the speech template's build settings on training voices kept out of training, never on its test voices:
trains the template's spectrogram network and engine (train_keras_with_qnet.py, as it is set) on the other
training clips, then prints how many commands of the kept-out voices the app would name right, how many of them it
gives no command for, and how many clips of kept-out other words (words of _unknown_ that no training clip speaks)
give no command.

    .venv/bin/python tools/sample_data/speech/voice_validation.py [--voices en-gb-scotland,rms,ked_diphone]
        [--words happy,seven,fight,learn,tree,zero] [--template templates/vocatrix]

Each training clip's voice is drawn again from the generator's seeds (make_speech_data.py), so the template's
clips must be the generator's own, made with its default counts. Run after a build of the repository (the
template's shared files and engine staged there). Nothing in the template is written.
"""
import argparse
import os
import sys
import tempfile

import make_speech_data

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_VOICES = "en-gb-scotland,rms,ked_diphone"
DEFAULT_WORDS = "happy,seven,fight,learn,tree,zero"


def training_voices(template):
    """{clip path relative to the template: speaker} of every training clip; an espeak-ng voice is named by its
    accent, without its variant."""
    jobs = make_speech_data.all_jobs(template, **make_speech_data.COUNTS)
    return {os.path.relpath(job[2], template): make_speech_data.voice_of(job)[1].split("+")[0]
            for job in jobs if not job[3]}


def word_of(path):
    return os.path.basename(path).rsplit("_", 1)[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--voices", default=DEFAULT_VOICES, help="training voices kept out, comma-separated")
    parser.add_argument("--words", default=DEFAULT_WORDS, help="words of _unknown_ kept out, comma-separated")
    parser.add_argument("--template", default=os.path.join(HERE, "..", "..", "..", "templates", "vocatrix"))
    arguments = parser.parse_args()
    template = os.path.abspath(arguments.template)
    kept_voices, kept_words = set(arguments.voices.split(",")), set(arguments.words.split(","))
    voices = training_voices(template)
    missing = kept_voices - set(voices.values())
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
    kept = [voices[os.path.relpath(path, template)] in kept_voices or (other and word_of(path) in kept_words)
            for (path, _), other in zip(files, unknown)]
    learnt = [pair for pair, out in zip(files, kept) if not out]
    with tempfile.TemporaryDirectory() as model_path:
        _, history, feature_model, handle, _, _, _ = build.train_models(learnt, class_names, model_path, None)
    commands = command_names(class_names)
    spoken = [(path, commands.index(class_names[label])) for ((path, label), out, other) in zip(files, kept, unknown)
              if out and not other]
    answers = speech_answers(feature_model, handle, [path for path, _ in spoken], class_names)
    right = sum(1 for got, (_, label) in zip(answers, spoken) if got == label)
    print("commands of the kept-out voices: %d of %d right (%.3f), %d given no command"
          % (right, len(spoken), right / len(spoken), answers.count(None)))
    for name, chosen in (("kept-out voices", lambda path: word_of(path) not in kept_words),
                         ("kept-out words", lambda path: word_of(path) in kept_words)):
        others = [path for (path, _), out, other in zip(files, kept, unknown) if out and other and chosen(path)]
        if others:
            rejected = speech_answers(feature_model, handle, others, class_names).count(None)
            print("other words of the %s: %d of %d given no command" % (name, rejected, len(others)))
    print("network: %d epochs" % len(history.history["loss"]))


if __name__ == "__main__":
    main()
