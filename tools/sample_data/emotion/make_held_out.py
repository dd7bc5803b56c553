#!/usr/bin/python3
"""Makes the emotion template's held-out pictures, made differently from its
training pictures (make_pictures.py): the expression is put on the face by a
smooth displacement field around a few mesh points, not by moving the mesh and
warping it piecewise-affinely; its strength is drawn anew for every picture and
differs between the face's two sides; other mesh points move (cheeks, eyelids,
the lower lip's pout); the light falls unevenly across the picture, its colour
and contrast vary, some pictures are grey, blurred or grainy; rotations and
crops reach further and the JPEG quality is lower. A third face, the two
photographs blended on their meshes, joins the two photographed ones.

Every picture made is kept: none is chosen by the detector, so a picture in
which the app finds no face counts as one it did not name.

Runs with Debian's Python (python3-skimage, python-matplotlib-data) and Node:
    /usr/bin/python3 make_held_out.py REPO [FOLDER SEED]
writes REPO/templates/moodaris/tests/held-out/{happy,sad}/*.jpg (or FOLDER's,
drawn with another SEED: a set to choose settings on, leaving the held-out
set unseen) and prints the table of what each picture was made with.
"""

import os
import sys

import numpy as np
from scipy import ndimage
from skimage import io, transform

from make_pictures import SOURCES, detect, save

PER_CLASS_AND_FACE = 9
SEED = 20271213

# Moves of mesh points, in face widths (x) and face heights (y), for the
# face's right side (the picture's left); the left side moves the mirror
# point by the mirrored amount, times its own strength. 61 and 291 are the
# mouth corners, 205 and 425 the cheeks, 145 and 374 the lower eyelids, 159
# and 386 the upper ones, 17 the lower lip's middle, 105 and 334 the middle
# of the eyebrows, 55 and 285 their inner ends.
EXPRESSIONS = {
    "happy": {
        "pairs": [((61, 291), -0.03, -0.06), ((205, 425), 0.0, -0.025), ((145, 374), 0.0, -0.012)],
        "middle": [(17, 0.0, 0.012)],
    },
    "sad": {
        "pairs": [((61, 291), 0.01, 0.065), ((55, 285), 0.0, -0.04), ((105, 334), 0.0, -0.015),
                  ((159, 386), 0.0, 0.008)],
        "middle": [(17, 0.0, -0.015)],
    },
}


def face_size(face):
    x1, y1, x2, y2 = face["box"]
    return x2 - x1, y2 - y1


def displacement_warp(image, face, moves, falloff):
    """Moves the picture's content by a smooth field: each move (point, dx,
    dy in pixels) shifts what lies near its mesh point, with a Gaussian
    falloff of `falloff` pixels."""
    mesh = np.array(face["mesh"], dtype=float)
    rows, cols = image.shape[:2]
    yy, xx = np.mgrid[0:rows, 0:cols].astype(float)
    shift_x = np.zeros((rows, cols))
    shift_y = np.zeros((rows, cols))
    for index, dx, dy in moves:
        cx, cy = mesh[index]
        # The field is sampled where the content lands, so each output pixel
        # looks back by the shift of its own place (close enough for shifts
        # well below the falloff).
        weight = np.exp(-((xx - cx - dx) ** 2 + (yy - cy - dy) ** 2) / (2 * falloff ** 2))
        shift_x += weight * dx
        shift_y += weight * dy
    out = np.empty_like(image)
    for channel in range(image.shape[2]):
        out[:, :, channel] = ndimage.map_coordinates(image[:, :, channel], [yy - shift_y, xx - shift_x],
                                                     order=1, mode="nearest")
    return out


def expression_moves(rng, face, expression):
    """The pixel moves of one picture's expression, and its strengths."""
    width, height = face_size(face)
    strength = rng.uniform(0.8, 1.3)
    sides = strength * rng.uniform(0.75, 1.25, size=2)
    moves = []
    for (right, left), dx, dy in EXPRESSIONS[expression]["pairs"]:
        moves.append((right, dx * width * sides[0], dy * height * sides[0]))
        moves.append((left, -dx * width * sides[1], dy * height * sides[1]))
    for index, dx, dy in EXPRESSIONS[expression]["middle"]:
        moves.append((index, dx * width * strength, dy * height * strength))
    return moves, sides


def blended_face(images, faces):
    """The officer's face warped onto the astronaut's mesh and blended half
    and half with it inside the face outline: a face that neither photograph
    shows, on the astronaut's picture."""
    base, other = images["astronaut"], images["officer"]
    base_mesh = np.array(faces["astronaut"]["mesh"], dtype=float)
    other_mesh = np.array(faces["officer"]["mesh"], dtype=float)
    tform = transform.PiecewiseAffineTransform()
    tform.estimate(base_mesh, other_mesh)
    moved = transform.warp(other, tform, output_shape=base.shape[:2], mode="edge", preserve_range=True)
    # Inside the mesh's hull, feathered at its edge; the officer's paler
    # skin is brought to the astronaut's mean colour first.
    mask = np.zeros(base.shape[:2])
    inside = transform.warp(np.ones(other.shape[:2]), tform, output_shape=base.shape[:2], cval=0)
    mask[inside > 0.5] = 1.0
    mask = ndimage.gaussian_filter(ndimage.binary_erosion(mask, iterations=6).astype(float), 5)
    region = mask > 0.5
    moved = moved * (base[region].mean(axis=0) / np.maximum(moved[region].mean(axis=0), 1))
    alpha = 0.5 * mask[:, :, None]
    return np.clip(base * (1 - alpha) + moved * alpha, 0, 255)


