"""Slightly changed copies of a template's sample data, for measuring how a build scales.

A copy of a picture is cut a few pixels smaller on each side, made a little
brighter or darker and saved at another JPEG quality; a copy of a clip is
made a little louder or quieter, shifted by a few milliseconds and given faint
noise. Copies are seeded by their number, so that every run makes the same set.
"""
import os
import random
import wave

import numpy as np

PICTURE_SUFFIXES = (".jpg", ".jpeg", ".png")


def _picture_copy(source, target, rng):
    from PIL import Image, ImageEnhance

    with Image.open(source) as image:
        image = image.convert("RGB")
        width, height = image.size
        margins = [rng.randint(0, max(1, size // 30)) for size in (width, height, width, height)]
        image = image.crop((margins[0], margins[1], width - margins[2], height - margins[3]))
        image = ImageEnhance.Brightness(image).enhance(rng.uniform(0.9, 1.1))
        image.save(target, "JPEG", quality=rng.randint(82, 94))


def _clip_copy(source, target, rng):
    with wave.open(source, "rb") as clip:
        params = clip.getparams()
        frames = clip.readframes(params.nframes)
    if params.sampwidth != 2:
        raise ValueError("%s: only 16-bit clips are copied, this one has %d bytes a sample" % (source, params.sampwidth))
    samples = np.frombuffer(frames, dtype="<i2").astype(np.float64)
    shift = rng.randint(0, params.framerate // 200) * params.nchannels
    samples = np.concatenate([np.zeros(shift), samples[:len(samples) - shift]])
    noise = np.random.default_rng(rng.randint(0, 2**31)).normal(0.0, 30.0, len(samples))
    samples = np.clip(samples * rng.uniform(0.8, 1.2) + noise, -32768, 32767).astype("<i2")
    with wave.open(target, "wb") as copy:
        copy.setparams(params)
        copy.writeframes(samples.tobytes())


def enlarge(folder, factor):
    """Adds `factor` - 1 changed copies of every picture or clip in the class folders of `folder`;
    returns how many examples the folder then holds."""
    total = 0
    for label in sorted(os.listdir(folder)):
        class_folder = os.path.join(folder, label)
        if not os.path.isdir(class_folder):
            continue
        for name in sorted(os.listdir(class_folder)):
            stem, suffix = os.path.splitext(name)
            source = os.path.join(class_folder, name)
            if suffix.lower() in PICTURE_SUFFIXES:
                make, copy_suffix = _picture_copy, ".jpg"
            elif suffix.lower() == ".wav":
                make, copy_suffix = _clip_copy, ".wav"
            else:
                continue
            total += factor
            for number in range(1, factor):
                rng = random.Random("%s/%s/%d" % (label, name, number))
                make(source, os.path.join(class_folder, "%s_copy%03d%s" % (stem, number, copy_suffix)), rng)
    return total
