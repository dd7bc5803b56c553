"""Draws the page pictures of the headline and chat bot apps.

Usage: python page_pictures.py
Writes, from the module icons of modules/icons/draw_icons.py, into
templates/<module>/public/: icons/32.png ... icons/256.png, favicon.ico and
the banner banner.png (480 x 40, the app's title), with the pose apps' drawing
routines. Needs Pillow and Debian's fonts-dejavu-core.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import pose_app_pictures as pictures  # noqa: E402

TITLES = {"titulane": "Headline Classification", "parlomat": "Chatbot"}


def main():
    pictures.TITLES.update(TITLES)
    for module in TITLES:
        public = pictures.REPOSITORY / "templates" / module / "public"
        (public / "icons").mkdir(parents=True, exist_ok=True)
        for size in pictures.PAGE_ICON_SIZES:
            pictures.save(pictures.icon(module, size), public / "icons" / f"{size}.png", format="PNG", optimize=True)
        pictures.save(pictures.icon(module, 48), public / "favicon.ico", format="ICO", sizes=[(16, 16), (32, 32), (48, 48)])
        pictures.save(pictures.banner(module), public / "banner.png", format="PNG", optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
