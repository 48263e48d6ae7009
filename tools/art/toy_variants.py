#!/usr/bin/env python3
"""Writes variants/toys.json: the numbered sprite and the two idle frames of each general toy."""
import json
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets/sprites/variants/toys.json"

# In order of toy id. The first ten are the research levels.
TOYS = """
    ball spinning_top duck sailboat train teddy robot rocket rocking_unicorn carousel
    blocks stacking_rings drum xylophone pinwheel kite race_car airplane dinosaur elephant
    penguin jack_in_the_box submarine fire_engine flying_saucer nesting_dolls snow_globe piano
    castle ferris_wheel
""".split()

# Toys that stand flat bounce; the others sway. Both move about the point the toy stands on.
BOUNCING = set("""
    ball train carousel blocks drum xylophone race_car jack_in_the_box fire_engine snow_globe
    piano castle ferris_wheel
""".split())
BOUNCE = ("scale(1.03 0.95)", "scale(0.98 1.015)")
SWAY = ("rotate(-2.5)", "rotate(2.5)")


def variants():
    for toy_id, name in enumerate(TOYS, start=1):
        drawing = {"sprite": f"toys/{name}"}
        yield f"toy/{toy_id}", drawing
        for frame, motion in zip("ab", BOUNCE if name in BOUNCING else SWAY):
            transform = f"translate(128 240) {motion} translate(-128 -240)"
            yield f"toy/{toy_id}_{frame}", {**drawing, "transform": transform}


if __name__ == "__main__":
    lines = [f'  "{name}": {json.dumps({"layers": [layer]})}' for name, layer in variants()]
    OUTPUT.write_text("{\n" + ",\n".join(lines) + "\n}\n")
