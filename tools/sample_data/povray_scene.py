"""Rendering of the pose templates' sample pictures with POV-Ray (Debian's povray).

The hand and body pictures are scenes made of rounded tubes (sphere sweeps)
in front of a textured wall, lit by a soft area light of a random tint; each
picture is one scene text rendered to a JPEG of the size the detectors are
fed (480 x 360). The held-out pictures are made differently from the training
ones: other wall patterns, stronger tints and a lower JPEG quality, so that a
model is never judged on the look it learnt from.
"""

from __future__ import annotations

import argparse
import math
import os
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

WIDTH = 480
HEIGHT = 360


def rotation(yaw: float, pitch: float, roll: float) -> np.ndarray:
    """Rotation matrix from degrees about y (yaw), x (pitch) and z (roll), applied z, x, y."""
    y, p, r = (math.radians(a) for a in (yaw, pitch, roll))
    ry = np.array([[math.cos(y), 0, math.sin(y)], [0, 1, 0], [-math.sin(y), 0, math.cos(y)]])
    rx = np.array([[1, 0, 0], [0, math.cos(p), -math.sin(p)], [0, math.sin(p), math.cos(p)]])
    rz = np.array([[math.cos(r), -math.sin(r), 0], [math.sin(r), math.cos(r), 0], [0, 0, 1]])
    return ry @ rx @ rz


def vector(point) -> str:
    return "<%.4f, %.4f, %.4f>" % tuple(point)


@dataclass
class Tube:
    """A rounded tube through points with a radius at each point, in one colour."""

    points: list
    radii: list
    colour: tuple

    def text(self, place) -> str:
        spheres = [(place(np.asarray(p, dtype=float)), r) for p, r in zip(self.points, self.radii)]
        if len(spheres) == 1:
            body = "sphere { %s, %.4f }" % (vector(spheres[0][0]), spheres[0][1])
        else:
            items = ", ".join("%s, %.4f" % (vector(p), r) for p, r in spheres)
            body = "sphere_sweep { linear_spline %d, %s }" % (len(spheres), items)
        return "object { %s texture { Skin(%s) } }" % (body, vector(self.colour))


def placement(turn: np.ndarray, pivot, position):
    """Turns a model point about a pivot and moves the pivot to a position."""
    pivot = np.asarray(pivot, dtype=float)
    position = np.asarray(position, dtype=float)
    return lambda point: turn @ (point - pivot) + position


# Wall patterns (POV-Ray pigment patterns between two colours) and the
# largest tint of the light, per style of picture.
STYLES = {
    "train": {"walls": ("bozo", "granite", "wrinkles"), "tint": 0.12, "quality": 90},
    "held-out": {"walls": ("crackle", "gradient x", "marble turbulence 0.8", "leopard"), "tint": 0.25, "quality": 75},
}


def scene_text(tubes: list, place, rng: np.random.Generator, camera_distance: float,
               look_at=(0.0, 0.0, 0.0), wall_distance: float = 40.0, floor: bool = False,
               elevation: float = 0.0, style: str = "train") -> str:
    """A whole scene: camera in front on the -z side, raised by `elevation` degrees above the look-at point (below
    when negative), the tubes, a wall behind them, a floor at y = 0."""
    walls, tint = STYLES[style]["walls"], STYLES[style]["tint"]
    wall = rng.uniform(0.25, 0.9, size=3)
    wall_dark = wall * rng.uniform(0.45, 0.9)
    pattern = walls[rng.integers(len(walls))]
    d = camera_distance
    light = np.asarray(look_at) + np.array([rng.uniform(-0.8, 0.8) * d, rng.uniform(-0.2, 0.9) * d, -1.2 * d])
    light_colour = rng.uniform(0.8, 1.3) * (1 + rng.uniform(-tint, tint, size=3))
    up = math.radians(elevation)
    camera = np.asarray(look_at) + d * np.array([0.0, math.sin(up), -math.cos(up)])
    floor_text = ""
    if floor:
        ground = rng.uniform(0.2, 0.7, size=3)
        floor_text = "plane { y, 0 pigment { granite color_map { [0 rgb %s] [1 rgb %s] } scale 40 } }" % (
            vector(ground), vector(ground * 0.8))
    header = f"""
#version 3.7;
global_settings {{ assumed_gamma 1.0 }}
#macro Skin(C) pigment {{ rgb C }} normal {{ granite 0.04 scale 0.6 }}
  finish {{ ambient 0.18 diffuse 0.75 specular 0.12 roughness 0.04 }} #end
camera {{ location {vector(camera)}
  look_at {vector(look_at)} angle 40 right x*{WIDTH / HEIGHT:.4f} }}
light_source {{ {vector(light)} color rgb {vector(light_colour)} area_light <{0.12 * d:.3f}, 0, 0>, <0, {0.12 * d:.3f}, 0>, 2, 2
  adaptive 1 jitter }}
light_source {{ {vector(camera)} color rgb {rng.uniform(0.2, 0.45):.3f} shadowless }}
{floor_text}
plane {{ z, {wall_distance:.3f} pigment {{ {pattern} color_map {{ [0 rgb {vector(wall)}] [1 rgb {vector(wall_dark)}] }}
  scale {rng.uniform(3, 12):.3f} }} finish {{ ambient 0.25 diffuse 0.7 }} }}
"""
    return header + "\n".join(tube.text(place) for tube in tubes) + "\n"


def render(scene: str, target: Path, quality: int = 90) -> None:
    """Renders a scene text to a JPEG (written under a temporary name, then renamed)."""
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        source = Path(scratch) / "scene.pov"
        picture = Path(scratch) / "scene.png"
        source.write_text(scene)
        subprocess.run(["povray", "-D", "+A0.3", f"+W{WIDTH}", f"+H{HEIGHT}", f"+I{source}", f"+O{picture}"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        temporary = target.with_suffix(".tmp.jpg")
        Image.open(picture).convert("RGB").save(temporary, "JPEG", quality=quality)
        os.replace(temporary, target)


def render_poses(description: str, poses, scene, default_count: int, argv=None) -> int:
    """The command line of a pose renderer: OUTPUT [--count N] [--seed S] [--held-out].

    Writes OUTPUT/<pose>/<pose>_NN.jpg, `count` pictures of each pose in turn,
    each from scene(pose, rng, style) with one random generator seeded once.
    """
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("output", type=Path)
    parser.add_argument("--count", type=int, default=default_count, help="pictures per pose")
    parser.add_argument("--seed", type=int, default=2026)
    parser.add_argument("--held-out", action="store_true", help="in the held-out style (other walls and tints)")
    args = parser.parse_args(argv)
    style = "held-out" if args.held_out else "train"
    rng = np.random.default_rng(args.seed)
    for pose in poses:
        for number in range(1, args.count + 1):
            render(scene(pose, rng, style), args.output / pose / f"{pose}_{number:02d}.jpg", STYLES[style]["quality"])
    return 0
