#!/usr/bin/env python3
"""Writes the event map's five stage tables (puzzle/stages/Event1StageDataTables.cpp).

Table 0 holds 30 stages, tables 1 to 4 hold 50 each. Every table is drawn from a fixed seed, so a
run writes the same file again; the counts each table must keep (colours, timed stages, score goals,
clear-block goals, star ranges) are listed in TABLES and checked before the file is written.

Beyond one table, the tables share content: SHARED_RECORDS records are the same record in two
tables, and SHARED_LAYOUTS layouts (those records' included) are played in more than one place,
with other limits or colours where the record differs.

  python3 tools/event_stage_tables.py                 write the tables
  python3 tools/event_stage_tables.py --play TOOL N   also play each table N times with the stage
                                                      check tool (release build) and print clear rates
  python3 tools/event_stage_tables.py --tune TOOL     play each table once and raise by a third the
                                                      limits of the stages no play cleared
"""

import json
import os
import random
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stage_design as design  # noqa: E402  (the shapes and cell patterns of the normal world)

ROOT = design.ROOT
OUT = os.path.join(ROOT, "puzzle", "stages", "Event1StageDataTables.cpp")
# Limits raised after plays: "table/stage" -> factor (written by --tune).
TUNING = os.path.join(ROOT, "data", "stages", "Event1StageTuning.json")
WALL = "ggggggggg"

# Per table: stages, colours {count: stages}, timed stages, score goals, clear-block goals,
# stages whose clear blocks come only from the layout, Star1 range, Star2 range.
TABLES = [
    dict(stages=30, colours={5: 26, 4: 2, 3: 2}, timed=3, score=3, clear=9, layout_clear=1,
         star1=(7000, 220000), star2=(10000, 337000)),
    dict(stages=50, colours={5: 45, 4: 5}, timed=5, score=9, clear=9, layout_clear=2,
         star1=(6500, 70000), star2=(10000, 100000)),
    dict(stages=50, colours={5: 47, 4: 3}, timed=6, score=8, clear=10, layout_clear=2,
         star1=(8000, 58000), star2=(15000, 89000)),
    dict(stages=50, colours={5: 46, 4: 4}, timed=2, score=6, clear=11, layout_clear=2,
         star1=(8000, 60000), star2=(17000, 84000)),
    dict(stages=50, colours={5: 44, 4: 5, 3: 1}, timed=5, score=5, clear=8, layout_clear=2,
         star1=(5700, 220000), star2=(10000, 337000)),
]
SHARED_RECORDS = 19
SHARED_LAYOUTS = 78
MOVES = (10, 69)
TIMES = (40, 150)
SCORE_GOALS = (4500, 55000)


def rows(*lines):
    text = "".join(lines)
    assert len(text) == 99, lines
    return text


# The records that open the tables or stand out in them, kept exactly: (table, stage, fields 0-15, layout).
FIXED = [
    (0, 1, ["5", "21", "0", "15000", "24000", "0"] + ["0"] * 10,
     rows(WALL, "g0000000g", "g0333330g", "g2121212g", "312121213", "000000000", "033303330", "00g000g00",
          "000000000", "g0000000g", WALL)),
    (0, 2, ["5", "0", "6000", "7000", "10000", "60"] + ["0"] * 10,
     rows(WALL, "gg00000gg", "300030003", "303333303", "300333003", "300000003", "000000000", "g0003000g",
          "gg03330gg", "ggg000ggg", WALL)),
    (0, 3, ["5", "32", "0", "25000", "45000", "0", "2", "1", "0", "0"] + ["0"] * 6,
     rows(WALL, "ggga00b00", "ggg000100", "gg0012h21", "g00111210", "g00111100", "026444620", "164444462",
          "644zzz446", "411111114", WALL)),
    (2, 46, ["4", "0", "48000", "58000", "70000", "150"] + ["0"] * 10,
     rows(WALL, "gg8⑤0③8gg", "5g70g07g5", "5g80008g5", "5g70g07g5", "5g80008g5", "5g78087g5", "508777805",
          "500ggg005", "5g87778g5", WALL)),
]
# Shared with another table: table 0 stage 1 is table 3 stage 1, table 0 stage 2 is table 4 stage 1.
FIXED_SHARES = [((0, 1), (3, 1)), ((0, 2), (4, 1))]
# Table 3 stage 13 lets its eat block sit in the bottom wall row.
EATER_FLOOR = (3, 13)

