#!/usr/bin/env python3
"""Writes the numeric tables in assets/tables/ and the sprite bundle. See docs/tables.md."""

import csv
from itertools import accumulate, count, product
from pathlib import Path
from string import ascii_uppercase

K, M, B, T, AA, AB = (1000**unit for unit in range(1, 7))
N, R, U = 1, 2, 3
GOLD, CHOCO, FUEL = 1, 2, 3

# ---- Toys. A toy earns its revenue every second. Toys 1 to 6 earn little because the tutorial's moon
# pays a billion times the income; from there revenue climbs fast enough to outgrow that gift.
RESEARCH_REVENUE = [1, 3, 8, 20, 60, 200, 40 * K, 5 * M, 400 * M, 25 * B]
FINISHED_REVENUE = {N: 1 * T, R: 2 * T, U: 4 * T}
# Gold buys toy n once 16 were collected, when the board holds about toy n + 4: it is priced for that.
# The first four cost enough that the tutorial's moon, a billion seconds of early income, buys only a few.
INSTANT_PRICE = [2 * B, 8 * B, 30 * B, 120 * B, 4 * T, 200 * T, 6 * AA, 60 * AA, 400 * AA, 2 * AB]
SELL_PRICE_IN_SECONDS = 60
REVENUE_GROWTH, INSTANT_PRICE_GROWTH = 2, 1.25  # for each collection level
RESEARCH_COPIES = [5, 10, 20, 40, 80, 150, 300, 600, 1000, 2000, 4000]  # for each further level
FINISHED_COPIES = [2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25]
FINISHED_DECO_POINTS = {N: (15, 5), R: (20, 7), U: (30, 10)}  # at level 1, and for each further level

# ---- Levels. Experience comes from toy 1 (button and gift bundles), from orders (5 a wish) and from
# a country's two reward toys.
TOY_EXP, REWARD_TOY_EXP = 2, 50
# A level asks for more than the last, and a few percent more on top, so that the later countries take hours.
FIRST_LEVEL_EXP, LEVEL_EXP_STEP, LEVEL_EXP_GROWTH = 40, 30, 1.03
COUNTRIES = [  # name in sprites, player level, delivery distance
    ("korea", 1, 200), ("america", 15, 600), ("germany", 25, 480), ("netherlands", 35, 520)]

# ---- Floors open by decoration points: those of the decorations plus those of the toys in town.
# The fourth floor brings Korea's reward toys, which earn like finished toys: it waits for a finished toy.
FLOOR_DECO_POINTS = [0, 15, 45, 160, 220, 280, 380, 480, 590, 700,
                     820, 940, 1060, 1190, 1320, 1450, 1580, 1720, 1860, 2000]
DECORATIONS = [  # currency, price, decoration points, residents
    (GOLD, 5 * K, 10, 2), (GOLD, 5 * B, 15, 1), (GOLD, 15 * B, 20, 1), (GOLD, 100 * B, 30, 1),
    (GOLD, 500 * B, 40, 2), (GOLD, 3 * AA, 50, 1), (GOLD, 50 * AA, 70, 2), (GOLD, 500 * AA, 90, 2),
    (CHOCO, 120, 120, 2), (GOLD, 5 * AB, 150, 2), (GOLD, 40 * AB, 200, 2), (GOLD, 300 * AB, 250, 2)]
# By the game hour, floor by floor: at most a second of the income that opens the floor.
WAGES = [1, 10, 500, 20 * K, 1 * M] + [20 * M * 2**floor for floor in range(15)]
CUSTOMER_SECONDS = [20, 10, 9, 8, 7, 6] + [5] * 15  # by the number of clerks, from 0

# ---- The research board grows from 4 slots to 20.
# The eighth slot is out of reach until the first finished toy, so that the tutorial's moon cannot rush it.
BOARD_SLOT_PRICES = [20, 100, 400, 2 * T, 3 * T, 8 * T, 40 * T, 300 * T,
                     600 * T, 1 * AA, 2 * AA, 3 * AA, 5 * AA, 50 * AA, 300 * AA, 2 * AB]

