#!/usr/bin/env python3
"""Writes variants/shop_pictures.json: the shop's products, heaped up from the currency icons."""
import json
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets/sprites/variants/shop_pictures.json"
VIEW_BOX = [0, 0, 320, 320]
ICON_SIZE = 128
CURRENCIES = {"gold": "icons/coin", "chocolate": "icons/chocolate", "fuel": "icons/fuel"}


def place(sprite, x, y, scale, angle=0, size=ICON_SIZE):
    """A layer with the centre of a square sprite at (x, y)."""
    half = size // 2
    return {"sprite": sprite,
            "transform": f"translate({x} {y}) rotate({angle}) scale({scale}) translate(-{half} -{half})"}


def heap(icon, rows, top, scale):
    """Centred rows of icons from the top down, each icon leaning away from the middle."""
    layers = []
    for row, count in enumerate(rows):
        for column in range(count):
            offset = column - (count - 1) / 2
            layers.append(place(icon, round(160 + offset * 76 * scale), round(top + row * 58 * scale),
                                scale, round(offset * 12)))
    return layers


def holder(name):
    return [{"sprite": f"props/holders/{name}"}]


def pictures():
    for currency, icon in CURRENCIES.items():
        sizes = [
            heap(icon, [1], 165, 1.6),
            heap(icon, [2], 168, 1.4),
            heap(icon, [1, 2, 3], 110, 1.0),
            heap(icon, [1, 2, 3], 92, 0.9) + holder("bowl"),
            heap(icon, [1, 2, 3, 4], 58, 0.72) + holder("crate"),
            holder("chest_back") + heap(icon, [2, 3, 4, 5], 78, 0.62) + holder("chest_front"),
        ]
        for number, layers in enumerate(sizes, start=1):
            yield f"props/{currency}_{number}", layers
    yield "props/package_small", [
        place("props/gift_bundle", 160, 140, 1.05, size=256),
        place("icons/coin", 72, 250, 0.8),
        place("icons/chocolate", 250, 246, 0.9),
    ]
    yield "props/package_big", [
        *holder("chest_back"),
        place("toys/teddy", 160, 112, 0.8, size=256),
        place("icons/chocolate", 68, 160, 0.8, -36),
        place("icons/fuel", 256, 158, 0.75, 14),
        *heap("icons/coin", [3], 194, 0.6),
        *holder("chest_front"),
    ]


if __name__ == "__main__":
    lines = [f'  "{name}": {json.dumps({"viewBox": VIEW_BOX, "layers": layers})}'
             for name, layers in pictures()]
    OUTPUT.write_text("{\n" + ",\n".join(lines) + "\n}\n")
