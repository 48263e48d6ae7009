#!/usr/bin/env python3
"""Assembles shop floors, buildings, streets and other backdrops from their pieces.

Writes assets/sprites/variants/places.json. The pieces in scenery/ and furniture/ have their origin
at their foot, or at their centre if they hang on a wall.
"""
import json
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets/sprites/variants/places.json"

INK, SOFT_LINE, CREAM = "#5B382C", "#D3AE92", "#FFF8EA"
PALETTE = {  # base, shade
    "coral": ("#FF7566", "#E2504E"),
    "peach": ("#FFD6B5", "#F7B68E"),
    "mint": ("#9FE3C8", "#68C4A6"),
    "sky": ("#9CD8F7", "#6CB4E4"),
    "sun": ("#FFDB5E", "#F7B13A"),
    "lilac": ("#CDB6F2", "#A98FDD"),
    "pink": ("#FFB9CB", "#F291AE"),
    "wood": ("#E9B074", "#CC8A52"),
}
WALL, WALL_PATTERN = "#DDF4E6", "#CBECDA"  # as drawn in scenery/wall_*

TOYS = ["teddy", "duck", "ball", "train", "robot", "blocks", "sailboat", "drum", "rocket",
        "stacking_rings", "dinosaur", "spinning_top", "penguin", "race_car", "elephant", "airplane"]
WALLS = ["stripes", "dots", "checks", "hearts", "stars"]
CABINETS = ["arch", "house", "cubes", "ladder", "castle"]
GARLANDS = ["mobile", "bunting", "lights"]

# Colours and wall decor go by floor; a view is a landmark and the scale that fits it in a window.
COUNTRIES = {
    "korea": {
        "colors": ["mint", "pink", "sun", "sky", "lilac"],
        "decor": ["fan", "lantern", "kite", "drum", "pouch"],
        "views": [("palace", 0.5), ("tower", 0.38)],
    },
    "america": {
        "colors": ["sky", "sun", "pink", "mint", "peach"],
        "decor": ["flag", "doughnut", "baseball", "guitar", "sheriff_star"],
        "views": [("liberty", 0.42), ("skyscraper", 0.36)],
    },
    "germany": {
        "colors": ["sun", "mint", "peach", "lilac", "sky"],
        "decor": ["cuckoo_clock", "pretzel", "nutcracker", "gingerbread", "alpine_hat"],
        "views": [("castle", 0.46), ("gate", 0.56)],
    },
    "netherlands": {
        "colors": ["peach", "sky", "lilac", "sun", "pink"],
        "decor": ["plate", "clogs", "bicycle", "cheese", "tulip_picture"],
        "views": [("windmill", 0.48), ("canal_house", 0.52)],
    },
}