# ---- The workshop and the gold costume box: the first price, and its growth for each level.
MACHINE_PRICE, COLLECTOR_PRICE, STORAGE_PRICE, DELIVERY_PRICE = (500, 5), (2 * K, 6), (5 * K, 9), (8 * K, 9)
MACHINE_SLOT_FACTOR = [1, 20, 400, 8000]
GOLD_BOX_PRICE = (2 * B, 2)

# ---- Rewards. Three chocolates double the best toy on the board, so early rewards hand out few.
QUEST_GOLD = {1: 200, 2: 2 * K, 3: 2 * B, 5: 100 * B, 8: 20 * T, 12: 2 * AA, 15: 20 * AA,
              25: 500 * AA, 35: 3 * AB, 75: 100 * AB}  # by player level, geometric in between
QUEST_CHOCO, LEVELS_PER_EXTRA_CHOCO = 1, 6
ACHIEVEMENTS = {  # kind: the count and the reward of each step
    4: [(2, GOLD, 500), (25, CHOCO, 2), (100, GOLD, 50 * B), (300, CHOCO, 10), (1000, CHOCO, 30)],  # research
    2: [(10, GOLD, 2 * K), (100, CHOCO, 2), (500, CHOCO, 5), (2000, CHOCO, 15), (10000, CHOCO, 50)],  # merges
    3: [(3, CHOCO, 1), (15, GOLD, 5 * B), (60, CHOCO, 5), (250, CHOCO, 15), (1000, CHOCO, 50)],  # orders
    1: [(3, CHOCO, 1), (15, CHOCO, 3), (50, CHOCO, 10), (200, CHOCO, 25)],  # moons
    6: [(2, FUEL, 20), (10, CHOCO, 3), (25, CHOCO, 10), (60, CHOCO, 25)],  # costume boxes
    8: [(3, FUEL, 10), (20, CHOCO, 3), (80, CHOCO, 10)],  # rejected orders
    13: [(2, CHOCO, 2), (7, CHOCO, 5), (30, CHOCO, 15), (100, CHOCO, 40)],  # days with all wages paid
    12: [(1, GOLD, 1 * K), (5, FUEL, 30)],  # clerks left unpaid
    5: [(1, CHOCO, 3)],  # social login
}

# ---- Costumes: hair gives patience in percent, cloth stamina, shoes the break in game minutes.
UNIFORM_STATS = (5, 2, 40)
COSTUME_STATS = {N: (10, 3, 30), R: (30, 5, 20), U: (60, 7, 10)}
COSTUME_BOXES = [(0, 80, 18, 2), (0, 65, 30, 5), (30, 30, 50, 20)]  # chocolate price; percent N, R, U

# ---- The catalogues, which follow the art.
TOYS = [  # type, first id, the last id of each rarity
    (0, 1, (4, 8, 10)), (1, 11, (20, 26, 30)), (2, 1001, (1014, 1023, 1028)), (3, 2001, (2009, 2015, 2018)),
    (4, 3001, (0, 0, 3008))]
RESEARCH, COUNTRY_REWARD = 0, 4
COSTUME_SETS = [("girl", (14, 24, 30), 34), ("boy", (10, 17, 21), 25)]  # last id in boxes by grade; last id
COSTUME_SPRITES = {"Face": "face", "BackHair": "back_hair", "Arm": "arm", "ArmUp": "arm", "Cloth": "cloth",
                   "Leg": "leg", "HairThumb": "thumb_hair", "ClothThumb": "thumb_cloth",
                   "ShoesThumb": "thumb_shoes"}

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def write(table, columns, rows):
    """A first column named Index is numbered from 1 here; the rows leave it out."""
    columns = columns.split()
    if columns[0] == "Index":
        rows = [(index, *row) for index, row in enumerate(rows, 1)]
    with open(ASSETS / "tables" / f"{table}.csv", "w", newline="") as file:
        writer = csv.writer(file, lineterminator="\n")
        writer.writerow(columns)
        for row in rows:
            assert len(row) == len(columns), (table, row)
            writer.writerow(row)


def pair(amount):
    """An amount of gold as a value below 1000, of two significant digits, and a unit."""
    for unit in count():
        value = round(float(f"{amount / 1000**unit:.2g}"))
        if value < 1000:
            return value, unit


def price(curve, level, factor=1):
    first, growth = curve
    return pair(first * factor * growth ** (level - 1))