PLATES = "124578ef"
SHAPES = ["full", "frame", "narrow", "diamond", "octagon", "hourglass", "cross", "pillars", "donut", "twin", "vase",
          "steps", "cup", "tall", "wide"]
PLATE_MASKS = ["center3", "center5", "ring5", "ring7", "band", "bands", "bottom", "bottom3", "middle", "columns",
               "checker", "corners", "cross", "xshape", "dots", "pairs", "lower", "vee", "heart", "plus", "stripes",
               "rows3", "inner", "mid3", "lowband", "six"]
OBSTACLE_MASKS = ["top", "sides", "corners", "dots", "pairs", "four", "two", "one", "bands", "topband", "band",
                  "columns", "edge", "six"]
# Obstacles drawn over the field (hinders, locks, hard hinders, axis locks, boxes, eaters, releases).
OBSTACLES = ["3", "3", "6", "6", "d", "x", "y", "h", "z", "%", "&"]
BOMBS = ["!", "#", "$"]
CLEAR_CELLS = "abc"
MAX_WORK = 36


def plain_cells(layout):
    return sum(1 for c in layout if c in "0")


def make_layout(rng, timed, clear_cells=0, eater_floor=False):
    """A field: a shape, one or two plate patterns and an obstacle, sometimes a mover or a black hole."""
    while True:
        shape = rng.choice(SHAPES)
        overlays = [(rng.choice(PLATES), rng.choice(PLATE_MASKS))]
        if rng.random() < 0.35:
            overlays.append((rng.choice(PLATES), rng.choice(PLATE_MASKS)))
        if rng.random() < 0.7:
            pool = OBSTACLES + ([] if timed else BOMBS)
            overlays.insert(0, (rng.choice(pool), rng.choice(OBSTACLE_MASKS)))
        cells = [list(design.layout(shape, overlays)[r * 9:(r + 1) * 9]) for r in range(11)]
        extra = rng.random()
        if extra < 0.15:
            # A row that slides: a full row of the field carries the line mover.
            full = [r for r in range(2, 9) if "g" not in cells[r]]
            if full:
                r = rng.choice(full)
                cells[r][rng.randrange(9)] = rng.choice("←→")
        elif extra < 0.27:
            # A turning square: its centre and the ring around it lie on the field.
            centres = [(r, x) for r in range(2, 9) for x in range(1, 8)
                       if all(cells[r + dr][x + dx] != "g" for dr in (-1, 0, 1) for dx in (-1, 0, 1))]
            if centres:
                r, x = rng.choice(centres)
                cells[r][x] = rng.choice("■□")
        elif extra < 0.33:
            ring = rng.choice("▲△▼")
            if all(c != "g" for row in cells[1:10] for c in row) and ring != "▼":
                cells[5][4] = ring
        elif extra < 0.41:
            spots = [(r, x) for r in range(1, 4) for x in range(9) if cells[r][x] in "0"]
            for r, x in rng.sample(spots, min(len(spots), rng.choice((1, 2)))):
                cells[r][x] = rng.choice("③⑤")
        for _ in range(clear_cells):
            spots = [(1, x) for x in range(9) if cells[1][x] == "0" and any(cells[r][x] != "g" for r in range(2, 10))]
            if spots:
                r, x = rng.choice(spots)
                cells[r][x] = rng.choice(CLEAR_CELLS)
        if eater_floor:
            cells[10][4] = "z"
            cells[9][4] = "0" if cells[9][4] == "g" else cells[9][4]
        text = "".join("".join(row) for row in cells)
        has_plate = any(c in PLATES for c in text)
        # Fields whose goals would need more moves than a stage allows are drawn again.
        light = work(text, 0) <= MAX_WORK
        if light and plain_cells(text) >= 24 and has_plate and (not clear_cells or any(c in CLEAR_CELLS for c in text)):
            return text


