#!/usr/bin/env python3
"""Writes the variant files of the costumes, Pomi's poses, the figurines and the customers.

The shapes in doll_parts/ are drawn in three key palettes, which every costume swaps for its own:
coral for the main colour, mint for the accent and caramel for the hair.
"""

import json
from collections import namedtuple
from pathlib import Path

VARIANTS = Path(__file__).resolve().parents[2] / "assets/sprites/variants"
MIRROR = "matrix(-1 0 0 1 512 0)"

# Base, shade and highlight.
PALETTES = {
    "coral": "#FF7566 #E2504E #FFB0A0",
    "mint": "#9FE3C8 #68C4A6 #D9F5E6",
    "sky": "#9CD8F7 #6CB4E4 #DAF1FC",
    "sun": "#FFDB5E #F7B13A #FFF3B8",
    "lilac": "#CDB6F2 #A98FDD #EBE0FC",
    "cream": "#FFF8EA #F5DFC0 #FFFFFF",
    "wood": "#E9B074 #CC8A52 #F9D7A6",
    "cocoa": "#96603F #76462F #C28C62",
    "caramel": "#DE9058 #BF6D42 #F9C690",
    "pink": "#FFB8D0 #F28DB2 #FFE0EC",
    "red": "#F2605C #CF4448 #FFA79C",
    "orange": "#FFA552 #EB7F35 #FFD2A0",
    "leaf": "#8FD27A #5FAE62 #D2F2B8",
    "forest": "#5C9E6E #437E58 #9CCFA0",
    "teal": "#56C2C0 #389CA6 #AEEAE4",
    "denim": "#7FA8E0 #5F84C4 #B8D2F5",
    "navy": "#5C6BB0 #454F8F #93A2DC",
    "plum": "#9468BE #744EA0 #C5A4E4",
    "slate": "#625A70 #4A4358 #9088A0",
    "blond": "#FBDC8A #E8B45C #FFF5CC",
    "ginger": "#F08650 #CE6238 #FFBC8C",
    "silver": "#E6E6F5 #BDBDDC #FFFFFF",
    "grey": "#C9CFE4 #A5ADCC #EEF0FA",
}

Costume = namedtuple("Costume", "front back hair hats cloth arm leg main accent shoes")


def costumes(table):
    """Reads a table whose rows start with the costume id. Id 0, the base doll, wears the uniform."""
    rows = {int(row[0]): Costume(*row[1:]) for row in map(str.split, table.strip().splitlines())}
    return {0: rows[1], **rows}