def levels(top):
    """Each level with the one that follows it; the top level follows itself."""
    return [(level, min(level + 1, top)) for level in range(1, top + 1)]


def rarity_of(number, last_of_rarity):
    return next((rarity for rarity, last in zip((N, R, U), last_of_rarity) if number <= last), U)


def catalogue():
    return [(toy, kind, rarity_of(toy, lasts)) for kind, first, lasts in TOYS for toy in range(first, lasts[-1] + 1)]


def copy_steps(copies):
    """Level, copies to the next level and copies so far."""
    return zip(count(1), copies + [0], accumulate(copies, initial=0))


def toy_levels(toy, kind, rarity):
    if kind == RESEARCH:
        revenue, instant, copies = RESEARCH_REVENUE[toy - 1], INSTANT_PRICE[toy - 1], RESEARCH_COPIES
        deco, deco_step, oil = toy, (toy + 3) // 4, toy
    else:
        revenue, instant, copies = FINISHED_REVENUE[rarity], 2 * INSTANT_PRICE[-1], FINISHED_COPIES
        (deco, deco_step), oil = FINISHED_DECO_POINTS[rarity], 10 + 5 * rarity
    exp = REWARD_TOY_EXP if kind == COUNTRY_REWARD else TOY_EXP
    for level, needed, total in copy_steps(copies):
        earned = revenue * REVENUE_GROWTH ** (level - 1)
        yield (toy, level, needed, total, oil, 40 + 20 * oil, *pair(earned * SELL_PRICE_IN_SECONDS), exp,
               *price((instant, INSTANT_PRICE_GROWTH), level), *pair(earned), deco + deco_step * (level - 1))


def write_toys():
    write("Toy", "Id Type Rarity ImageName Name Desc InflowRoute MoveImageName1 MoveImageName2",
          [(toy, kind, rarity, f"toy/{toy}", 200000 + toy, 210000 + toy, 2 if kind == COUNTRY_REWARD else 1,
            f"toy/{toy}_a", f"toy/{toy}_b") for toy, kind, rarity in catalogue()])
    write("ToyData", "Index Id Lv REQCount REQTotal ConsumeOil Task SellPrice SellPriceUnit ExpPoint "
          "CreateToySellPrice CreateToySellUnit RevenuPrice RevenuPriceUnit DecoPoint",
          [row for toy in catalogue() for row in toy_levels(*toy)])
    write("ToyUpgradeReq", "Index Lv REQCount REQTotal", copy_steps(FINISHED_COPIES))


def quest_gold(level):
    low = max(known for known in QUEST_GOLD if known <= level)
    high = min((known for known in QUEST_GOLD if known > level), default=low)
    share = (level - low) / max(high - low, 1)
    return QUEST_GOLD[low] * (QUEST_GOLD[high] / QUEST_GOLD[low]) ** share


