"""Synthetic voice clips for the audio templates' sample data: Debian's espeak-ng,
flite and festival speak, sox turns the result into 16 kHz mono 16-bit WAV and
varies it the way recordings of people vary: speed and pitch, level, place in
the clip, room reverberation and background noise. Shared by
make_speech_data.py and ../speaker/make_speaker_data.py.
"""
import functools
import os
import shutil
import subprocess
import tempfile
from dataclasses import dataclass

SAMPLE_RATE = 16000
VARIANT_FOLDER = "!v"
# The formants that a shaped espeak-ng voice moves: those that carry the vowels and the speaker's timbre.
SHAPED_FORMANTS = range(1, 6)
TOOLS = {"espeak-ng": "espeak-ng", "flite": "flite", "sox": "sox", "text2wave": "festival"}


def require_tools():
    missing = sorted({package for tool, package in TOOLS.items() if shutil.which(tool) is None})
    if missing:
        raise SystemExit("missing %s: apt-get install %s festvox-kallpc16k festvox-kdlpc16k festvox-us-slt-hts"
                         " (and the voices of other languages that setup.sh installs)"
                         % (" ".join(missing), " ".join(missing)))


@dataclass(frozen=True)
class Style:
    """How much one clip may differ from the synthesizer's own output.

    speed: factor of sox's speed effect, which moves tempo, pitch and the
    formants together (a shorter or longer vocal tract); pitch: cents of
    sox's pitch effect (the voice alone); level: peak level, dB below full
    scale; snr: speech level over the background noise in dB; reverb: share
    of the clips with room reverberation.
    """
    speed: tuple = (0.95, 1.05)
    pitch: tuple = (0, 0)
    level: tuple = (1.0, 9.0)
    snr: tuple = (30.0, 50.0)
    reverb: float = 0.0


NOISES = ("whitenoise", "pinknoise", "brownnoise")
# Seconds of noise that a clip's background is cut from.
NOISE_STRETCH = 30.0


@functools.lru_cache(maxsize=None)
def espeak_data():
    """The data folder of the installed espeak-ng, as it reports it: its place differs from one machine's
    architecture to another's."""
    report = subprocess.run(["espeak-ng", "--version"], check=True, stdout=subprocess.PIPE, text=True).stdout
    if "Data at:" not in report:
        raise RuntimeError("espeak-ng --version names no data folder: %s" % report.strip())
    return report.split("Data at:", 1)[1].strip()


def shaped_variant(variant, factors):
    """The text of an espeak-ng voice variant: the stock `variant` with the frequency of its formants
    SHAPED_FORMANTS multiplied by `factors` (one each), as a longer or shorter vocal tract moves them. A formant the
    stock variant leaves at its default is moved from 100 %."""
    stock = os.path.join(espeak_data(), "voices", VARIANT_FOLDER, variant)
    with open(stock, encoding="utf-8", errors="replace") as file:
        lines = file.read().splitlines()
    shaped = dict(zip(SHAPED_FORMANTS, factors))
    # formant N frequency height width (shares of the default, in %).
    own = {}
    kept = []
    for line in lines:
        words = line.split()
        if len(words) >= 3 and words[0] == "formant" and words[1].isdigit() and int(words[1]) in shaped:
            own[int(words[1])] = (words[2:] + ["100", "100"])[:3]
        else:
            kept.append(line)
    for formant, factor in shaped.items():
        frequency, height, width = own.get(formant, ["100", "100", "100"])
        kept.append("formant %d %d %s %s" % (formant, round(float(frequency) * factor), height, width))
    return "\n".join(kept) + "\n"


def espeak_data_with(folder, name, text):
    """An espeak-ng data folder in `folder` that is the system's with one more voice variant, `name`, of `text`:
    links to the system's files, so that nothing is copied and the system's folder stays as it was."""
    system = espeak_data()
    data = os.path.join(folder, "espeak-ng-data")
    voices = os.path.join(data, "voices")
    os.makedirs(os.path.join(voices, VARIANT_FOLDER))
    for entry in os.listdir(system):
        if entry != "voices":
            os.symlink(os.path.join(system, entry), os.path.join(data, entry))
    for entry in os.listdir(os.path.join(system, "voices")):
        if entry != VARIANT_FOLDER:
            os.symlink(os.path.join(system, "voices", entry), os.path.join(voices, entry))
    with open(os.path.join(voices, VARIANT_FOLDER, name), "w", encoding="utf-8") as file:
        file.write(text)
    return folder


