#!/usr/bin/python3
"""Makes the emotion template's sample pictures: two facial expressions,
"happy" and "sad", from two public-domain photographs of Debian packages.

Each face is first warped along its detected face mesh (a piecewise-affine
warp that moves the mouth corners and the eyebrows, as strongly as drawn for
each picture and side of the face), then multiplied by crops,
mirroring, small rotations, scaling and brightness changes. Every picture is
checked with the template's own face mesh detector; a picture in which it
finds no face is drawn again with other variations.

Runs with Debian's Python (python3-skimage, python-matplotlib-data) and Node:
    /usr/bin/python3 make_pictures.py REPO
writes REPO/templates/moodaris/images/train/{happy,sad}/*.jpg,
REPO/templates/moodaris/warmup.jpg and REPO/templates/moodaris/tests/pictures/,
and prints the table of what each picture was made with.
"""

import json
import os
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image
from skimage import io, transform

SOURCES = {
    "astronaut": "/usr/lib/python3/dist-packages/skimage/data/astronaut.png",
    "officer": "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg",
}
TRAIN_PER_CLASS_AND_SOURCE = 21
TEST_PER_CLASS_AND_SOURCE = 1
SEED = 20261211

# Moves of mesh points, in face widths (x) and face heights (y); every mesh
# point follows the moves of the points near it (Gaussian falloff).
# Mesh points 61 and 291 are the mouth corners; 55, 65, 107 and 285, 295,
# 336 the inner ends of the eyebrows; 46, 70 and 276, 300 their outer ends.
EXPRESSIONS = {
    "happy": [
        (61, -0.035, -0.07), (291, 0.035, -0.07),
        (14, 0.0, 0.025), (17, 0.0, 0.02),
        (145, 0.0, -0.015), (374, 0.0, -0.015),
    ],
    "sad": [
        (61, 0.015, 0.08), (291, -0.015, 0.08),
        (0, 0.0, -0.015), (13, 0.0, -0.01),
        (55, 0.0, -0.05), (65, 0.0, -0.045), (107, 0.0, -0.05),
        (285, 0.0, -0.05), (295, 0.0, -0.045), (336, 0.0, -0.05),
        (46, 0.0, 0.02), (70, 0.0, 0.02), (276, 0.0, 0.02), (300, 0.0, 0.02),
    ],
}
FALLOFF = 0.09  # in face heights
# Each picture's expression is as strong as its moves times a strength drawn
# for it, times a factor per side of the face: faces smile and frown more or
# less, and seldom evenly.
STRENGTH = (0.6, 1.4)
SIDE_FACTOR = (0.75, 1.25)
# The mesh's points on the face's middle line; of the others, those below 248
# lie on the face's right side (the mesh's numbering, see mesh-features.js).
MIDLINE = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 94, 151, 152, 164, 168, 175, 195, 197,
           199, 200}


def detect(repo, pictures):
    script = os.path.join(repo, "tools", "sample_data", "emotion", "detect_mesh.js")
    template = os.path.join(repo, "templates", "moodaris")
    env = dict(os.environ, NODE_PATH=os.path.join(repo, "node_modules"))
    result = subprocess.run(["node", script, template, *pictures], env=env,
                            check=True, capture_output=True, text=True)
    return json.loads(result.stdout)


def warp_expression(image, face, moves):
    mesh = np.array(face["mesh"], dtype=float)
    x1, y1, x2, y2 = face["box"]
    width, height = x2 - x1, y2 - y1
    moved = mesh.copy()
    for index, dx, dy in moves:
        distance = np.linalg.norm(mesh - mesh[index], axis=1) / height
        weight = np.exp(-(distance ** 2) / (2 * FALLOFF ** 2))
        moved[:, 0] += weight * dx * width
        moved[:, 1] += weight * dy * height
    # Fixed points around the face keep the rest of the picture in place.
    rows, cols = image.shape[:2]
    centre = np.array([(x1 + x2) / 2, (y1 + y2) / 2])
    angles = np.linspace(0, 2 * np.pi, 24, endpoint=False)
    ring = centre + np.stack([np.cos(angles) * width, np.sin(angles) * height], axis=1) * 1.1
    corners = np.array([[0, 0], [cols - 1, 0], [0, rows - 1], [cols - 1, rows - 1]], dtype=float)
    fixed = np.concatenate([ring, corners])
    tform = transform.PiecewiseAffineTransform()
    # warp() maps output coordinates to input ones: from the moved mesh back.
    tform.estimate(np.concatenate([moved, fixed]), np.concatenate([mesh, fixed]))
    return transform.warp(image, tform, mode="edge", preserve_range=True)