def mix(color, other, amount):
    channels = (round(int(color[i:i + 2], 16) * (1 - amount) + int(other[i:i + 2], 16) * amount)
                for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def pale(color, amount):
    return mix(PALETTE[color][0], CREAM, amount)


def put(sprite, x=0, y=0, scale=1, colors=None):
    layer = {"sprite": sprite}
    if (x, y, scale) != (0, 0, 1):
        layer["transform"] = f"translate({x:g} {y:g})" + (f" scale({scale:g})" if scale != 1 else "")
    if colors:
        layer["colors"] = colors
    return layer


def scenery(name, *place, **options):
    return put(f"scenery/{name}", *place, **options)


def furniture(name, *place, **options):
    return put(f"furniture/{name}", *place, **options)


def toy(number, x, y, scale, faded=True):
    """A toy standing on (x, y). The numbers wrap round."""
    name = TOYS[number % len(TOYS)]
    return put(f"furniture/toy_{name}" if faded else f"toys/{name}", x - 128 * scale, y - 234 * scale, scale)


def faded_toys():
    colors = {color: mix(color, CREAM, 0.3) for pair in PALETTE.values() for color in pair}
    colors[INK] = mix(SOFT_LINE, INK, 0.15)
    return {f"furniture/toy_{name}": [put(f"toys/{name}", colors=colors)] for name in TOYS}


def cabinet(kind, x, y, first_toy):
    places = [(0, -330), (-52, -220), (52, -220), (-52, -110), (52, -110)]
    return [furniture(f"cabinet_{kind}", x, y)] + [
        toy(first_toy + i, x + dx, y + dy, 0.4) for i, (dx, dy) in enumerate(places)]


def window(country, view, x, y):
    landmark, scale = COUNTRIES[country]["views"][view]
    is_round = country == "korea"
    return [furniture("window_round_view" if is_round else "window_view", x, y),
            scenery(landmark, x, y + (90 if is_round else 130), scale),
            furniture(f"window_{country}", x, y)]


def interior(country, floor):
    style = COUNTRIES[country]
    color = style["colors"][floor]
    turn = floor + list(COUNTRIES).index(country)
    rug = {pale("pink", 0.3): pale(style["colors"][(floor + 1) % 5], 0.3)}
    return [
        scenery(f"wall_{WALLS[turn % 5]}", colors={WALL: pale(color, 0.68), WALL_PATTERN: pale(color, 0.48)}),
        scenery(f"room_{country}"),
        furniture(GARLANDS[turn % 3], 240, 44),
        furniture(GARLANDS[turn % 3], 960, 44, 0.7),
        *window(country, floor % 2, 1112, 262),
        *cabinet(CABINETS[(turn + floor) % 5], 146, 566, 5 * floor + 3 * (turn - floor)),
        furniture(style["decor"][floor], 790, 200),
        furniture(style["decor"][(floor + 2) % 5], 470, 260, 0.9),
        furniture(f"pot_{country}", 1206, 580, 0.85),
        furniture(["plant", "presents", "balloons"][turn % 3], 838, 566, 0.62),
        furniture("rug", 1010, 602, colors=rug),
    ]


def storey(country, floor):
    color = COUNTRIES[country]["colors"][floor]
    paint = {drawn: mix(wanted, CREAM, 0.25) for drawn, wanted in zip(PALETTE["peach"], PALETTE[color])}
    first_toy = 3 * floor + 4 * list(COUNTRIES).index(country)
    windows = (170, 430, 690) if floor else (170, 690)
    return [scenery(f"{'storey' if floor else 'entrance'}_{country}", colors=paint)] + [
        toy(first_toy + i, x, 226, 0.52, faded=False) for i, x in enumerate(windows)]


def streets():
    blossom = {mix("#9BDB8A", CREAM, 0.15): "#FFCFDB", mix("#6FBF74", CREAM, 0.15): "#F7ABC0",
               mix("#CDF0B4", CREAM, 0.15): "#FFEAF0"}
    sights = {
        "korea": [scenery("tower", 170, 1740, 0.85), scenery("palace", 1296, 2090, 0.95),
                  scenery("tree", 110, 2096, 0.95, colors=blossom), scenery("tree", 720, 2096, colors=blossom)],
        "america": [scenery("skyscraper", 1280, 1960, 1.1), scenery("liberty", 170, 2050, 1.15)],
        "germany": [scenery("castle", 150, 1900, 0.9), scenery("gate", 1296, 2090, 0.9),
                    scenery("fir", 50, 2096, 0.7), scenery("fir", 1390, 1880, 0.5)],
        "netherlands": [scenery("windmill", 160, 1900, 1.05), scenery("canal_house", 1236, 2090, 1.1),
                        scenery("canal_house", 1390, 2090, 0.95,
                                colors={mix("#FFB0A0", CREAM, 0.15): pale("sun", 0.3)})],
    }
    return {f"street/{country}": [scenery("sky"), scenery(f"horizon_{country}"), *layers, scenery("pavement"),
                                  scenery("lamp", 250, 2200, 0.8), scenery("bush", 1220, 2170, 0.7)]
            for country, layers in sights.items()}


def title():
    shelves = [(x, y) for y in (1440, 1660) for x in (238, 382, 1058, 1202)]
    return [scenery("sky"), put("street/cloud_1", -70, 620), put("street/cloud_2", 1200, 90),
            put("street/cloud_2", 60, 60, 0.8), scenery("tree", 20, 1840, 1.5), scenery("tree", 1420, 1840, 1.5),
            scenery("shop_front"), *(toy(i, x, y, 0.6, faded=False) for i, (x, y) in enumerate(shelves)),
            scenery("bush", 250, 1860, 1.2), scenery("bush", 1190, 1860, 1.2),
            furniture("balloons", 90, 1960, 1.1), furniture("presents", 1320, 1960)]


def hub():
    return [scenery("sky"), put("street/cloud_1", -80, 420), put("street/cloud_2", 1220, 760),
            put("street/cloud_2", -40, 1180), scenery("meadow"), furniture("bunting", 0, 20, 1.5),
            furniture("bunting", 720, 20, 1.5), scenery("castle", 1250, 2060, 0.6),
            scenery("windmill", 190, 2050, 0.6), scenery("tree", 90, 2330), scenery("tree", 1350, 2330),
            scenery("bush", 290, 2300, 0.8), scenery("bush", 1150, 2300, 0.8)]


def town():
    trees = [scenery("tree", x, y, 0.6) for x, y in ((40, 680), (470, 650), (980, 650), (1400, 680))]
    bushes = [scenery("bush", x, y, 0.7) for x, y in ((30, 1400), (1410, 1400), (40, 1850), (1400, 1850),
                                                      (120, 2380), (1320, 2380))]
    return [scenery("sky"), put("street/cloud_1", 950, 270, 0.8), put("street/cloud_2", 330, 290, 0.8),
            scenery("town_ground"), *trees, *bushes]


def room():
    return [scenery("my_room"), furniture("clock", 120, 480, 0.9),
            furniture("lights", 0, 250, 1.5), furniture("lights", 720, 250, 1.5),
            furniture("tulip_picture", 850, 720, 0.8), toy(0, 120, 760, 0.6), toy(1, 1290, 1170, 0.6),
            toy(3, 130, 1540, 0.7), furniture("plant", 880, 1310, 1.1)]


def draw():
    return [scenery("draw_stage"), furniture("bunting", 0, 250, 1.5), furniture("bunting", 720, 250, 1.5),
            furniture("balloons", 110, 1720, 1.2), furniture("presents", 1310, 1740, 1.1)]


def branch():
    return [scenery("branch_hall"), furniture("lights", 10, 430), furniture("lights", 500, 430),
            furniture("plant", 890, 1410, 1.1), furniture("rug", 1210, 1460, 0.9)]


def stage():
    toys = [toy(4 + 5 * row + i, 460 + 125 * i, y, 0.5) for row, y in enumerate((660, 850)) for i in range(5)]
    return [scenery("stage_hall"), furniture("bunting", 0, 350, 1.5), furniture("bunting", 720, 350, 1.5),
            furniture("clock", 180, 560), *cabinet("house", 180, 1160, 0), *toys,
            furniture("balloons", 1070, 1170, 0.8)]


def badge(landmark, y, scale):
    return [scenery("badge_back"), scenery("badge_ring"),
            scenery(landmark, 128, y, scale, colors={SOFT_LINE: INK})]


def main():
    sprites = {
        **faded_toys(),
        **streets(),
        "title/backdrop": title(),
        "hub/backdrop": hub(),
        "workshop/conveyor": [scenery("conveyor_frame"), scenery("belt_1")],
        "workshop/conveyor_2": [scenery("conveyor_frame"), scenery("belt_2")],
        "town/backdrop": town(),
        "room/backdrop": room(),
        "draw/backdrop": draw(),
        "map/korea": badge("palace", 200, 0.52),
        "map/america": badge("liberty", 222, 0.41),
        "map/germany": badge("castle", 206, 0.42),
        "map/netherlands": badge("windmill", 216, 0.45),
        "branch/backdrop": branch(),
        "branch/counter": [put("shop/counter", colors=dict(zip(PALETTE["peach"], PALETTE["lilac"])))],
        "branch/elevator_door_right": [
            {"sprite": "branch/elevator_door_left", "transform": "translate(160 0) scale(-1 1)"}],
        "stage/backdrop": stage(),
    }
    for country in COUNTRIES:
        for floor in range(5):
            sprites[f"interior/{country}_{floor + 1}"] = interior(country, floor)
            sprites[f"building/{country}_{floor + 1}"] = storey(country, floor)
    lines = [f'  "{name}": {json.dumps({"layers": layers})}' for name, layers in sorted(sprites.items())]
    OUTPUT.write_text("{\n" + ",\n".join(lines) + "\n}\n")


if __name__ == "__main__":
    main()