def speak(voice, text, target):
    """voice: ("espeak", name, pitch, speed), ("espeak", name, pitch, speed, factors), ("flite", name) or
    ("festival", name). Writes the voice's own WAV. With `factors`, the variant of the espeak-ng voice
    "accent+variant" is shaped (see shaped_variant)."""
    if voice[0] == "espeak":
        name, pitch, speed = voice[1:4]
        factors = voice[4] if len(voice) > 4 else None
        options = ["-p", str(pitch), "-s", str(speed), "-w", target, text]
        if not factors:
            subprocess.run(["espeak-ng", "-v", name] + options, check=True, stdout=subprocess.DEVNULL)
            return
        accent, variant = name.split("+")
        with tempfile.TemporaryDirectory() as work:
            data = espeak_data_with(work, "shaped", shaped_variant(variant, factors))
            subprocess.run(["espeak-ng", "--path", data, "-v", accent + "+shaped"] + options, check=True,
                           stdout=subprocess.DEVNULL)
    elif voice[0] == "flite":
        subprocess.run(["flite", "-voice", voice[1], "-t", text, "-o", target], check=True, stdout=subprocess.DEVNULL)
    else:
        # UTF-8 whatever the locale: the Russian voice reads its words in Cyrillic.
        subprocess.run(["text2wave", "-eval", "(voice_%s)" % voice[1], "-o", target], input=text, encoding="utf-8",
                       check=True, stdout=subprocess.DEVNULL)


def duration(path):
    return float(subprocess.run(["soxi", "-D", path], check=True, capture_output=True, text=True).stdout)


def sox(*arguments):
    # -V1: failures only. -R: sox's random numbers (its noise, its dither) start from the same seed on every run,
    # else they come from the clock and no two runs write the same clips.
    subprocess.run(["sox", "-V1", "-R", *arguments], check=True)


def render_clip(voice, text, target, rng, style=Style(), length=None):
    """One clip: spoken, silence trimmed, varied by `style`, padded with silence (to exactly `length` seconds, at
    a random offset, when given; else 0.1 s on each side), with background noise mixed in. Written to a temporary
    name and renamed."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        spoken = os.path.join(work, "spoken.wav")
        trimmed = os.path.join(work, "trimmed.wav")
        placed = os.path.join(work, "placed.wav")
        noise = os.path.join(work, "noise.wav")
        speak(voice, text, spoken)
        # Headroom first, so that no effect clips; the level is set at the end.
        effects = ["gain", "-h", "speed", "%.3f" % rng.uniform(*style.speed)]
        cents = rng.uniform(*style.pitch)
        if abs(cents) >= 1:
            effects += ["pitch", "%.0f" % cents]
        if rng.random() < style.reverb:
            # reverberance, HF damping, room scale: a small to a large room.
            effects += ["reverb", "%.0f" % rng.uniform(20, 70), "50", "%.0f" % rng.uniform(20, 100)]
            effects += ["channels", "1"]
        level = rng.uniform(*style.level)
        # Trimming from both ends: the reverse trick of sox's silence effect.
        sox(spoken, "-r", str(SAMPLE_RATE), "-c", "1", "-b", "16", trimmed,
            "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse",
            *effects, "rate", str(SAMPLE_RATE), "gain", "-n", "%.1f" % -level)
        spoken_length = duration(trimmed)
        if length is None:
            before = after = 0.1
        else:
            if spoken_length > length - 0.05:
                sox(trimmed, placed, "tempo", "%.3f" % (spoken_length / (length - 0.1)))
                os.replace(placed, trimmed)
                spoken_length = duration(trimmed)
            free = max(length - spoken_length, 0.0)
            before = rng.uniform(0.05, 0.95) * free
            after = free - before
        sox(trimmed, placed, "pad", "%.4f" % before, "%.4f" % after)
        total = length if length is not None else duration(placed)
        # The noise's level follows the speech's peak: `snr` dB below it.
        noise_level = 10.0 ** ((-level - rng.uniform(*style.snr)) / 20.0)
        kind = rng.choice(NOISES)
        # sox's noise is the same on every call (-R): each clip takes it from its own place in a longer stretch.
        skip = rng.uniform(0.0, NOISE_STRETCH)
        sox("-n", "-r", str(SAMPLE_RATE), "-c", "1", "-b", "16", noise,
            "synth", "%.4f" % (skip + total), kind, "vol", "%.5f" % noise_level, "trim", "%.4f" % skip)
        temporary = target + ".tmp.wav"
        mixed = [temporary] + (["trim", "0", "%.4f" % length] if length is not None else [])
        sox("-m", "-v", "1", placed, "-v", "1", noise, "-b", "16", *mixed)
        os.replace(temporary, target)
