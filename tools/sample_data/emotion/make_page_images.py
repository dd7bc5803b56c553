#!/usr/bin/python3
"""Makes the emotion app's page images from the module's install icon
(templates/common/icons/moodaris/512.png, drawn by modules/icons/draw_icons.py):
the five page icons 32.png to 256.png, favicon.ico (16, 32 and 48 pixels)
and the banner (shown 480 x 40, drawn at twice that for high-density
screens, the app's green with its name).

Runs with Debian's Python (python3-pil) and fonts-dejavu-core:
    /usr/bin/python3 make_page_images.py REPO
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ICON_SIZES = (256, 96, 64, 48, 32)
FAVICON_SIZES = [(16, 16), (32, 32), (48, 48)]
BANNER = ((960, 80), (0, 128, 0), "Emotion Classification")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def main(repo):
    template = os.path.join(repo, "templates", "moodaris")
    icon = Image.open(os.path.join(repo, "templates", "common", "icons", "moodaris", "512.png")).convert("RGB")
    for size in ICON_SIZES:
        icon.resize((size, size), Image.LANCZOS).save(os.path.join(template, "%d.png" % size), optimize=True)
    icon.save(os.path.join(template, "favicon.ico"), sizes=FAVICON_SIZES)

    size, colour, text = BANNER
    banner = Image.new("RGB", size, colour)
    draw = ImageDraw.Draw(banner)
    font = ImageFont.truetype(FONT, 42)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
    draw.text(((size[0] - (right - left)) / 2 - left, (size[1] - (bottom - top)) / 2 - top), text,
              font=font, fill=(255, 255, 255))
    banner.save(os.path.join(template, "banner.png"), optimize=True)


if __name__ == "__main__":
    main(sys.argv[1])