def write_levels():
    shown = [toy for toy, kind, _ in catalogue() if kind != COUNTRY_REWARD][1:]  # a toy for each level
    needed = [round((FIRST_LEVEL_EXP + LEVEL_EXP_STEP * step) * LEVEL_EXP_GROWTH**step)
              for step in range(len(shown))]
    write("LvData", "Index Lv UnlockContentType ID ExpReq TotalExpReq",
          [(level, 1, *row) for level, *row in zip(count(1), shown, needed, accumulate(needed))])
    write("QuestData", "Index Lv RewardType RewardValue RewardUnit",
          [row for level in range(1, len(shown) + 1) for row in (
              (level, GOLD, *pair(quest_gold(level))),
              (level, CHOCO, QUEST_CHOCO + level // LEVELS_PER_EXTRA_CHOCO, 0))])


def write_achievements():
    rows = []
    for kind, steps in ACHIEVEMENTS.items():
        title, task, all_done = 4000 + kind, 4100 + kind, 4100
        for step, (target, reward, amount) in enumerate(steps):
            rows.append((kind, step, 0, 0, target, reward, *pair(amount), title, task))
        rows.append((kind, len(steps), -1, 0, target, reward, 0, 0, title, all_done))
    write("Achievements", "Index Type Step ClearUnitUse ClearUnit ClearValue RewardType RewardValue RewardUnit "
          "TitleText DescText", rows)


def write_board_and_town():
    prices = BOARD_SLOT_PRICES + [0]
    write("ResearchSlotData", "Index PurchaseLv Count NextCount PriceValue PriceUnit",
          [(level, 3 + level, 3 + after, *pair(prices[level - 1])) for level, after in levels(len(prices))])
    write("StorageResearchSlotData", "Index PurchaseLv Count NextCount PriceValue",
          [(level, 3 + level, 3 + after, 5 * level * (after - level)) for level, after in levels(len(prices))])
    write("ToyTownDecoItem", "Index Map Type MtextID PurchaseType PurchaseValue PurchaseUnit Affection Resident",
          [(1, 1, 230000 + item, *((2, *pair(cost)) if currency == GOLD else (3, cost, 0)), points, residents)
           for item, (currency, cost, points, residents) in enumerate(DECORATIONS, 1)])


def write_store():
    floors = list(product(range(1, len(COUNTRIES) + 1), range(1, 6)))
    write("BuildingData", "Index Code Distance MtextID Lv Choco RewardToyId1 RewardToyId2",
          [(code, distance, 600 + code, level, 0, 2999 + 2 * code, 3000 + 2 * code)
           for code, (_, level, distance) in enumerate(COUNTRIES, 1)])
    write("Building", "Id Group Floor ImageName",
          [(number, code, floor, f"building/{COUNTRIES[code - 1][0]}_{floor}")
           for number, (code, floor) in enumerate(floors, 1)])
    # Floors take no gold, so none is shown as their price.
    write("StoreSellSlotPrice", "Index CountryCode Floor GoldValue GoldUnit DecoPointCon",
          [(*floor, 0, 0, points) for floor, points in zip(floors, FLOOR_DECO_POINTS, strict=True)])
    write("BuildingUpgrade", "Index IDGroup Lv GoldValue GoldUnit CustomerGenTime Contents",
          [(*floor, *pair(1000 * wage), seconds, 0) for floor, wage, seconds in zip(floors, WAGES, CUSTOMER_SECONDS[1:])])
    # WageUnit holds the value and WageValue the unit.
    write("AvatarData", "Index Buildingcode Floorcode Lv WageUnit WageValue TotalSellCount",
          [(*floor, 1, *pair(wage), 0) for floor, wage in zip(floors, WAGES, strict=True)])
    write("CustomerGenData", "Index Recognizability Time Count",
          [(clerks, seconds, 1) for clerks, seconds in enumerate(CUSTOMER_SECONDS)])


def write_workshop():
    def now_and_next(stat, step):
        """A stat and its unit, then the same after the upgrade."""
        return stat(step[0]), 0, stat(step[1]), 0

    def speed(level):
        return 75 + 25 * level

    def bin_size(level):
        """The automatic levels go on from the five manual ones."""
        return 10 * level if level <= 5 else 25 * level - 75

    slots = list(enumerate(MACHINE_SLOT_FACTOR))
    limits = "StorageLimitValue StorageLimitUnit NextStorageLimitValue NextStorageLimitUnit"
    write("MachineSlotPrice", "Index GoldValue GoldUnit", [price(MACHINE_PRICE, 1, factor) for _, factor in slots])
    write("MachineSpec", "Index MachineSlotIndex Lv PriceValue PriceUnit Productivity NextProductivity "
          "ProductionValue ProductionUnit NextProductionValue NextProductionUnit ProductionSpeed "
          "NextProductionSpeed NextID Grade",
          [(slot, level, *price(MACHINE_PRICE, level, factor), speed(level) / 100, speed(after) / 100,
            *now_and_next(lambda lv: slot + lv, (level, after)), speed(level), speed(after),
            25 * slot + after if after > level else 0, (level + 4) // 5)
           for slot, factor in slots for level, after in levels(25)])
    write("ToyCollectorSpec", f"Index MachineSlotIndex Lv PriceValue PriceUnit {limits} AutoSystem",
          [(slot, level, *price(COLLECTOR_PRICE, level, factor), *now_and_next(bin_size, (level, level + 1)), 0)
           for slot, factor in slots for level in range(1, 6)])
    write("AutoToyCollectorSpec", f"Index MachineSlotIndex Lv PriceValue PriceUnit {limits} "
          "ThroughputValue ThroughputUnit NextThroughputValue NextThroughputUnit",
          [(slot, step[0], *price(COLLECTOR_PRICE, 5 + step[0], factor),
            *now_and_next(lambda lv: bin_size(5 + lv), step), *now_and_next(lambda lv: lv * lv, step))
           for slot, factor in slots for step in levels(15)])
    write("StorageSpec", f"Index Lv PriceValue PriceUnit {limits}",
          [(step[0], *price(STORAGE_PRICE, step[0]), *now_and_next(lambda lv: 75 * lv * (lv + 1), step))
           for step in levels(20)])
    write("DeliverySpec", "Index Lv PriceValue PriceUnit DeliveryLimitValue DeliveryLimitUnit "
          "NextDeliveryLimitValue NextDeliveryLimitUnit AutoDeliveryCount NextAutoDeliveryCount Speed NextSpeed",
          [(level, *price(DELIVERY_PRICE, level), *now_and_next(lambda lv: 10 * lv * (lv + 1), (level, after)),
            0, 0, 8 + 2 * level, 8 + 2 * after) for level, after in levels(20)])


def costume_sprites(name, costume):
    return [f"doll/{name}/{costume}/{part}" for part in COSTUME_SPRITES.values()]


def costume_stats(costume, rarity):
    if costume == 1:
        return UNIFORM_STATS
    patience, stamina, rest = COSTUME_STATS[rarity]
    return patience + 5 * (costume % 4), stamina + costume % 2, rest


def write_costumes():
    pieces, in_boxes = [], []
    for avatar, (name, lasts, top) in enumerate(COSTUME_SETS):
        sets = [(costume, rarity_of(costume, lasts)) for costume in range(1, top + 1)]
        write(("Costume", "CostumeB")[avatar], "ID Rarity Variation VariationGroup " + " ".join(COSTUME_SPRITES),
              [(costume, rarity, 1, costume, *costume_sprites(name, costume)) for costume, rarity in sets])
        pieces += [(avatar, part, costume, rarity, costume_stats(costume, rarity)[part - 1],
                    220000 + 1000 * avatar + 100 * part + costume) for part in (1, 2, 3) for costume, rarity in sets]
        in_boxes += ["_".join(str(costume) for costume, rarity in sets[: lasts[-1]] if rarity == grade)
                     for grade in (N, R, U)]
    write("CostumeData", "Index AvatarType CostumeType ID Rarity Stat MText", pieces)
    write("CostumeStat", "ID Rarity Hair Cloth Shoes",
          [(rarity, rarity, *stats) for rarity, stats in COSTUME_STATS.items()])
    write("CostumeProduct", "Index Type PayValue NGradeProb RGradeProb UGradeProb NGradeProbT RGradeProbT "
          "UGradeProbT RechargeTime NCostumeG RCostumeG UCostumeG NCostumeB RCostumeB UCostumeB",
          [(box, cost, *(bound / 100 for bound in accumulate(odds)), *odds, 60 if box == 1 else 0, *in_boxes)
           for box, (cost, *odds) in enumerate(COSTUME_BOXES, 1)])
    write("GoldCostumeBoxPrice", "Index PurchaseCount PriceValue PriceUnit",
          [(bought, *price(GOLD_BOX_PRICE, bought + 1)) for bought in range(50)])


def write_units():
    codes = ["K", "M", "B", "T"] + [first + second for first in "ABC" for second in ascii_uppercase]
    write("GoldUnit", "Index Code", [(code,) for code in codes])


def write_bundle():
    """A request gets the last name that contains it, so toy/1 must come after toy/10."""
    name, _, top = COSTUME_SETS[0]
    names = [f"toy/{toy}" for toy, _, _ in reversed(catalogue())]
    names += [sprite for costume in range(1, top + 1) for sprite in costume_sprites(name, costume)]
    names += [f"customers/{look}/{mood}" for look in range(4) for mood in ("normal", "smile")]
    (ASSETS / "pomi.toy").write_text("".join(f"{name}\n" for name in dict.fromkeys(names)))


if __name__ == "__main__":
    write_toys()
    write_levels()
    write_achievements()
    write_board_and_town()
    write_store()
    write_workshop()
    write_costumes()
    write_units()
    write_bundle()
