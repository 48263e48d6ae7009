#!/usr/bin/env python3
"""Writes the variant file of the opening comic: five panels staged from backdrops, dolls and toys."""

from dolls import Pose, ato, doll, layer, moved, part, sprite, swap, write

# The shop's colours under years of dust.
FADED = {
    "#FF7566": "#C9968C", "#E2504E": "#AD7B76", "#9FE3C8": "#B2C4B4", "#68C4A6": "#93A898",
    "#9CD8F7": "#9FB0BC", "#6CB4E4": "#8797A8", "#DAF1FC": "#C4CFD6", "#FFD6B5": "#E2CDBA",
    "#F7B68E": "#CBB29C", "#FFF8EA": "#EAE2D4", "#E9B074": "#C9A583", "#FFDB5E": "#E8D690",
    "#F7B13A": "#CDB678",
}


def scenery(name, colors=None, transform=""):
    return [layer(f"comic_parts/{name}", transform, colors)]


def figure(layers, x, y, scale):
    """Stands a 512x640 figure with its soles at (x, y)."""
    return moved(layers, f"translate({x} {y}) scale({scale}) translate(-256 -622)")


def pomi(mood, pose, in_hand=()):
    return doll("girl", 0, mood, pose, in_hand)


def toy(name, x, y, scale, flipped=False, colors=None):
    mirror = "scale(-1 1) " if flipped else ""
    return [layer(f"toys/{name}", f"translate({x} {y}) scale({scale}) {mirror}translate(-128 -240)", colors)]


def prop(name, x, y, scale, color="coral"):
    return [part(f"prop/{name}", swap(coral=color), f"translate({x} {y}) scale({scale})")]


def inheritance():
    hands = scenery("key", transform="translate(120 404) rotate(-36)")
    hands += scenery("letter", transform="translate(392 470) rotate(24) scale(0.9)")
    return (scenery("street") + scenery("shop", FADED) + toy("teddy", 500, 420, 0.6, colors=FADED)
            + scenery("neglect") + scenery("suitcase", transform="translate(690 1200)")
            + figure(pomi("limpid", Pose(40, 6, -4), hands), 970, 1200, 1.02))


def dust():
    broom = scenery("broom", transform="translate(124 416) rotate(-14)")
    sleeper = ato("asleep", Pose(0, 0, 7)) + [part("eyes/snore")]
    return (scenery("dusty_room") + toy("duck", 860, 412, 0.66, True, FADED) + toy("duck", 1050, 412, 0.66, False, FADED)
            + scenery("spider") + scenery("box_back") + figure(sleeper, 950, 1170, 0.95) + scenery("box_front")
            + figure(pomi("shocking", Pose(30, 44, 4), broom), 370, 1180, 1.1))


def first_merge():
    return (scenery("burst") + toy("sailboat", 640, 540, 1.55) + toy("duck", 530, 986, 0.8, True) + toy("duck", 750, 986, 0.8)
            + figure(pomi("limpid", Pose(20, 70, 4)), 250, 1210, 0.86)
            + figure(ato("laugh", Pose(76, 76, -4)), 1040, 1210, 0.8))


def opening_day():
    queue = [("3/smile", 1120, 1090, 0.5), ("1/smile", 1000, 1130, 0.58), ("2/smile", 1110, 1226, 0.54),
             ("0/smile", 900, 1220, 0.66)]
    layers = (scenery("street") + scenery("shop") + toy("teddy", 500, 420, 0.6) + scenery("festive")
              + toy("train", 290, 864, 0.66) + toy("robot", 446, 864, 0.7)
              + prop("balloon", 104, 880, 0.85, "sky") + prop("balloon", 150, 960, 0.85, "sun")
              + figure(pomi("laugh", Pose(78, 78, -3)), 590, 1180, 0.84)
              + figure(ato("wink", Pose(10, 70, 4)), 240, 1220, 0.62))
    for customer, *place in queue:
        layers += figure([layer(f"customers/{customer}")], *place)
    return layers


def dream():
    return (scenery("night") + prop("windmill", 1018, 500, 1.08) + prop("tulip", 1096, 494, 0.3)
            + figure(pomi("blink", Pose(0, 10, 5)), 470, 1160, 0.76)
            + figure(ato("asleep", Pose(10, 0, -6)), 810, 1160, 0.66))


if __name__ == "__main__":
    panels = [inheritance(), dust(), first_merge(), opening_day(), dream()]
    write("comic", {
        f"comic/{number}": sprite(layers + scenery("frame"), [0, 0, 1280, 1280])
        for number, layers in enumerate(panels, 1)
    })