COSTUMES = {
    # Id, then the fields of Costume.
    "girl": costumes("""
        1   wispy   twin_tails  caramel  beret         apron_dress    puffed   loafers       coral   mint    cocoa
        2   blunt   bob         cocoa    big_bow       sundress       bare     strap_shoes   sky     sun     sky
        3   parted  braids      blond    straw         overalls       striped  rain_boots    denim   coral   leaf
        4   swept   ponytail    cocoa    ball_cap      hoodie_skirt   long     high_tops     lilac   sun     lilac
        5   blunt   long        navy     sailor_cap    sailor_dress   shirt    strap_shoes   navy    coral   navy
        6   wispy   low_buns    cocoa    rain_hat      raincoat       long     rain_boots    sun     sky     sun
        7   swept   wavy        ginger   beanie        sweater_skirt  long     fur_boots     mint    coral   wood
        8   curly   cloud       pink     nightcap      nightgown      wide     slippers      lilac   cream   pink
        9   parted  side_braid  cocoa    bandana       pinafore       striped  sandals       orange  leaf    orange
        10  wispy   buns        blond    star_clips    cheer_dress    tee      skates        pink    sky     pink
        11  blunt   braids      ginger   chef          baker_dress    puffed   strap_shoes   coral   cream   red
        12  swept   bob         slate    glasses       blazer_skirt   long     laced_boots   forest  red     cocoa
        13  parted  flipped     pink     nurse_cap     nurse_dress    puffed   sneakers      mint    pink    mint
        14  swept   flipped     lilac    headphones    jersey         tee      high_tops     teal    sun     teal
        15  blunt   twin_tails  silver   cat_ears      cat_suit       paw      paws          slate   red     cream
        16  wispy   long        blond    bunny_ears    bunny_dress    puffed   slippers      pink    mint    cream
        17  curly   low_buns    cocoa    antennae      bee_dress      bare     curled        sun     slate   slate
        18  blunt   low_buns    pink     berry_cap     berry_dress    puffed   jewelled      red     leaf    red
        19  blunt   ringlets    cocoa    lace_band     cafe_dress     gloved   brogues       slate   pink    slate
        20  parted  buns        slate    flower_crown  tutu           bare     ballet        pink    lilac   pink
        21  swept   side_braid  ginger   deerstalker   trench         long     laced_boots   wood    forest  forest
        22  swept   wavy        red      pirate        pirate_coat    long     buckled       teal    red     cocoa
        23  wispy   flipped     cocoa    antlers       winter_dress   furred   fur_boots     red     forest  red
        24  blunt   braids      slate    bear_hood     bear_suit      paw      paws          cream   slate   slate
        25  swept   long        lilac    witch         witch_dress    wide     curled        plum    orange  plum
        26  wispy   ponytail    mint     flower_crown  fairy_dress    bare     ballet        sun     leaf    leaf
        27  parted  wavy        sky      shells        mermaid        bare     jewelled      teal    lilac   teal
        28  wispy   twin_tails  lilac    unicorn       idol_dress     gloved   winged        pink    sky     lilac
        29  wispy   bob         blond    halo          angel_robe     wide     winged        sky     cream   cream
        30  parted  ringlets    blond    tiara         ball_gown      gloved   jewelled      pink    cream   sky
        31  blunt   braids      blond    dutch_bonnet  dutch_dress    shirt    clogs         denim   sky     sun
        32  parted  side_braid  slate    jokduri       hanbok_dress   rainbow  flower_shoes  coral   sun     pink
        33  swept   flipped     ginger   cowboy        cowgirl        shirt    cowboy_boots  red     sun     red
        34  parted  braids      caramel  edelweiss     dirndl         short    alpine_shoes  forest  pink    slate
    """),
    "boy": costumes("""
        1   tousled    short   cocoa    newsboy              shop_apron     short    sneakers      sky     coral   coral
        2   tousled    shaggy  slate    ball_cap             hoodie         long     high_tops     coral   navy    navy
        3   curly      short   ginger   straw                overalls       striped  sandals       leaf    sun     cocoa
        4   bowl       short   blond    sailor_cap           sailor_suit    shirt    loafers       denim   red     cocoa
        5   bowl       short   cocoa    frog_hat             raincoat       long     rain_boots    leaf    sun     leaf
        6   side_part  shaggy  caramel  beanie               sweater        long     fur_boots     red     cream   cocoa
        7   tousled    short   silver   nightcap             pajamas        long     slippers      denim   cream   sky
        8   spiky      short   ginger   sweatband            jersey         tee      high_tops     red     navy    red
        9   curly      short   cocoa    chef                 chef_coat      shirt    sneakers      mint    red     mint
        10  side_part  short   slate    mortarboard+glasses  blazer         long     laced_boots   navy    red     slate
        11  tousled    short   caramel  dino_hood            dino_suit      paw      claws         teal    sun     teal
        12  bowl       short   blond    shako                toy_soldier    braided  buckled       red     navy    cream
        13  tousled    short   blond    fire_helmet          fire_coat      long     rain_boots    red     sun     slate
        14  side_part  short   ginger   aviator              flight_jacket  leather  laced_boots   red     wood    wood
        15  side_part  shaggy  cocoa    deerstalker          trench         long     brogues       grey    red     cocoa
        16  spiky      shaggy  slate    pirate               pirate_coat    long     buckled       red     navy    cocoa
        17  side_part  short   lilac    top_hat              tailcoat       braided  curled        plum    sun     slate
        18  tousled    shaggy  silver   witch                wizard_robe    wide     curled        navy    lilac   navy
        19  bowl       short   navy     space_helmet         space_suit     padded   moon_boots    orange  sky     orange
        20  tousled    short   blond    knight               armour         plated   greaves       denim   cream   grey
        21  side_part  shaggy  blond    crown                prince         braided  winged        sky     red     cream
        22  bowl       shaggy  blond    fisher_cap           dutch_suit     long     clogs         red     navy    wood
        23  side_part  short   slate    gat                  hanbok_robe    wide     flower_shoes  denim   mint    slate
        24  tousled    shaggy  caramel  cowboy               cowboy         shirt    cowboy_boots  red     sun     wood
        25  tousled    short   blond    alpine               lederhosen     shirt    alpine_shoes  forest  forest  cocoa
    """),
}

