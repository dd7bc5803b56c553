#!/usr/bin/env python3
"""Draws the page icons, favicon and banner of a template's web app from the module's icon drawing
(draw_icons.ICONS): <size>.png for 256, 96, 64, 48 and 32 pixels, favicon.ico (48, 32, 16) and banner.png.
A React template keeps them in public/ (icons in public/icons/) with a banner of the app's name in white,
160 x 40, for the blue banner card; a plain-page image template keeps them at its root with the page's green
banner, shown 480 x 40 and drawn at twice that for high-density screens. Needs Pillow (the repository's .venv
has it); the banner's type is matplotlib's DejaVu Sans Bold.

Run from anywhere: .venv/bin/python modules/icons/draw_app_assets.py [module ...]   (default: vocatrix voxident)
"""
import os
import sys
from pathlib import Path

import matplotlib
from PIL import Image, ImageDraw, ImageFont

from draw_icons import ICONS, render

TEMPLATES_DIR = Path(__file__).resolve().parent.parent.parent / "templates"
PAGE_ICON_SIZES = (256, 96, 64, 48, 32)
FAVICON_SIZES = (48, 32, 16)
BANNER_SIZE = (160, 40)
BANNER_TEXTS = {"vocatrix": "Speech Commands", "voxident": "Speaker", "titulane": "Headlines", "parlomat": "Chatbot"}
# Plain-page image templates: the banner's text.
PAGE_BANNER_TEXTS = {"moodaris": "Emotion Classification", "palmetry": "Handpose Classification",
                     "figurant": "Humanpose Classification"}
PAGE_BANNER_SIZE = (960, 80)
PAGE_BANNER_COLOUR = (0, 128, 0, 255)
FONT = Path(matplotlib.get_data_path()) / "fonts" / "ttf" / "DejaVuSans-Bold.ttf"


def picture(module, size):
    background, layers = ICONS[module]
    rows = render(background, layers, size)
    image = Image.new("RGB", (size, size))
    image.putdata([pixel for row in rows for pixel in row])
    return image


def banner(text, size=BANNER_SIZE, background=(0, 0, 0, 0)):
    image = Image.new("RGBA", size, background)
    draw = ImageDraw.Draw(image)
    for points in range(size[1] * 11 // 20, 7, -1):
        font = ImageFont.truetype(str(FONT), points)
        left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
        if right - left <= size[0] - 10:
            break
    draw.text(((size[0] - (right - left)) / 2 - left, (size[1] - (bottom - top)) / 2 - top), text,
              font=font, fill=(255, 255, 255, 255))
    return image


def save(image, path, **options):
    """Written to a fresh name and renamed, so that a stopped run leaves no half picture."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name("." + path.name + ".tmp")
    image.save(temporary, format=path.suffix[1:].upper(), **options)
    os.replace(temporary, path)


def main(modules):
    for module in modules:
        plain_page = module in PAGE_BANNER_TEXTS
        folder = TEMPLATES_DIR / module if plain_page else TEMPLATES_DIR / module / "public"
        icons = folder if plain_page else folder / "icons"
        for size in PAGE_ICON_SIZES:
            save(picture(module, size), icons / f"{size}.png", optimize=True)
        save(picture(module, max(FAVICON_SIZES)), folder / "favicon.ico", sizes=[(s, s) for s in FAVICON_SIZES])
        if plain_page:
            picture_banner = banner(PAGE_BANNER_TEXTS[module], PAGE_BANNER_SIZE, PAGE_BANNER_COLOUR)
        else:
            picture_banner = banner(BANNER_TEXTS[module])
        save(picture_banner, folder / "banner.png", optimize=True)


if __name__ == "__main__":
    main(sys.argv[1:] or ["vocatrix", "voxident"])
