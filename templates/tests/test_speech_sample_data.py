"""The speech template's sample-clip generator (tools/sample_data/speech): which voice speaks which clip, that the
test clips stay the same whatever the training counts, and espeak-ng voices reshaped by their formants."""
import glob
import os
import random
import shutil
import sys
from collections import Counter

import pytest

from conftest import TEMPLATES

sys.path.insert(0, os.path.join(os.path.dirname(TEMPLATES), "tools", "sample_data", "speech"))

import make_speech_data  # noqa: E402
import synth  # noqa: E402
from respellings import SPELLINGS, respelled  # noqa: E402

needs_espeak = pytest.mark.skipif(shutil.which("espeak-ng") is None or not os.path.isdir(synth.espeak_data()),
                                  reason="espeak-ng is not installed")


def counts(**changed):
    return dict(make_speech_data.COUNTS, **changed)


def test_more_training_clips_leave_the_other_clips_as_they_were():
    shipped = make_speech_data.all_jobs("/t", **counts())
    grown = make_speech_data.all_jobs("/t", **counts(train=make_speech_data.COUNTS["train"] + 40,
                                                     unknown_train=make_speech_data.COUNTS["unknown_train"] + 30))
    # The test clips and the first training clips keep their seeds and files; the clips beyond are drawn after them.
    assert [job for job in shipped if not job[4]] == [job for job in grown if not job[4]]
    first = make_speech_data.FIRST_DRAWN
    beyond = [job for job in grown if job[4]]
    assert len(beyond) == ((make_speech_data.COUNTS["train"] + 40 - first["train"]) * len(make_speech_data.WORDS)
                           + make_speech_data.COUNTS["unknown_train"] + 30 - first["unknown_train"])
    assert not any(job[3] for job in beyond)
    assert grown[-len(beyond):] == beyond
    targets = Counter(job[2] for job in grown)
    assert max(targets.values()) == 1
    # The clips beyond the first drawn go on with the numbers of their folder.
    assert "/t/data/train/yes/yes_%03d.wav" % (make_speech_data.COUNTS["train"] + 1) in targets


def test_fewer_training_clips_keep_the_test_clips():
    def test_jobs(jobs):
        return [job for job in jobs if job[3]]

    fewer = make_speech_data.all_jobs("/t", **counts(train=10, unknown_train=24))
    assert test_jobs(fewer) == test_jobs(make_speech_data.all_jobs("/t", **counts()))
    assert sum(1 for job in fewer if not job[3]) == 10 * len(make_speech_data.WORDS) + 24


@needs_espeak
def test_no_test_voice_speaks_a_training_clip_and_only_the_later_training_clips_have_more_voices():
    jobs = make_speech_data.all_jobs("/t", **counts(train=make_speech_data.COUNTS["train"] + 60))
    test_variants = set(make_speech_data.espeak_variants(True))
    extra_accents = set(make_speech_data.MORE_TRAIN["espeak"][0]) - set(make_speech_data.TRAIN["espeak"][0])
    seen = Counter()
    for job in jobs:
        test, more = job[3], job[4]
        voices = make_speech_data.TEST if test else make_speech_data.MORE_TRAIN if more else make_speech_data.TRAIN
        voice = make_speech_data.voice_of(job)
        if voice[1] in make_speech_data.FOREIGN:
            assert voice[0] == "festival" and not test
            seen["foreign"] += 1
            continue
        if voice[0] != "espeak":
            assert voice[1] in voices[voice[0]][0]
            continue
        accent, variant = voice[1].split("+")
        assert accent in voices["espeak"][0]
        assert (variant in test_variants) == test
        seen["extra accent"] += accent in extra_accents
        if len(voice) > 4:
            assert more
            low, high = make_speech_data.VOCAL_TRACT
            spread = make_speech_data.FORMANT_SPREAD
            assert all(low * (1 - spread) - 0.001 <= factor <= high * (1 + spread) + 0.001 for factor in voice[4])
            seen["shaped"] += 1
    assert seen["shaped"] > 0 and seen["extra accent"] > 0 and seen["foreign"] > 0
    assert not set(make_speech_data.TEST["espeak"][0]) & set(make_speech_data.MORE_TRAIN["espeak"][0])


@needs_espeak
def test_shaped_variant_moves_only_the_chosen_formants():
    text = synth.shaped_variant("m3", (0.8, 0.9, 1.0, 1.1, 1.2))
    formants = {int(words[1]): words[2:] for words in map(str.split, text.splitlines())
                if words[:1] == ["formant"]}
    # m3 sets formants 1 to 5 at 96, 96, 96, 95, 95 % with their own heights, and 0 and 6 to 8 at 100 %.
    assert formants[1] == ["77", "97", "100"]
    assert formants[2] == ["86", "97", "100"]
    assert formants[5] == ["114", "103", "100"]
    assert formants[0] == formants[6] == ["100", "100", "100"]
    assert len([line for line in text.splitlines() if line.startswith("formant ")]) == 9
    assert "pitch 80 122" in text
    # A variant that sets no formant gets them, moved from the default.
    plain = synth.shaped_variant("klatt", (0.9,) * 5)
    assert "klatt 1" in plain and "formant 3 90 100 100" in plain


@needs_espeak
def test_a_shaped_voice_is_the_stock_one_at_factor_one_and_another_voice_else(tmp_path):
    def spoken(voice, name):
        target = str(tmp_path / name)
        synth.speak(voice, "left", target)
        with open(target, "rb") as file:
            return file.read()

    stock = spoken(("espeak", "en-us+f2", 50, 160), "stock.wav")
    assert spoken(("espeak", "en-us+f2", 50, 160, (1.0,) * 5), "same.wav") == stock
    # Were the shaped variant not found, espeak-ng would speak the accent's own voice rather than fail.
    shaped = spoken(("espeak", "en-us+f2", 50, 160, (0.85,) * 5), "shaped.wav")
    assert shaped != stock
    assert shaped != spoken(("espeak", "en-us", 50, 160), "accent.wav")
    # The system's own variants are left as they were.
    assert not os.path.exists(os.path.join(synth.espeak_data(), "voices", synth.VARIANT_FOLDER, "shaped"))


def test_every_foreign_voice_has_a_spelling_of_every_training_word():
    languages = set(make_speech_data.FOREIGN.values())
    assert languages <= set(SPELLINGS)
    for language in languages:
        for word in make_speech_data.WORDS + make_speech_data.UNKNOWN_TRAIN_WORDS:
            assert respelled(word, language).strip(), (word, language)


def festival_voice_installed(name):
    return bool(glob.glob("/usr/share/festival/voices/*/%s" % name))


@pytest.mark.skipif(shutil.which("text2wave") is None, reason="festival is not installed")
@pytest.mark.parametrize("name", sorted(make_speech_data.FOREIGN))
def test_a_foreign_voice_says_a_command_as_one_short_word(name, tmp_path):
    if not festival_voice_installed(name):
        pytest.skip("festival voice %s is not installed" % name)
    target = str(tmp_path / "stop.wav")
    synth.render_clip(("festival", name), respelled("stop", make_speech_data.FOREIGN[name]), target,
                      random.Random(1))
    # Padded by 0.1 s each side. A spelling the voice cannot read is spelled out letter by letter (well over a
    # second) or refused (no sound file at all).
    spoken = synth.duration(target) - 0.2
    assert 0.15 < spoken < 0.9, spoken
