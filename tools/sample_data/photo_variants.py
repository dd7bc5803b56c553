"""Held-out pictures from one real photograph: turned, mirrored, shrunk into a wider view, of many sizes.

Usage: python photo_variants.py PHOTO OUTPUT_FOLDER NAME [--count N] [--seed S]
Writes OUTPUT_FOLDER/NAME_NN.jpg. Needs numpy and Pillow.
Each picture is the photograph turned by up to 15 degrees either way (edge
pixels repeated), mirrored in every other picture, shrunk to 55 to 100 % of
its size on a canvas of its own size filled with the colour of its border (so
that the subject takes less of the view), at a random place, with brightness
80 to 120 %, saved 160 to 1280 pixels wide at JPEG quality 70 to 92.
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageEnhance, ImageOps


def border_colour(picture: Image.Image) -> tuple:
    pixels = np.asarray(picture, dtype=float)
    border = np.concatenate([pixels[0], pixels[-1], pixels[:, 0], pixels[:, -1]])
    return tuple(int(v) for v in np.median(border, axis=0))


def variant(photo: Image.Image, number: int, rng: np.random.Generator) -> Image.Image:
    picture = photo.rotate(rng.uniform(-15, 15), resample=Image.BILINEAR, fillcolor=border_colour(photo))
    if number % 2 == 0:
        picture = ImageOps.mirror(picture)
    scale = rng.uniform(0.55, 1.0)
    small = picture.resize((round(photo.width * scale), round(photo.height * scale)), Image.LANCZOS)
    canvas = Image.new("RGB", photo.size, border_colour(photo))
    canvas.paste(small, (int(rng.integers(0, photo.width - small.width + 1)),
                         int(rng.integers(0, photo.height - small.height + 1))))
    canvas = ImageEnhance.Brightness(canvas).enhance(rng.uniform(0.8, 1.2))
    width = int(rng.integers(160, 1281))
    return canvas.resize((width, round(width * photo.height / photo.width)), Image.LANCZOS)


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("photo", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("name")
    parser.add_argument("--count", type=int, default=8)
    parser.add_argument("--seed", type=int, default=2027)
    args = parser.parse_args(argv)
    photo = Image.open(args.photo).convert("RGB")
    rng = np.random.default_rng(args.seed)
    args.output.mkdir(parents=True, exist_ok=True)
    for number in range(1, args.count + 1):
        target = args.output / f"{args.name}_{number:02d}.jpg"
        temporary = target.with_suffix(".tmp.jpg")
        variant(photo, number, rng).save(temporary, "JPEG", quality=int(rng.integers(70, 93)))
        temporary.replace(target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