def slot_kinds(rng, spec, fixed_kinds):
    """Per stage of a table: (colours, timed, score goal, clear goal, layout-only clear blocks)."""
    n = spec["stages"]
    kinds = [None] * n
    for stage, kind in fixed_kinds.items():
        kinds[stage - 1] = kind
    free = [i for i in range(n) if kinds[i] is None]
    rng.shuffle(free)

    def take(count):
        out = free[:count]
        del free[:count]
        return out

    used = lambda j: sum(1 for k in kinds if k and k[j])  # noqa: E731
    timed = take(spec["timed"] - used(1))
    score_left = spec["score"] - used(2)
    # Timed stages get half of the score goals; the others need plates to clear.
    flags = {i: [False, False, False, False] for i in free + timed}
    for i in timed:
        flags[i][0] = True
    score_timed = [i for i in timed][:score_left // 2]
    for i in score_timed:
        flags[i][1] = True
    rest = [i for i in free if not flags[i][0]]
    for i in rest[:score_left - len(score_timed)]:
        flags[i][1] = True
    rest = rest[score_left - len(score_timed):]
    clear_left = spec["clear"] - used(3)
    for i in rest[:clear_left]:
        flags[i][2] = True
    rest = rest[clear_left:]
    for i in rest[:spec["layout_clear"] - used(4)]:
        flags[i][3] = True
    colours = []
    for c, count in spec["colours"].items():
        colours += [c] * (count - sum(1 for k in kinds if k and k[0] == c))
    rng.shuffle(colours)
    for i, c in zip(sorted(flags), colours):
        f = flags[i]
        kinds[i] = (c, f[0], f[1], f[2], f[3])
    return kinds


def round100(v):
    return int(round(v / 100.0)) * 100


def work(layout, clear_goals):
    """Moves a player needs for a field's goals: plates by their lives, plates under an obstacle
    (which must be broken first) more, each clear block to bring down several."""
    weights = {"1": 0.5, "2": 1.0, "4": 1.0, "7": 1.0, "e": 1.2, "5": 1.5, "8": 1.5, "f": 1.8}
    cells = sum(weights.get(c, 0) for c in layout)
    clears = clear_goals + sum(1 for c in layout if c in CLEAR_CELLS)
    return 8 + cells + 5 * clears


def make_record(rng, kind, layout):
    colours, timed, score, clear, layout_clear = kind
    exist = a = b = c = 0
    if clear:
        a = rng.choice((1, 1, 2))
        b = rng.choice((0, 0, 1))
        c = rng.choice((0, 0, 1)) if b else 0
        exist = rng.randint(1, 4)
    elif layout_clear:
        exist = rng.randint(1, 2)
    # A margin over the work for the runs a board does not offer at once.
    need = work(layout, a + b + c) * rng.uniform(1.3, 1.6)
    if timed:
        time = min(max(5 * round(need * 1.6 / 5), 45), 140)
        moves = 0
        star1 = round100(time * rng.uniform(260, 420) * (1.15 if colours < 5 else 1))
    else:
        time = 0
        moves = min(max(round(need), 12), 66)
        star1 = round100(moves * rng.uniform(650, 1100) * (1.2 if colours < 5 else 1))
    star2 = round100(star1 * rng.uniform(1.35, 1.7))
    goal = round100(star1 * rng.uniform(0.55, 0.85)) if score else 0
    return [str(v) for v in (colours, moves, goal, star1, star2, time, exist, a, b, c)] + ["0"] * 6 + [layout]


def kind_of(record):
    f = [int(v) for v in record[:16]]
    return (f[0], f[5] > 0, f[2] > 0, f[7] + f[8] + f[9] > 0, f[6] > 0 and f[7] + f[8] + f[9] == 0)


def fit_ranges(rng, table, spec, locked):
    """Moves the stars of a table into its ranges, its lowest and highest stages on the ends."""
    for field, (low, high) in ((3, spec["star1"]), (4, spec["star2"])):
        free = [i for i in range(len(table)) if i not in locked]
        for i in free:
            table[i][field] = str(min(max(int(table[i][field]), low), high))
        values = [int(r[field]) for r in table]
        if low not in values:
            i = min(free, key=lambda k: int(table[k][field]))
            table[i][field] = str(low)
            if field == 4 and int(table[i][3]) >= low:
                # The lowest Star2 keeps a Star1 under it.
                table[i][3] = str(max(spec["star1"][0], low - 3000))
        if high not in values:
            i = max(free, key=lambda k: int(table[k][field]))
            table[i][field] = str(high)
    for i in range(len(table)):
        if i in locked:
            continue
        r = table[i]
        s1, s2 = int(r[3]), int(r[4])
        lo2, hi2 = spec["star2"]
        if s2 <= s1:
            s2 = min(hi2, max(s1 + 1000, lo2))
            if s2 <= s1:
                s1 = s2 - 1000
        r[3], r[4] = str(s1), str(s2)
        if int(r[2]) > s1:
            r[2] = str(round100(s1 * 0.7))


def build():
    rng = random.Random(20261226)
    fixed_kinds = {t: {} for t in range(5)}
    fixed_records = {}
    for t, stage, fields, layout in FIXED:
        fixed_records[(t, stage)] = fields + [layout]
    for (src, dst) in FIXED_SHARES:
        fixed_records[dst] = list(fixed_records[src])
    for (t, stage), record in fixed_records.items():
        fixed_kinds[t][stage] = kind_of(record)
    kinds = [slot_kinds(rng, TABLES[t], fixed_kinds[t]) for t in range(5)]

    # The records shared by two tables: pairs of stages of the same kind in different tables.
    locked = set(fixed_records)
    shares = [tuple(p) for p in FIXED_SHARES]
    taken = set(locked) | {EATER_FLOOR}
    slots = [(t, s) for t in range(5) for s in range(1, TABLES[t]["stages"] + 1)]
    rng.shuffle(slots)
    for a in slots:
        if len(shares) >= SHARED_RECORDS:
            break
        if a in taken or kinds[a[0]][a[1] - 1][4]:
            continue
        for b in slots:
            if b[0] != a[0] and b not in taken and kinds[b[0]][b[1] - 1] == kinds[a[0]][a[1] - 1]:
                shares.append((a, b))
                taken |= {a, b}
                break
    assert len(shares) == SHARED_RECORDS, len(shares)

    # Layouts played twice with another record: pairs of the remaining stages.
    rest = [s for s in slots if s not in taken and not kinds[s[0]][s[1] - 1][4]]
    layout_pairs = []
    while len(layout_pairs) < SHARED_LAYOUTS - SHARED_RECORDS:
        a, b = rest.pop(), rest.pop()
        layout_pairs.append((a, b))

    tables = [[None] * TABLES[t]["stages"] for t in range(5)]
    for (t, s), record in fixed_records.items():
        tables[t][s - 1] = list(record)
    seen_layouts = {r[16] for r in fixed_records.values()}

    def fresh_layout(timed, clear_cells=0, eater_floor=False):
        while True:
            layout = make_layout(rng, timed, clear_cells, eater_floor)
            if layout not in seen_layouts:
                seen_layouts.add(layout)
                return layout

    for a, b in shares[len(FIXED_SHARES):]:
        kind = kinds[a[0]][a[1] - 1]
        record = make_record(rng, kind, fresh_layout(kind[1]))
        tables[a[0]][a[1] - 1] = record
        tables[b[0]][b[1] - 1] = list(record)
    for a, b in layout_pairs:
        ka, kb = kinds[a[0]][a[1] - 1], kinds[b[0]][b[1] - 1]
        layout = fresh_layout(ka[1] or kb[1], eater_floor=EATER_FLOOR in (a, b))
        ra, rb = make_record(rng, ka, layout), make_record(rng, kb, layout)
        if ra[:16] == rb[:16]:
            rb[1] = str(int(rb[1]) + 3) if int(rb[1]) else rb[1]
            rb[5] = str(int(rb[5]) + 10) if int(rb[5]) else rb[5]
        tables[a[0]][a[1] - 1], tables[b[0]][b[1] - 1] = ra, rb
    for t in range(5):
        for s in range(TABLES[t]["stages"]):
            if tables[t][s] is None:
                kind = kinds[t][s]
                tables[t][s] = make_record(rng, kind, fresh_layout(kind[1], 1 + (s % 2) if kind[4] else 0,
                                                                  eater_floor=(t, s + 1) == EATER_FLOOR))

    # Limits and goals on the ends of their ranges, on stages that are no copy of another.
    shared = {x for p in shares for x in p} | locked
    free = [(t, s + 1) for t in range(5) for s in range(TABLES[t]["stages"]) if (t, s + 1) not in shared]
    # The limits' ends go to the lightest and the heaviest stages.
    movers = sorted((x for x in free if int(tables[x[0]][x[1] - 1][1]) > 0), key=lambda x: int(tables[x[0]][x[1] - 1][1]))
    movers = [movers[0], movers[-1]]
    timers = sorted((x for x in free if int(tables[x[0]][x[1] - 1][5]) > 0), key=lambda x: int(tables[x[0]][x[1] - 1][5]))
    # The stars follow the new limit.
    for (t, s), field, value in ((movers[0], 1, MOVES[0]), (movers[1], 1, MOVES[1]), (timers[0], 5, TIMES[0])):
        r = tables[t][s - 1]
        ratio = value / int(r[field])
        r[field] = str(value)
        for j in (2, 3, 4):
            r[j] = str(round100(int(r[j]) * ratio))
    # The hardest stage of tables 0 and 4: a copy in both, on their highest stars.
    hard = next(p for p in shares[len(FIXED_SHARES):] if {p[0][0], p[1][0]} == {0, 4}) if any(
        {p[0][0], p[1][0]} == {0, 4} for p in shares[len(FIXED_SHARES):]) else None
    assert hard is not None, "no record shared by tables 0 and 4"
    for t, s in hard:
        r = tables[t][s - 1]
        r[3], r[4] = "220000", "337000"
        if int(r[2]):
            r[2] = "50000"
    locks = {t: set() for t in range(5)}
    for t, s in shared:
        locks[t].add(s - 1)
    # The score goals' ends: the lowest in table 4, the highest in table 1.
    low = next(x for x in free if x[0] == 4 and int(tables[4][x[1] - 1][2]) > 0)
    tables[4][low[1] - 1][2:5] = ["4500", "5700", "10500"]
    locks[4].add(low[1] - 1)
    high = next(x for x in free if x[0] == 1 and int(tables[1][x[1] - 1][2]) > 0)
    tables[1][high[1] - 1][2:5] = ["55000", "70000", "100000"]
    locks[1].add(high[1] - 1)
    for t in range(5):
        fit_ranges(rng, tables[t], TABLES[t], locks[t])
    # Copies follow the stars their first table gave them.
    for a, b in shares[len(FIXED_SHARES):]:
        ra, rb = tables[a[0]][a[1] - 1], tables[b[0]][b[1] - 1]
        lo1 = max(TABLES[a[0]]["star1"][0], TABLES[b[0]]["star1"][0])
        hi1 = min(TABLES[a[0]]["star1"][1], TABLES[b[0]]["star1"][1])
        lo2 = max(TABLES[a[0]]["star2"][0], TABLES[b[0]]["star2"][0])
        hi2 = min(TABLES[a[0]]["star2"][1], TABLES[b[0]]["star2"][1])
        s1 = min(max(int(ra[3]), lo1), hi1)
        s2 = min(max(int(ra[4]), lo2), hi2)
        if s2 <= s1:
            s2 = min(hi2, s1 + 2000)
            s1 = min(s1, s2 - 1000)
        ra[3] = rb[3] = str(s1)
        ra[4] = rb[4] = str(s2)
        if int(ra[2]) > s1:
            ra[2] = rb[2] = str(round100(s1 * 0.7))
    for t in range(5):
        fit_ranges(rng, tables[t], TABLES[t], locks[t] | {i for i in range(len(tables[t]))
                                                          if (t, i + 1) in shared})
    raise_limits(tables, shares, locked, {movers[0], timers[0]})
    return tables


def load_tuning():
    if not os.path.exists(TUNING):
        return {}
    with open(TUNING, encoding="utf-8") as f:
        return json.load(f).get("raised", {})


def raise_limits(tables, shares, locked, ends):
    """The tuned stages get their raised limits, their copy in another table the same."""
    partner = {}
    for a, b in shares:
        partner[a], partner[b] = b, a
    for key, factor in sorted(load_tuning().items()):
        t, s = (int(v) for v in key.split("/"))
        if (t, s) in locked or (t, s) in ends:
            continue
        r = tables[t][s - 1]
        if int(r[1]):
            r[1] = str(min(MOVES[1], round(int(r[1]) * factor)))
        else:
            r[5] = str(min(TIMES[1], 5 * round(int(r[5]) * factor / 5)))
        if (t, s) in partner:
            pt, ps = partner[(t, s)]
            tables[pt][ps - 1] = list(r)


def check(tables):
    problems = []
    everything = [r for t in tables for r in t]
    for t, table in enumerate(tables):
        spec = TABLES[t]
        fields = [[int(v) for v in r[:16]] for r in table]
        if len(table) != spec["stages"]:
            problems.append(f"table {t}: {len(table)} stages")
        for c, count in spec["colours"].items():
            if sum(1 for f in fields if f[0] == c) != count:
                problems.append(f"table {t}: colour {c} count")
        if sum(1 for f in fields if f[0] not in spec["colours"]):
            problems.append(f"table {t}: colour outside")
        for name, test in (("timed", lambda f: f[5] > 0), ("score", lambda f: f[2] > 0),
                           ("clear", lambda f: f[7] + f[8] + f[9] > 0)):
            got = sum(1 for f in fields if test(f))
            if got != spec[name]:
                problems.append(f"table {t}: {name} {got} != {spec[name]}")
        for name, j in (("star1", 3), ("star2", 4)):
            values = [f[j] for f in fields]
            if (min(values), max(values)) != spec[name]:
                problems.append(f"table {t}: {name} range {min(values)}..{max(values)} != {spec[name]}")
        for s, (f, r) in enumerate(zip(fields, table), 1):
            where = f"table {t} stage {s}"
            if (f[1] > 0) == (f[5] > 0):
                problems.append(f"{where}: moves and time")
            if f[1] and not MOVES[0] <= f[1] <= MOVES[1]:
                problems.append(f"{where}: moves {f[1]}")
            if f[5] and not TIMES[0] <= f[5] <= TIMES[1]:
                problems.append(f"{where}: time {f[5]}")
            if any(f[10:16]):
                problems.append(f"{where}: colour goals")
            if not f[2] <= f[3] < f[4]:
                problems.append(f"{where}: stars {f[2:5]}")
            if f[2] and not SCORE_GOALS[0] <= f[2] <= SCORE_GOALS[1]:
                problems.append(f"{where}: score goal {f[2]}")
            if f[7] > 2 or f[8] > 1 or f[9] > 1 or (f[7] + f[8] + f[9] and not 1 <= f[6] <= 4) or f[6] > 4:
                problems.append(f"{where}: clear blocks {f[6:10]}")
            layout = r[16]
            bottom = "ggggzgggg" if (t, s) == EATER_FLOOR else WALL
            if len(layout) != 99 or layout[:9] != WALL or layout[90:] != bottom:
                problems.append(f"{where}: layout rows")
    for what, expected, got in (
            ("clear-block stages", 56, sum(1 for r in everything if int(r[6]) > 0)),
            ("layout-only clear stages", 9, sum(1 for r in everything if int(r[6]) > 0 and
                                                 not int(r[7]) + int(r[8]) + int(r[9]))),
            ("five-colour stages", 208, sum(1 for r in everything if r[0] == "5"))):
        if expected != got:
            problems.append(f"{what}: {got} != {expected}")
    records = {}
    for t, table in enumerate(tables):
        for r in table:
            records.setdefault(tuple(r), set()).add(t)
    copies = [k for k, v in records.items() if len(v) > 1]
    if len(copies) != SHARED_RECORDS or any(len(records[k]) != 2 for k in copies):
        problems.append(f"shared records: {len(copies)}")
    if sum(1 for t in tables for r in t) - len(records) != SHARED_RECORDS:
        problems.append("a record appears twice in one table")
    layouts = {}
    for r in everything:
        layouts[r[16]] = layouts.get(r[16], 0) + 1
    shared_layouts = sum(1 for v in layouts.values() if v > 1)
    if shared_layouts != SHARED_LAYOUTS:
        problems.append(f"shared layouts: {shared_layouts}")
    for t, s, fields, layout in FIXED:
        if tables[t][s - 1] != fields + [layout]:
            problems.append(f"table {t} stage {s} is not the quoted record")
    return problems


def cpp_text(value):
    return '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write(tables):
    out = ["// The event map's five stage tables, written by tools/event_stage_tables.py (run it again to change",
           "// them; the script checks each table's counts first). 17 texts per stage: fields 0 to 15, then the",
           "// layout of 11 rows of 9 cells from the top.",
           "",
           '#include "puzzle/stages/Event1StageData.h"',
           ""]
    for t, table in enumerate(tables):
        out.append(f"const std::vector<std::string> Event1StageData::data{t} = {{")
        for s, r in enumerate(table, 1):
            out.append(f"    // stage {s}")
            out.append("    " + ", ".join(cpp_text(v) for v in r[:16]) + ",")
            out.append("    " + cpp_text(r[16]) + ",")
        out.append("};")
        out.append("")
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def play(tables, tool, seeds):
    """Plays every table; the stages no play cleared."""
    never = []
    for t, table in enumerate(tables):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            json.dump({"stageCount": len(table), "stage": [v for r in table for v in r],
                       "difficultStageCount": 1, "difficultStage": tables[0][0]}, f, ensure_ascii=False)
            path = f.name
        try:
            result = subprocess.run([tool, "--stages", path, "--seeds", str(seeds), "--jobs", "3"],
                                    capture_output=True, text=True, check=False)
            print(f"table {t}:")
            print(result.stdout[-4000:])
            if result.returncode:
                print(result.stderr[-2000:])
            for stage, cleared in re.findall(r"^\| normal \| (\d+) \| (\d+)/", result.stdout, re.M):
                if cleared == "0":
                    never.append((t, int(stage)))
        finally:
            os.unlink(path)
    return never


def tune(tables, tool):
    raised = load_tuning()
    for t, s in play(tables, tool, 1):
        key = f"{t}/{s}"
        raised[key] = round(raised.get(key, 1.0) * 1.33, 3)
    with open(TUNING, "w", encoding="utf-8") as f:
        json.dump({"raised": dict(sorted(raised.items()))}, f, indent=1)
        f.write("\n")


def main():
    tables = build()
    problems = check(tables)
    if problems:
        print("\n".join(problems))
        return 1
    write(tables)
    print(f"wrote {OUT}")
    if len(sys.argv) >= 4 and sys.argv[1] == "--play":
        play(tables, sys.argv[2], int(sys.argv[3]))
    if len(sys.argv) >= 3 and sys.argv[1] == "--tune":
        tune(tables, sys.argv[2])
        return main_write()
    return 0


def main_write():
    tables = build()
    problems = check(tables)
    if problems:
        print("\n".join(problems))
        return 1
    write(tables)
    print(f"wrote {OUT} with the raised limits")
    return 0


if __name__ == "__main__":
    sys.exit(main())
