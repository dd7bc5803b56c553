"""Synthetic voice clips for the audio templates' sample data: Debian's espeak-ng
and flite speak, sox turns the result into 16 kHz mono 16-bit WAV and varies
speed, level and background noise. Shared by make_speech_data.py and
../speaker/make_speaker_data.py.
"""
import os
import shutil
import subprocess
import tempfile

SAMPLE_RATE = 16000


def require_tools():
    missing = [tool for tool in ("espeak-ng", "flite", "sox") if shutil.which(tool) is None]
    if missing:
        raise SystemExit("missing %s: apt-get install espeak-ng flite sox" % " ".join(missing))


def speak(voice, text, target):
    """voice: ("espeak", name, pitch, speed) or ("flite", name). Writes the voice's own WAV."""
    if voice[0] == "espeak":
        _, name, pitch, speed = voice
        command = ["espeak-ng", "-v", name, "-p", str(pitch), "-s", str(speed), "-w", target, text]
    else:
        command = ["flite", "-voice", voice[1], "-t", text, "-o", target]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)


def duration(path):
    return float(subprocess.run(["soxi", "-D", path], check=True, capture_output=True, text=True).stdout)


def sox(*arguments):
    subprocess.run(["sox", *arguments], check=True)


def render_clip(voice, text, target, rng, length=None, speed_range=(0.92, 1.08), noise_range=(0.002, 0.02)):
    """One clip: spoken, silence trimmed, speed and level varied, padded with
    silence (to exactly `length` seconds, at a random offset, when given),
    with white noise mixed in. Written to a temporary name and renamed."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        spoken = os.path.join(work, "spoken.wav")
        trimmed = os.path.join(work, "trimmed.wav")
        placed = os.path.join(work, "placed.wav")
        noise = os.path.join(work, "noise.wav")
        speak(voice, text, spoken)
        speed = rng.uniform(*speed_range)
        # Trimming from both ends: the reverse trick of sox's silence effect.
        sox(spoken, "-r", str(SAMPLE_RATE), "-c", "1", "-b", "16", trimmed,
            "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse",
            "speed", "%.3f" % speed, "rate", str(SAMPLE_RATE), "gain", "-n", "%.1f" % -rng.uniform(1, 9))
        spoken_length = duration(trimmed)
        if length is None:
            before = after = 0.1
        else:
            if spoken_length > length - 0.05:
                sox(trimmed, placed, "tempo", "%.3f" % (spoken_length / (length - 0.1)))
                os.replace(placed, trimmed)
                spoken_length = duration(trimmed)
            free = max(length - spoken_length, 0.0)
            before = rng.uniform(0.1, 0.9) * free
            after = free - before
        sox(trimmed, placed, "pad", "%.4f" % before, "%.4f" % after)
        total = length if length is not None else duration(placed)
        sox("-n", "-r", str(SAMPLE_RATE), "-c", "1", "-b", "16", noise,
            "synth", "%.4f" % total, "whitenoise", "vol", "%.4f" % rng.uniform(*noise_range))
        temporary = target + ".tmp.wav"
        mixed = [temporary] + (["trim", "0", "%.4f" % length] if length is not None else [])
        sox("-m", placed, noise, "-b", "16", *mixed)
        os.replace(temporary, target)