# Eyes and mouth.
MOODS = {
    "smile": ("open", "smile"),
    "idle": ("open", "smile"),
    "limpid": ("shining", "smile"),
    "blink": ("closed", "smile"),
    "crying": ("crying", "wail"),
    "embarrased": ("flustered", "wobbly"),
    "shocking": ("shocked", "gasp"),
    "laugh": ("laughing", "grin"),
    "upset": ("cross", "pout"),
    "calm": ("open", "calm"),
    "wink": ("winking", "smile"),
    "sad": ("teary", "pout"),
    "asleep": ("closed", "calm"),
}
IRISES = {
    "girl": {},
    "boy": {"#A55C38": "#4E8FB8", "#F2B070": "#8FD0E8"},
    "ato": {"#A55C38": "#8C72C4", "#F2B070": "#D8C4FA"},
}

# Degrees by which the screen-left and screen-right arms are raised, and the tilt of the head.
Pose = namedtuple("Pose", "left right tilt", defaults=(0, 0, 0))

# A prop is held up in a hand or stands beside the figure, on the left or the right.
Figurine = namedtuple("Figurine", "costume mood prop place side color")
FIGURINES = {
    int(row[0]): Figurine(int(row[1]), *row[2:])
    for row in map(str.split, """
        1001  1   smile   gift            beside  left   coral
        1002  2   laugh   balloon         held    right  coral
        1003  3   smile   watering_can    beside  right  leaf
        1004  4   wink    ice_cream       held    left   lilac
        1005  5   smile   life_ring       beside  left   sky
        1006  6   laugh   umbrella        held    left   sky
        1007  7   smile   snowman         beside  right  coral
        1008  8   asleep  moon            beside  left   lilac
        1009  9   laugh   sunflower       held    right  leaf
        1010  10  wink    pennant         held    left   pink
        1011  11  smile   cake            beside  right  wood
        1012  12  calm    books           beside  left   mint
        1013  13  smile   care_kit        beside  right  pink
        1014  14  laugh   note            held    left   teal
        1015  15  wink    fish            held    right  lilac
        1016  16  smile   carrot          held    left   mint
        1017  17  laugh   honey           beside  right  sun
        1018  18  smile   strawberry      beside  left   leaf
        1019  19  wink    teapot          beside  right  pink
        1020  20  blink   ribbon          held    left   lilac
        1021  21  calm    magnifier       held    right  wood
        1022  23  laugh   fir             beside  left   sky
        1023  24  smile   lollipop        held    right  coral
        1024  25  wink    pumpkin         beside  left   plum
        1025  27  smile   clam            beside  right  teal
        1026  26  laugh   wand            held    left   leaf
        1027  29  blink   harp            beside  right  sky
        1028  30  smile   sceptre         held    left   coral
        2001  1   smile   blocks          beside  right  sky
        2002  2   laugh   kite            held    left   coral
        2003  3   smile   carrot          held    right  wood
        2004  4   wink    anchor          beside  left   denim
        2005  5   laugh   lily_pad        held    left   sky
        2006  7   asleep  moon            beside  right  navy
        2007  8   smile   football        beside  left   leaf
        2008  9   wink    pan             held    right  mint
        2009  10  calm    books           beside  right  sun
        2010  11  laugh   egg             beside  left   leaf
        2011  12  calm    drum            beside  right  denim
        2012  13  smile   hydrant         beside  left   orange
        2013  14  wink    paper_plane     held    right  sky
        2014  16  laugh   chest           beside  left   teal
        2015  17  wink    cards           held    left   lilac
        2016  18  smile   staff           held    right  plum
        2017  19  laugh   rocket          beside  left   navy
        2018  20  smile   sword           held    left   red
        3001  1   laugh   hourglass_drum  beside  left   teal
        3002  2   smile   lantern         held    left   pink
        3003  3   wink    cactus          beside  left   wood
        3004  4   smile   torch           held    left   navy
        3005  5   laugh   pretzel         held    left   forest
        3006  6   smile   fir             beside  left   red
        3007  7   wink    windmill        beside  left   sky
        3008  8   laugh   tulip           held    left   red
    """.strip().splitlines())
}
RARE_FIGURINES = {*range(1015, 1024), *range(2010, 2016)}
UNIQUE_FIGURINES = {*range(1024, 1029), *range(2016, 2019), *range(3001, 3009)}

