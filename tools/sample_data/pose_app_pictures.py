"""Draws the page pictures of the hand and body pose apps.

Usage: python pose_app_pictures.py
Writes, from the module icons of modules/icons/draw_icons.py: the page icons
templates/<module>/32.png ... 256.png and favicon.ico of palmetry and figurant,
and their banners banner.png (480 x 40, the app's title). Needs Pillow and
Debian's fonts-dejavu-core.
"""

from __future__ import annotations

import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "modules" / "icons"))
from draw_icons import ICONS, render  # noqa: E402

TITLES = {"palmetry": "Handpose Classification", "figurant": "Humanpose Classification"}
PAGE_ICON_SIZES = (32, 48, 64, 96, 256)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def icon(module: str, size: int) -> Image.Image:
    background, layers = ICONS[module]
    rows = render(background, layers, size)
    picture = Image.new("RGB", (size, size))
    picture.putdata([pixel for row in rows for pixel in row])
    return picture


def save(picture: Image.Image, target: Path, **options) -> None:
    temporary = target.with_name("." + target.name + ".tmp" + target.suffix)
    picture.save(temporary, **options)
    temporary.replace(target)


def banner(module: str) -> Image.Image:
    background, _ = ICONS[module]
    picture = Image.new("RGB", (480, 40), background)
    picture.paste(icon(module, 32), (4, 4))
    ImageDraw.Draw(picture).text((46, 20), TITLES[module], font=ImageFont.truetype(FONT, 22), fill="white", anchor="lm")
    return picture


def main() -> int:
    for module in TITLES:
        folder = REPOSITORY / "templates" / module
        for size in PAGE_ICON_SIZES:
            save(icon(module, size), folder / f"{size}.png", format="PNG", optimize=True)
        save(icon(module, 48), folder / "favicon.ico", format="ICO", sizes=[(16, 16), (32, 32), (48, 48)])
        save(banner(module), folder / "banner.png", format="PNG", optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
