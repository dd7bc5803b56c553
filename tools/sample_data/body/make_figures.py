"""Renders the body pose template's sample pictures: a standing figure with arms up or arms down.

Usage: python make_figures.py OUTPUT_FOLDER [--count N] [--seed S] [--held-out]
Writes OUTPUT_FOLDER/<pose>/<pose>_NN.jpg. Needs Debian's povray, numpy and Pillow.
Each picture is one figure facing the camera (head with hair, eyes and nose,
shirt, trousers, shoes), with random arm and leg angles, proportions, colours,
turn, place, camera height (from well below the hips to well above the head),
wall and light.
"""

from __future__ import annotations

import math
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from povray_scene import Tube, placement, render_poses, rotation, scene_text  # noqa: E402

# Model units are centimetres: feet on y = 0, the figure faces -z (the camera),
# its left side on +x (the viewer's right).
SKIN_TONES = [(0.95, 0.76, 0.64), (0.87, 0.66, 0.52), (0.78, 0.56, 0.42), (0.6, 0.4, 0.28), (0.42, 0.27, 0.18)]
HAIR = [(0.08, 0.05, 0.03), (0.3, 0.18, 0.08), (0.55, 0.4, 0.2), (0.75, 0.7, 0.6)]
POSES = ("arms_down", "arms_up")


def limb(start, angle_degrees: float, length: float, forward: float = 0.0):
    """End of a limb from `start`, `angle` measured from straight down, outwards positive."""
    angle = math.radians(angle_degrees)
    return np.asarray(start, dtype=float) + length * np.array([math.sin(angle), -math.cos(angle), forward])


def arm_angles(pose: str, rng: np.random.Generator):
    if pose == "arms_up":
        upper = rng.uniform(140, 172)
        return upper, upper + rng.uniform(-15, 12)
    upper = rng.uniform(6, 28)
    return upper, upper + rng.uniform(-8, 25)


def figure_tubes(pose: str, rng: np.random.Generator) -> list:
    skin = np.array(SKIN_TONES[rng.integers(len(SKIN_TONES))]) * rng.uniform(0.92, 1.05)
    hair = np.array(HAIR[rng.integers(len(HAIR))])
    shirt = rng.uniform(0.05, 0.95, size=3)
    trousers = rng.uniform(0.05, 0.6, size=3)
    shoes = np.array([0.08, 0.07, 0.06]) + rng.uniform(0, 0.3)
    scale = rng.uniform(0.92, 1.08)
    shoulder_y, hip_y = 142 * scale, 95 * scale
    shoulder_x, hip_x = rng.uniform(17, 20), rng.uniform(9, 11)
    tubes = []
    for sign in (1, -1):
        # Torso, as two broad tubes side by side, and the hips.
        tubes.append(Tube([(sign * 8, hip_y + 6, 0), (sign * (shoulder_x - 7), shoulder_y - 4, 0)], [9.5, 8.5], shirt))
        shoulder = np.array([sign * shoulder_x, shoulder_y, 0.0])
        upper, lower = arm_angles(pose, rng)
        elbow = limb(shoulder, sign * upper, 29 * scale)
        wrist = limb(elbow, sign * lower, 26 * scale)
        hand = limb(wrist, sign * lower, 8 * scale)
        tubes.append(Tube([shoulder, elbow], [5.2, 4.4], shirt))
        tubes.append(Tube([elbow, wrist], [4.0, 3.0], skin))
        tubes.append(Tube([wrist, hand], [3.4, 3.0], skin))
        hip = np.array([sign * hip_x, hip_y, 0.0])
        spread = rng.uniform(0, 12)
        knee = limb(hip, sign * spread, 45 * scale)
        ankle = limb(knee, sign * spread * rng.uniform(0.3, 1.0), 43 * scale)
        tubes.append(Tube([hip, knee, ankle], [8.5, 6.3, 4.6], trousers))
        tubes.append(Tube([ankle + (0, -2, 2), ankle + (0, -4, -12)], [4.2, 4.0], shoes))
    tubes.append(Tube([(-hip_x, hip_y, 0), (hip_x, hip_y, 0)], [9.5, 9.5], trousers))
    head_y = shoulder_y + 22 * scale
    tubes.append(Tube([(0, shoulder_y - 6, 0), (0, shoulder_y + 10, 0)], [5.5, 5.0], skin))
    tubes.append(Tube([(0, head_y - 4, 0), (0, head_y + 3, 0)], [9.5, 10.0], skin))
    tubes.append(Tube([(0, head_y + 4, 1.5), (0, head_y + 6, 3.0)], [10.4, 10.0], hair))
    for sign in (1, -1):
        tubes.append(Tube([(sign * 3.6, head_y + 1, -8.6)], [1.4], (0.05, 0.04, 0.04)))
        tubes.append(Tube([(sign * 9.6, head_y, 0)], [2.6], skin))
    tubes.append(Tube([(0, head_y - 1, -9.5), (0, head_y - 3.5, -10.5)], [1.2, 1.6], skin))
    tubes.append(Tube([(-2.8, head_y - 6.5, -8.4), (2.8, head_y - 6.5, -8.4)], [0.7, 0.7], skin * 0.6))
    return tubes


def figure_scene(pose: str, rng: np.random.Generator, style: str) -> str:
    turn = rotation(yaw=rng.uniform(-30, 30), pitch=0.0, roll=rng.uniform(-4, 4))
    place = placement(turn, (0.0, 0.0, 0.0), (rng.uniform(-40, 40), 0.0, rng.uniform(-20, 20)))
    distance, look_at = rng.uniform(390, 520), (0.0, rng.uniform(100, 118), 0.0)
    # The camera from a hand's breadth above the floor to high above the head.
    height = rng.uniform(25, 380)
    elevation = math.degrees(math.asin((height - look_at[1]) / distance))
    return scene_text(figure_tubes(pose, rng), place, rng, camera_distance=distance, look_at=look_at,
                      wall_distance=150.0, floor=True, elevation=elevation, style=style)


if __name__ == "__main__":
    sys.exit(render_poses(__doc__.splitlines()[0], POSES, figure_scene, 18))