def scaled_moves(rng, moves):
    """The moves of one picture's expression and the words that say how
    strong they are; drawn from their own generator, so that the pictures'
    other variations stay those of the seed."""
    strength = rng.uniform(*STRENGTH)
    right, left = strength * rng.uniform(*SIDE_FACTOR, size=2)
    factor = {index: (strength if index in MIDLINE else right if index < 248 else left) for index, _, _ in moves}
    scaled = [(index, dx * factor[index], dy * factor[index]) for index, dx, dy in moves]
    return scaled, f"expression {right * 100:.0f} % (face's right) and {left * 100:.0f} % (left) strong"


def variation(rng, image, face):
    """A crop window around the face, mirrored or not, rotated, brightened,
    scaled; returns the picture and the words that say how."""
    x1, y1, x2, y2 = face["box"]
    width, height = x2 - x1, y2 - y1
    angle = rng.uniform(-8, 8)
    centre = ((x1 + x2) / 2, (y1 + y2) / 2)
    rotated = transform.rotate(image, angle, center=centre, mode="edge", preserve_range=True)
    margins = [rng.uniform(0.35, 1.05) * width, rng.uniform(0.4, 1.0) * height,
               rng.uniform(0.35, 1.05) * width, rng.uniform(0.5, 1.3) * height]
    rows, cols = image.shape[:2]
    left = int(max(0, x1 - margins[0]))
    top = int(max(0, y1 - margins[1]))
    right = int(min(cols, x2 + margins[2]))
    bottom = int(min(rows, y2 + margins[3]))
    picture = rotated[top:bottom, left:right]
    mirrored = rng.random() < 0.5
    if mirrored:
        picture = picture[:, ::-1]
    brightness = rng.uniform(0.75, 1.25)
    picture = np.clip(picture * brightness, 0, 255)
    longest = rng.integers(224, 321)
    scale = longest / max(picture.shape[:2])
    size = (max(1, round(picture.shape[0] * scale)), max(1, round(picture.shape[1] * scale)))
    picture = transform.resize(picture, size, anti_aliasing=True, preserve_range=True)
    how = (f"window {right - left} x {bottom - top} at ({left}, {top}), "
           f"{'mirrored, ' if mirrored else ''}rotated {angle:.1f} degrees, "
           f"brightness {brightness * 100:.0f} %, {size[1]} x {size[0]} pixels")
    return picture.astype(np.uint8), how


def save(picture, path, quality=88):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    Image.fromarray(picture).save(path, quality=quality)


def make(repo, rng, faces, originals, plan):
    """plan: list of (path, source, expression). Warps each picture's face
    with its own strength, then draws the picture until the detector finds a
    face in it; returns {path: how}."""
    strength_rng = np.random.default_rng(SEED + 1)
    warped = {}
    for path, source, expression in plan:
        moves, strength = scaled_moves(strength_rng, EXPRESSIONS[expression])
        warped[path] = (warp_expression(originals[source], faces[source], moves), strength)
    made = {}
    todo = list(plan)
    for _ in range(20):
        if not todo:
            return made
        for path, source, expression in todo:
            image, strength = warped[path]
            picture, how = variation(rng, image, faces[source])
            save(picture, path)
            made[path] = f"{strength}, {how}"
        found = detect(repo, [path for path, _, _ in todo])
        todo = [item for item in todo if found[item[0]] is None]
    raise RuntimeError(f"no face found in {len(todo)} pictures after 20 draws")


def main(repo):
    rng = np.random.default_rng(SEED)
    template = os.path.join(repo, "templates", "moodaris")
    originals = {name: io.imread(path)[:, :, :3].astype(float) for name, path in SOURCES.items()}
    with tempfile.TemporaryDirectory() as scratch:
        copies = {}
        for name, image in originals.items():
            copies[name] = os.path.join(scratch, f"{name}.png")
            io.imsave(copies[name], image.astype(np.uint8))
        found = detect(repo, list(copies.values()))
    faces = {name: found[copies[name]] for name in SOURCES}

    plan = []
    for expression in EXPRESSIONS:
        for name in SOURCES:
            for k in range(1, TRAIN_PER_CLASS_AND_SOURCE + 1):
                plan.append((os.path.join(template, "images", "train", expression,
                                          f"{name}_{expression}_{k:02d}.jpg"), name, expression))
            for k in range(1, TEST_PER_CLASS_AND_SOURCE + 1):
                plan.append((os.path.join(template, "tests", "pictures", expression,
                                          f"{name}_{expression}_test_{k}.jpg"), name, expression))
    made = make(repo, rng, faces, originals, plan)

    # The app's warm-up picture: the first photograph's face, as it is.
    x1, y1, x2, y2 = faces["astronaut"]["box"]
    w, h = x2 - x1, y2 - y1
    crop = originals["astronaut"][int(y1 - 0.6 * h):int(y2 + 0.9 * h), int(x1 - 0.7 * w):int(x2 + 0.7 * w)]
    save(crop.astype(np.uint8), os.path.join(template, "warmup.jpg"))

    for path in sorted(made):
        print(f"| `{os.path.relpath(path, template)}` | {made[path]} |")


if __name__ == "__main__":
    main(sys.argv[1])
