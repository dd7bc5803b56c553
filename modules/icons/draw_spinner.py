#!/usr/bin/env python3
"""Draws the loading spinner of the image apps, templates/common/assets/spinner.gif: a grey ring with a green arc
that turns once in 12 frames of 80 ms. Drawn at 120 x 120 and shown at 60 x 60, so that it stays sharp on
high-density screens. Needs Pillow (the repository's .venv has it).

Run from anywhere: .venv/bin/python modules/icons/draw_spinner.py
"""
import os
from pathlib import Path

from PIL import Image, ImageDraw

TARGET = Path(__file__).resolve().parent.parent.parent / "templates" / "common" / "assets" / "spinner.gif"
SIZE = 120
SUPERSAMPLING = 4
FRAMES = 12
FRAME_MS = 80
ARC_DEGREES = 50
RING = (221, 221, 221)
ARC = (0, 128, 0)
# GIF has no partial transparency: edge pixels are blended with the apps'
# orange page, which the spinner turns on.
MATTE = (255, 152, 0)


def frame(number):
    big = SIZE * SUPERSAMPLING
    image = Image.new("RGBA", (big, big), (255, 255, 255, 0))
    draw = ImageDraw.Draw(image)
    margin, width = big * 0.08, big * 0.09
    box = (margin, margin, big - margin, big - margin)
    draw.ellipse(box, outline=RING + (255,), width=round(width))
    start = number * 360 / FRAMES + 45
    draw.arc(box, start, start + ARC_DEGREES, fill=ARC + (255,), width=round(width * 1.6))
    return image.resize((SIZE, SIZE), Image.LANCZOS)


def to_palette(image):
    """GIF frames with index 0 transparent: pixels under half opacity become it."""
    alpha = image.getchannel("A")
    solid = Image.new("RGB", image.size, MATTE)
    solid.paste(image, mask=alpha)
    paletted = solid.convert("P", palette=Image.ADAPTIVE, colors=255)
    shifted = paletted.point(lambda index: index + 1)
    shifted.putpalette(list(MATTE) + paletted.getpalette()[:255 * 3])
    shifted.paste(0, mask=alpha.point(lambda value: 255 if value < 128 else 0))
    return shifted


def main():
    frames = [to_palette(frame(number)) for number in range(FRAMES)]
    temporary = TARGET.with_name("." + TARGET.name + ".tmp")
    frames[0].save(temporary, format="GIF", save_all=True, append_images=frames[1:], duration=FRAME_MS, loop=0,
                   transparency=0, disposal=2, optimize=False)
    os.replace(temporary, TARGET)


if __name__ == "__main__":
    main()