# Hat, outfit, sleeve, main colour and accent.
ATO_COSTUMES = {
    1: ("gat", "hanbok_robe", "wide", "teal", "sun"),
    2: ("jokduri", "hanbok_dress", "rainbow", "pink", "leaf"),
    3: ("cowboy", "cowboy", "shirt", "red", "sun"),
    4: ("liberty", "cheer_dress", "tee", "navy", "mint"),
    5: ("alpine", "lederhosen", "shirt", "forest", "leaf"),
    6: ("shako", "toy_soldier", "braided", "navy", "red"),
    7: ("fisher_cap", "dutch_suit", "long", "orange", "navy"),
    8: ("dutch_bonnet", "dutch_dress", "shirt", "red", "sky"),
}

# Animal, fur and sleeve.
CUSTOMERS = [("rabbit", "cream", "lilac"), ("bear", "wood", "mint"), ("cat", "grey", "coral"), ("fox", "cocoa", "sky")]


def layer(sprite, transform="", colors=None):
    fields = {"sprite": sprite, "transform": transform.strip(), "colors": colors}
    return {key: value for key, value in fields.items() if value}


def part(name, colors=None, transform=""):
    return layer(f"doll_parts/{name}", transform, colors)


def sprite(layers, view_box=None):
    return {"viewBox": view_box, "layers": layers} if view_box else {"layers": layers}


def swap(**palettes):
    """swap(coral="sky") turns the three corals into the three sky blues."""
    return {
        old: new
        for key, name in palettes.items()
        for old, new in zip(PALETTES[key].split(), PALETTES[name].split())
        if old != new
    }


def moved(layers, transform):
    return [layer(each["sprite"], f"{transform} {each.get('transform', '')}", each.get("colors")) for each in layers]


def turn(degrees, x, y):
    return f"rotate({degrees} {x} {y})" if degrees else ""


def mood_layers(who, mood):
    eyes, mouth = MOODS[mood]
    layers = [part(f"eyes/{eyes}", IRISES[who]), part(f"mouth/{mouth}")]
    if who == "girl" and eyes in ("open", "shining", "teary"):
        layers.append(part("eyes/lashes"))
    return layers


