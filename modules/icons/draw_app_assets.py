#!/usr/bin/env python3
"""Draws the page icons, favicon and banner of a template's web app from the module's icon drawing
(draw_icons.ICONS): <size>.png for 256, 96, 64, 48 and 32 pixels, favicon.ico (48, 32, 16) and banner.png.
A React template keeps them in public/ (icons in public/icons/) with a banner of the app's name in white for
the blue banner card, shown 160 x 40; a plain-page image template keeps them at its root with the page's green
banner, shown 480 x 40. Both banners are drawn at twice their shown size for high-density screens.

The name "thumbnail" draws the page picture that the React templates' thumbnail.html shows
(templates/common/react-app/thumbnail/thumbnail.JPG): the app's look in small, banner card, result panels and
round buttons. Needs Pillow (the repository's .venv has it); the type is matplotlib's DejaVu Sans Bold.

Run from anywhere: .venv/bin/python modules/icons/draw_app_assets.py [module ... | thumbnail]
(default: vocatrix voxident)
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
BANNER_SIZE = (320, 80)
BANNER_TEXTS = {"vocatrix": "Speech Commands", "voxident": "Speaker", "titulane": "Headlines", "parlomat": "Chatbot"}
# Plain-page image templates: the banner's text.
PAGE_BANNER_TEXTS = {"visagor": "Face Classification", "moodaris": "Emotion Classification",
                     "palmetry": "Handpose Classification", "figurant": "Humanpose Classification"}
PAGE_BANNER_SIZE = (960, 80)
PAGE_BANNER_COLOUR = (0, 128, 0, 255)
FONT = Path(matplotlib.get_data_path()) / "fonts" / "ttf" / "DejaVuSans-Bold.ttf"
THUMBNAIL = TEMPLATES_DIR / "common" / "react-app" / "thumbnail" / "thumbnail.JPG"
THUMBNAIL_SIZE = (320, 200)
APP_BLUE = (63, 80, 181)
PANEL_GREY = (158, 158, 158)
# The first class colours of the apps' bar charts.
BAR_COLOURS = [(229, 115, 115), (255, 167, 38), (129, 199, 132), (79, 195, 247)]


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
    image_format = path.suffix[1:].upper()
    image.save(temporary, format="JPEG" if image_format == "JPG" else image_format, **options)
    os.replace(temporary, path)


def thumbnail():
    """The React apps' page in small, drawn at four times its size and scaled down for smooth edges."""
    scale = 4
    width, height = THUMBNAIL_SIZE
    image = Image.new("RGB", (width * scale, height * scale), (255, 255, 255))
    draw = ImageDraw.Draw(image)

    def box(x0, y0, x1, y1, **style):
        draw.rounded_rectangle([x0 * scale, y0 * scale, x1 * scale, y1 * scale], radius=4 * scale, **style)

    box(100, 10, 220, 40, fill=APP_BLUE)
    card = banner("Q-Net", (120 * scale, 30 * scale))
    image.paste(card, (100 * scale, 10 * scale), card)
    box(40, 54, 116, 144, outline=PANEL_GREY, width=scale)
    box(124, 54, 280, 144, outline=PANEL_GREY, width=scale)
    box(48, 76, 108, 118, fill=BAR_COLOURS[2])
    for row, (colour, share) in enumerate(zip(BAR_COLOURS, (0.35, 0.2, 0.9, 0.15))):
        top = 70 + row * 18
        box(150, top, 150 + share * 120, top + 12, fill=colour)
    for centre in (135, 185):
        draw.ellipse([(centre - 17) * scale, 156 * scale, (centre + 17) * scale, 190 * scale], fill=APP_BLUE)
    return image.resize(THUMBNAIL_SIZE, Image.LANCZOS)


def main(names):
    for module in names:
        if module == "thumbnail":
            save(thumbnail(), THUMBNAIL, quality=90)
            continue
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