def photograph(rng, image, face):
    """A window around the face, rotated, lit, coloured, maybe grey, blurred
    or grainy, scaled, maybe mirrored; returns the picture and the words that
    say how."""
    x1, y1, x2, y2 = face["box"]
    width, height = x2 - x1, y2 - y1
    angle = rng.uniform(-12, 12)
    rotated = transform.rotate(image, angle, center=((x1 + x2) / 2, (y1 + y2) / 2), mode="reflect",
                               preserve_range=True)
    margins = [rng.uniform(0.2, 1.5) * width, rng.uniform(0.25, 1.3) * height,
               rng.uniform(0.2, 1.5) * width, rng.uniform(0.3, 1.6) * height]
    rows, cols = image.shape[:2]
    left, top = int(max(0, x1 - margins[0])), int(max(0, y1 - margins[1]))
    right, bottom = int(min(cols, x2 + margins[2])), int(min(rows, y2 + margins[3]))
    picture = rotated[top:bottom, left:right]
    words = [f"window {right - left} x {bottom - top} at ({left}, {top})", f"rotated {angle:.1f} degrees"]

    # Light from one side: a ramp across the picture in a random direction.
    direction = rng.uniform(0, 2 * np.pi)
    low, high = rng.uniform(0.55, 0.9), rng.uniform(1.0, 1.3)
    py, px = np.mgrid[0:picture.shape[0], 0:picture.shape[1]]
    ramp = (np.cos(direction) * px / picture.shape[1] + np.sin(direction) * py / picture.shape[0])
    ramp = (ramp - ramp.min()) / max(np.ptp(ramp), 1e-9)
    picture = picture * (low + (high - low) * ramp)[:, :, None]
    words.append(f"light {low * 100:.0f} to {high * 100:.0f} % from {np.degrees(direction):.0f} degrees")
    gains = rng.uniform(0.85, 1.15, size=3)
    gamma = rng.uniform(0.8, 1.25)
    picture = 255 * (np.clip(picture * gains, 0, 255) / 255) ** gamma
    words.append(f"colour gains {gains[0]:.2f} {gains[1]:.2f} {gains[2]:.2f}, gamma {gamma:.2f}")
    if rng.random() < 0.2:
        picture = np.repeat(picture.mean(axis=2, keepdims=True), 3, axis=2)
        words.append("grey")
    if rng.random() < 0.35:
        sigma = rng.uniform(0.6, 1.5)
        picture = ndimage.gaussian_filter(picture, (sigma, sigma, 0))
        words.append(f"blurred {sigma:.1f} px")
    if rng.random() < 0.35:
        grain = rng.uniform(3, 9)
        picture = picture + rng.normal(0, grain, picture.shape)
        words.append(f"grain {grain:.0f}")
    if rng.random() < 0.5:
        picture = picture[:, ::-1]
        words.append("mirrored")
    longest = rng.integers(180, 481)
    scale = longest / max(picture.shape[:2])
    size = (max(1, round(picture.shape[0] * scale)), max(1, round(picture.shape[1] * scale)))
    picture = transform.resize(np.clip(picture, 0, 255), size, anti_aliasing=True, preserve_range=True)
    quality = int(rng.integers(60, 86))
    words.append(f"{size[1]} x {size[0]} pixels, JPEG quality {quality}")
    return picture.astype(np.uint8), quality, ", ".join(words)


def main(repo, folder=None, seed=SEED):
    rng = np.random.default_rng(seed)
    folder = folder or os.path.join(repo, "templates", "moodaris", "tests", "held-out")
    images = {name: io.imread(path)[:, :, :3].astype(float) for name, path in SOURCES.items()}
    scratch = os.path.join(folder, ".sources")
    os.makedirs(scratch, exist_ok=True)
    try:
        copies = {}
        for name, image in images.items():
            copies[name] = os.path.join(scratch, f"{name}.png")
            io.imsave(copies[name], image.astype(np.uint8), check_contrast=False)
        found = detect(repo, list(copies.values()))
        faces = {name: found[copies[name]] for name in SOURCES}
        images["blend"] = blended_face(images, faces)
        copies["blend"] = os.path.join(scratch, "blend.png")
        io.imsave(copies["blend"], images["blend"].astype(np.uint8), check_contrast=False)
        faces["blend"] = detect(repo, [copies["blend"]])[copies["blend"]]
    finally:
        for path in os.listdir(scratch):
            os.remove(os.path.join(scratch, path))
        os.rmdir(scratch)

    made = []
    for expression in EXPRESSIONS:
        for name in images:
            for k in range(1, PER_CLASS_AND_FACE + 1):
                moves, sides = expression_moves(rng, faces[name], expression)
                falloff = rng.uniform(0.07, 0.12) * face_size(faces[name])[1]
                warped = displacement_warp(images[name], faces[name], moves, falloff)
                picture, quality, how = photograph(rng, warped, faces[name])
                path = os.path.join(folder, expression, f"{name}_{expression}_{k:02d}.jpg")
                save(picture, path, quality)
                made.append((os.path.relpath(path, folder), f"strength {sides[0]:.2f} (face's right) and "
                             f"{sides[1]:.2f} (left), falloff {falloff:.0f} px, {how}"))
    for path, how in made:
        print(f"| `{path}` | {how} |")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 4):
        sys.exit("usage: make_held_out.py REPO [FOLDER SEED]")
    main(sys.argv[1], *([sys.argv[2], int(sys.argv[3])] if len(sys.argv) == 4 else []))