def costume_sprites(sex, number, costume):
    name = f"doll/{sex}/{number}"
    dress = swap(coral=costume.main, mint=costume.accent)
    hair = swap(caramel=costume.hair)
    face = [part("head/ears")] if sex == "boy" else []
    face += [part("head/round"), part(f"front_hair/{costume.front}", hair)]
    face += [part(f"hat/{hat}", dress | hair) for hat in costume.hats.split("+")]
    head = [layer(f"{name}/back_hair"), layer(f"{name}/face"), layer(f"doll/{sex}/mood/smile")]
    if costume.back in ("long", "wavy"):  # Without shoulders in front of it, long hair looks like a beard.
        head.insert(1, part("head/shoulders"))
    outfit = [layer(f"{name}/cloth"), layer(f"{name}/arm"), layer(f"{name}/arm", MIRROR)]
    reach = {"angel_robe": 222, "fairy_dress": 212, "bee_dress": 212, "mermaid": 190, "dino_suit": 174}
    half = reach.get(costume.cloth, 160)
    return {
        f"{name}/back_hair": sprite([part(f"back_hair/{costume.back}", dress | hair)]),
        f"{name}/face": sprite(face),
        f"{name}/cloth": sprite([part(f"cloth/{costume.cloth}", dress)]),
        f"{name}/arm": sprite([part(f"arm/{costume.arm}", dress)]),
        f"{name}/leg": sprite([part(f"leg/{costume.leg}", swap(coral=costume.shoes, mint=costume.accent))]),
        f"{name}/thumb_hair": sprite(head, [0, 4, 512, 512] if sex == "girl" else [36, -10, 440, 440]),
        f"{name}/thumb_cloth": sprite(outfit, [256 - half, 466 - half, 2 * half, 2 * half]),
        f"{name}/thumb_shoes": sprite([layer(f"{name}/leg")], [164, 472, 184, 184]),
    }


def raised(degrees):
    """A high arm also stretches outwards, to keep the hand clear of the cheek."""
    return ("translate(-12 2) " if degrees > 64 else "") + turn(degrees, 204, 392)


def posed(back, body, arm, head, pose, in_hand=()):
    """Arms go over the head only when they are raised high enough to meet it, or hold something."""
    tilt = turn(pose.tilt, 256, 360)
    left, right = moved(arm, raised(pose.left)), moved(arm, f"{MIRROR} {raised(pose.right)}")
    if in_hand or max(pose.left, pose.right) > 60:
        return moved(back, tilt) + body + moved(head, tilt) + list(in_hand) + left + right
    return moved(back, tilt) + body + left + right + moved(head, tilt)


def doll(sex, number, mood, pose=Pose(), in_hand=()):
    name = f"doll/{sex}/{number}"
    body = [layer(f"{name}/leg"), layer(f"{name}/cloth")]
    head = [layer(f"{name}/face"), layer(f"doll/{sex}/mood/{mood}")]
    return posed([layer(f"{name}/back_hair")], body, [layer(f"{name}/arm")], head, pose, in_hand)


def ato(mood, pose=Pose(), in_hand=(), costume=None):
    top, cloth, arm = part("ato/horns"), part("ato/body"), part("ato/arm")
    if costume:
        hat, outfit, sleeve, main, accent = ATO_COSTUMES[costume]
        dress = swap(coral=main, mint=accent)
        top, cloth, arm = part(f"hat/{hat}", dress), part(f"cloth/{outfit}", dress), part(f"arm/{sleeve}", dress)
    head = [part("ato/head"), top, *mood_layers("ato", mood)]
    return posed([], [part("ato/key"), part("ato/legs"), cloth], [arm], head, pose, in_hand)


def doll_sprites():
    sprites = {}
    for sex, wardrobe in COSTUMES.items():
        sprites |= {f"doll/{sex}/mood/{mood}": sprite(mood_layers(sex, mood)) for mood in MOODS}
        for number, costume in wardrobe.items():
            sprites |= costume_sprites(sex, number, costume)
    figures = {
        "idle": doll("girl", 0, "smile"),
        "cheer": doll("girl", 0, "laugh", Pose(78, 78)),
        "wave": doll("girl", 0, "wink", Pose(76, 0, 4)),
        "sad": doll("girl", 0, "sad", Pose(-16, -16, -4)),
        "sleep": doll("girl", 0, "asleep", Pose(-14, -14, -5)) + [part("eyes/snore")],
        "boy_idle": doll("boy", 0, "smile"),
        "ato": ato("smile", Pose(50, 0, 3)),
    }
    return sprites | {f"pomi/{name}": sprite(layers) for name, layers in figures.items()}


