"""Renders the hand pose template's sample pictures: an open hand and a pointing hand.

Usage: python make_hands.py OUTPUT_FOLDER [--count N] [--seed S] [--held-out]
Writes OUTPUT_FOLDER/<pose>/<pose>_NN.jpg. Needs Debian's povray, numpy and Pillow.
Each picture is one hand on its forearm, a right or a left one, most often its
palm towards the camera, now and then its back, with random proportions,
finger spread and bend, skin tone, sleeve, turn, size, place, camera height,
wall and light.
"""

from __future__ import annotations

import math
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from povray_scene import Tube, placement, render_poses, rotation, scene_text  # noqa: E402

# Model units are centimetres: wrist centre at the origin, fingers along +y,
# palm facing -z (the camera), thumb on the +x side.
KNUCKLES = {"index": (2.55, 8.3), "middle": (0.85, 8.7), "ring": (-0.85, 8.4), "little": (-2.5, 7.7)}
SEGMENTS = {"index": (3.9, 2.3, 1.9), "middle": (4.4, 2.7, 2.0), "ring": (4.1, 2.6, 2.0), "little": (3.3, 1.9, 1.7)}
SPREAD = {"index": 9.0, "middle": 1.0, "ring": -7.0, "little": -17.0}
FINGER_RADII = (0.95, 0.86, 0.78, 0.7)
THUMB_BASE = (2.7, 2.4, -0.5)
THUMB_SEGMENTS = (3.4, 3.0, 2.4)
THUMB_RADII = (1.35, 1.1, 0.98, 0.85)

SKIN_TONES = [(0.95, 0.76, 0.64), (0.87, 0.66, 0.52), (0.78, 0.56, 0.42), (0.6, 0.4, 0.28), (0.42, 0.27, 0.18)]
POSES = ("open", "point")


def chain(base, up, towards, bends, lengths):
    """Joint positions of a finger: each bend (degrees) turns the rest of it from `up` towards `towards`."""
    points = [np.asarray(base, dtype=float)]
    angle = 0.0
    for bend, length in zip(bends, lengths):
        angle += math.radians(bend)
        direction = math.cos(angle) * up + math.sin(angle) * towards
        points.append(points[-1] + length * direction)
    return points


def finger_bends(pose: str, finger: str, rng: np.random.Generator):
    if pose == "open" or (pose == "point" and finger == "index"):
        return rng.uniform(0, 14, size=3)
    return (rng.uniform(78, 95), rng.uniform(95, 112), rng.uniform(45, 70))


def hand_tubes(pose: str, rng: np.random.Generator) -> list:
    skin = np.array(SKIN_TONES[rng.integers(len(SKIN_TONES))]) * rng.uniform(0.88, 1.08)
    towards_camera = np.array([0.0, 0.0, -1.0])
    tubes = []
    spread = rng.uniform(0.4, 1.6) if pose == "open" else rng.uniform(0.1, 0.7)
    # Longer or shorter, thinner or thicker fingers than the model's.
    length, thickness = rng.uniform(0.85, 1.15), rng.uniform(0.85, 1.15)
    for finger, (x, y) in KNUCKLES.items():
        angle = math.radians(SPREAD[finger] * spread)
        up = np.array([math.sin(angle), math.cos(angle), 0.0])
        segments = [segment * length for segment in SEGMENTS[finger]]
        points = chain((x, y, 0.0), up, towards_camera, finger_bends(pose, finger, rng), segments)
        tubes.append(Tube(points, [radius * thickness for radius in FINGER_RADII], skin))
        # The palm: one broad tube from the wrist to each knuckle ...
        tubes.append(Tube([(x * 0.7, 1.2, 0.2), (x, y - 0.3, 0.2)], [1.45, 1.2], skin))
    # ... and across it, so that it is one flat slab.
    for height, half_width, radius in ((1.8, 1.9, 1.5), (4.0, 2.4, 1.45), (6.2, 2.6, 1.35), (7.6, 2.4, 1.15)):
        tubes.append(Tube([(half_width, height, 0.2), (-half_width, height, 0.2)], [radius, radius], skin))
    if pose == "open":
        thumb_angle, thumb_bends = rng.uniform(38, 58), (rng.uniform(5, 20), rng.uniform(5, 20), rng.uniform(0, 20))
        thumb_towards = towards_camera
    else:
        # Tucked across the bent fingers.
        thumb_angle, thumb_bends = rng.uniform(18, 28), (rng.uniform(30, 40), rng.uniform(55, 70), rng.uniform(25, 40))
        thumb_towards = np.array([-0.55, 0.0, -0.835])
    angle = math.radians(thumb_angle)
    thumb_up = np.array([math.sin(angle), math.cos(angle), -0.25])
    thumb_up /= np.linalg.norm(thumb_up)
    tubes.append(Tube(chain(THUMB_BASE, thumb_up, thumb_towards, thumb_bends, THUMB_SEGMENTS), list(THUMB_RADII), skin))
    # Forearm, and in most pictures a sleeve over it.
    tubes.append(Tube([(0.0, 1.0, 0.3), (0.0, -18.0, 0.6)], [2.4, 2.9], skin))
    if rng.random() < 0.7:
        sleeve = rng.uniform(0.05, 0.85, size=3)
        start = rng.uniform(-9, -5)
        tubes.append(Tube([(0.0, start, 0.3), (0.0, -22.0, 0.6)], [3.2, 3.6], sleeve))
    return tubes


def hand_scene(pose: str, rng: np.random.Generator, style: str) -> str:
    # A left hand is the right hand's mirror image; one in four shows its back.
    # Fingers up, sideways or anything between, as hands are held and photographed.
    side = np.diag([-1.0 if rng.random() < 0.5 else 1.0, 1.0, 1.0])
    back = 180.0 if rng.random() < 0.25 else 0.0
    turn = rotation(yaw=back + rng.uniform(-35, 35), pitch=rng.uniform(-20, 20), roll=rng.uniform(-95, 95)) @ side
    # From filling most of the picture to a sixth of its height.
    distance = rng.uniform(45, 150)
    position = np.array([rng.uniform(-1, 1), rng.uniform(-0.5, 0.5), 0.0]) * (distance * 0.12)
    place = placement(turn, (0.0, 7.0, 0.0), position)
    return scene_text(hand_tubes(pose, rng), place, rng, camera_distance=distance,
                      elevation=rng.uniform(-25, 25), style=style)


if __name__ == "__main__":
    sys.exit(render_poses(__doc__.splitlines()[0], POSES, hand_scene, 30))