def figurine(number, sway):
    """One frame; sway is -1, 0 or 1."""
    toy = FIGURINES[number]
    side = -1 if toy.side == "left" else 1
    flip = MIRROR if side == 1 else ""
    color = swap(coral=toy.color)
    prop = part(f"prop/{toy.prop}", color)
    held = toy.place == "held"
    in_hand = moved([prop], f"{flip} translate(120 408) rotate({-36 + 3 * sway}) scale(1.1)") if held else []
    near, far = (36 if held else 24), (0, 62, -8, 14)[number % 4] + 8 * sway
    pose = Pose(*((near, far) if side == -1 else (far, near)), -3 * side + 2 * sway)
    if number > 3000:
        figure = ato(toy.mood, pose, in_hand, toy.costume)
    else:
        figure = doll("girl" if number < 2000 else "boy", toy.costume, toy.mood, pose, in_hand)

    if number in UNIQUE_FIGURINES:
        layers = [part("stand/sunburst", color), part("stand/golden", color)]
    elif number in RARE_FIGURINES:
        layers = [part("stand/arch", color), part("stand/frilled", color)]
    else:
        layers = [part("stand/plain", color)]
    feet = 128 - side * 28
    layers += moved(figure, f"translate({feet} 225) {turn(2 * sway, 0, 0)} scale(0.345) translate(-256 -622)")
    if not held:
        layers += moved([prop], f"translate({128 + side * 66} 227) {turn(-3 * sway, 0, 0)} scale(0.46)")
    return sprite(layers, [0, 0, 256, 256])


def figurine_sprites():
    frames = {"": 0, "_a": -1, "_b": 1}
    return {f"toy/{number}{end}": figurine(number, sway) for number in FIGURINES for end, sway in frames.items()}


def customer(animal, fur, sleeve, face, arms, feet=("", ""), body="", tilt=0):
    colors = swap(cream=fur, lilac=sleeve)
    foot, arm = layer("customer_parts/foot", colors=colors), layer("customer_parts/arm", colors=colors)
    head = [layer(f"customer_parts/{animal}_head"), layer(f"customer_parts/face_{face}")]
    upper = moved([arm], turn(arms[0], 200, 440)) + [layer(f"customer_parts/{animal}_body")]
    upper += moved([arm], f"{MIRROR} translate(-6 0) {turn(arms[1], 200, 440)}") + moved(head, turn(tilt, 256, 400))
    return sprite(moved([foot], feet[0]) + moved([foot], f"translate(80 0) {feet[1]}") + moved(upper, body))


def customer_sprites():
    states = {
        "walk_a": dict(face="smile", arms=(58, 50), body="rotate(-2 256 600)", tilt=-1,
                       feet=("translate(-28 -12) rotate(22 212 599)", "translate(18 0)")),
        "walk_b": dict(face="smile", arms=(22, 4), body="translate(0 -8) rotate(2 256 600)", tilt=1,
                       feet=("translate(16 0)", "translate(-6 -8) rotate(-18 212 599)")),
        "smile": dict(face="smile", arms=(92, 34)),
        "normal": dict(face="normal", arms=(32, 24), tilt=3),
        "angry": dict(face="angry", arms=(56, 56), tilt=-3, feet=("translate(-10 -6) rotate(18 212 599)", "")),
        "happy": dict(face="happy", arms=(104, 104), body="translate(0 -6)", tilt=-3),
    }
    return {
        f"customers/{number}/{name}": customer(*animal, **state)
        for number, animal in enumerate(CUSTOMERS)
        for name, state in states.items()
    }


def write(family, sprites):
    lines = ",\n".join(f"{json.dumps(name)}: {json.dumps(variant)}" for name, variant in sprites.items())
    (VARIANTS / f"{family}.json").write_text(f"{{\n{lines}\n}}\n")


if __name__ == "__main__":
    write("dolls", doll_sprites())
    write("figurines", figurine_sprites())
    write("customers", customer_sprites())
