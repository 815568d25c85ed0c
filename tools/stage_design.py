#!/usr/bin/env python3
"""Writes the stage asset data/stages/StageDataExtra.json from the stage design below.

The design is a table: the first stages of each world (normal 1 to 80, difficult 1) are drawn cell
by cell; after them each chapter brings one new block kind, laid out over a fixed sequence of stage roles (its first
appearance, practice, a pairing with an earlier kind, a colour-goal stage, a rest stage, a new board
shape, a timed or score stage, a challenge). Board shapes and cell patterns are named drawings.
Move limits, timed stages' score goals and the star thresholds come from data/stages/StageTuning.json,
which the tuning pass writes from the automatic player's plays:

    tools/stage_design.py                     write the asset from the design and the tuning
    tools/stage_design.py --tune STAGE_CHECK [JOBS]
        plays the stages whose design changed since their tuning, whose limit stands at the cap,
        or which no seed of the check clears any more, with the automatic player (tools/stage-check),
        tunes them and writes both files
    tools/stage_design.py --tune-all STAGE_CHECK [JOBS]   the same for every stage
"""

import json
import math
import os
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSET = os.path.join(ROOT, "data", "stages", "StageDataExtra.json")
TUNING = os.path.join(ROOT, "data", "stages", "StageTuning.json")
W, H = 9, 11

# --------------------------------------------------------------------------------------------
# Board shapes: rows 1 to 9 ("." plays, "g" is wall); rows 0 and 10 are always wall.

SHAPES = {
    "full": ["........."] * 9,
    "frame": ["g.......g"] * 9,
    "narrow": ["gg.....gg"] * 9,
    "diamond": ["gggg.gggg", "ggg...ggg", "gg.....gg", "g.......g", ".........",
                "g.......g", "gg.....gg", "ggg...ggg", "gggg.gggg"],
    "octagon": ["gg.....gg", "g.......g", ".........", ".........", ".........",
                ".........", ".........", "g.......g", "gg.....gg"],
    "hourglass": [".........", "g.......g", "gg.....gg", "ggg...ggg", "ggg...ggg",
                  "ggg...ggg", "gg.....gg", "g.......g", "........."],
    "cross": ["gg.....gg", "gg.....gg", "gg.....gg", ".........", ".........",
              ".........", "gg.....gg", "gg.....gg", "gg.....gg"],
    "pillars": [".........", ".........", "..g...g..", "..g...g..", ".........",
                ".........", "..g...g..", "..g...g..", "........."],
    "donut": [".........", ".........", ".........", "...ggg...", "...ggg...",
              "...ggg...", ".........", ".........", "........."],
    "twin": ["....g....", "....g....", "....g....", ".........", ".........",
             ".........", "....g....", "....g....", "....g...."],
    "vase": ["gg.....gg", "ggg...ggg", "gg.....gg", "g.......g", ".........",
             ".........", ".........", "g.......g", "gg.....gg"],
    "steps": ["......ggg", "......ggg", ".......gg", ".......gg", "........g",
              "........g", ".........", ".........", "........."],
    "cup": ["g.......g", "g.......g", ".........", ".........", ".........",
            ".........", ".........", "g.......g", "gg.....gg"],
    "tall": ["g.......g", "g.......g", "g.......g", "g.......g", "g.......g",
             "g.......g", "g.......g", "g.......g", "g.......g"],
    "wide": ["ggggggggg", ".........", ".........", ".........", ".........",
             ".........", ".........", ".........", "ggggggggg"],
}

# --------------------------------------------------------------------------------------------
# Cell patterns over the 9 x 9 field (column x 0..8, field row r 0..8 = board row r + 1).

MASKS = {
    "center3": lambda x, r: 3 <= x <= 5 and 3 <= r <= 5,
    "center5": lambda x, r: 2 <= x <= 6 and 2 <= r <= 6,
    "ring5": lambda x, r: 2 <= x <= 6 and 2 <= r <= 6 and (x in (2, 6) or r in (2, 6)),
    "ring7": lambda x, r: 1 <= x <= 7 and 1 <= r <= 7 and (x in (1, 7) or r in (1, 7)),
    "band": lambda x, r: r == 4,
    "bands": lambda x, r: r in (2, 6),
    "bottom": lambda x, r: r >= 7,
    "bottom3": lambda x, r: r >= 6,
    "top": lambda x, r: r <= 1,
    "middle": lambda x, r: 3 <= r <= 5,
    "columns": lambda x, r: x in (2, 6) and 1 <= r <= 7,
    "sides": lambda x, r: x in (0, 8),
    "checker": lambda x, r: 1 <= x <= 7 and 2 <= r <= 6 and (x + r) % 2 == 0,
    "corners": lambda x, r: (x <= 1 or x >= 7) and (r <= 1 or r >= 7),
    "cross": lambda x, r: x == 4 or r == 4,
    "xshape": lambda x, r: x == r or x == 8 - r,
    "dots": lambda x, r: x in (1, 4, 7) and r in (1, 4, 7),
    "pairs": lambda x, r: r in (3, 5) and x % 2 == 0,
    "lower": lambda x, r: r >= 5,
    "upper": lambda x, r: r <= 3,
    "left": lambda x, r: x <= 2,
    "right": lambda x, r: x >= 6,
    "vee": lambda x, r: r >= 3 and abs(x - 4) == r - 3,
    "heart": lambda x, r: (r == 2 and x in (1, 2, 6, 7)) or (r == 3 and x in (0, 3, 5, 8)) or
                          (r == 4 and x in (0, 8)) or (r == 5 and x in (1, 7)) or
                          (r == 6 and x in (2, 6)) or (r == 7 and x in (3, 5)) or (r == 8 and x == 4),
    "plus": lambda x, r: (x == 4 and 2 <= r <= 6) or (r == 4 and 2 <= x <= 6),
    "stripes": lambda x, r: x % 2 == 1 and 3 <= r <= 7,
    "rows3": lambda x, r: r in (1, 4, 7),
    "inner": lambda x, r: 1 <= x <= 7 and 1 <= r <= 7,
    "edge": lambda x, r: x in (0, 8) or r in (0, 8),
    "mid3": lambda x, r: x in (3, 4, 5) and 1 <= r <= 7,
    "topband": lambda x, r: r == 2,
    "lowband": lambda x, r: r == 6,
    "four": lambda x, r: (x, r) in ((2, 2), (6, 2), (2, 6), (6, 6)),
    "two": lambda x, r: (x, r) in ((2, 4), (6, 4)),
    "one": lambda x, r: (x, r) == (4, 4),
    "six": lambda x, r: x in (1, 4, 7) and r in (3, 6),
}


# Sets: named drawings of several characters, painted in order in place of one overlay. Key doors:
# the plates the door's area holds, the door's anchor (its character gives the shape), the door
# cell in the area's top row and the key above it in the same column, which falls onto the door as
# the cells below it are released; the door stands left of the middle, clear of a score door's
# area anchored there. Movers: a column moving up beside one moving down (and one row's mover
# below the middle, clear of a pattern's middle cell), two rings turning opposite ways. Black holes
# two at once. The flower cycle's later steps beside seeds, and clovers of other leaf counts
# beside a chapter's own.
CELLS = lambda *cells: (lambda x, r: (x, r) in cells)
MASKS.update({
    "door_plates": CELLS((1, 5), (2, 5), (3, 5), (1, 6), (2, 6), (3, 6)),
    "door_anchor": CELLS((1, 4)), "door_cell": CELLS((2, 4)),
    "key_on_door": CELLS((2, 3)), "key_high": CELLS((2, 1)),
    "left_column": CELLS((2, 4)), "right_column": CELLS((6, 4)), "row_below": CELLS((4, 6)),
    "row_above": CELLS((4, 2)),
    # a square door of two: anchor, door cell beside it, plates under both, the key on the door
    "door2_anchor": CELLS((1, 4)), "door2_cell": CELLS((2, 4)), "door2_plates": CELLS((1, 5), (2, 5)),
    # a cross of three anchored left of its top cell: the door cell on top, plates in the rest
    "door3_anchor": CELLS((1, 3)), "door3_cell": CELLS((2, 3)),
    "door3_plates": CELLS((1, 4), (2, 4), (3, 4), (2, 5)),
    # a cross of four over the middle: the door cell in its top row, plates in its heart
    "door4_anchor": CELLS((2, 3)), "door4_cell": CELLS((4, 3)), "key4_high": CELLS((4, 1)),
    "door4_plates": lambda x, r: 3 <= x <= 5 and 4 <= r <= 6,
    # score doors of two right of the middle, their areas apart from each other and from a key
    # door of the left
    "score_doors_two": CELLS((5, 2), (5, 6)), "score_doors_three": CELLS((5, 1), (5, 4), (5, 7)),
    "boss_guard_middle": CELLS((4, 3), (3, 4)), "boss_guard_sides": CELLS((2, 3), (1, 4), (6, 3), (5, 4)),
})
SETS = {
    # one square door of three, its key resting on the door cell
    "door": [("1", "door_plates"), ("シ", "door_anchor"), ("扉", "door_cell"), ("鍵", "key_on_door")],
    # the same door, its key higher up the column
    "door_key_high": [("1", "door_plates"), ("シ", "door_anchor"), ("扉", "door_cell"), ("鍵", "key_high")],
    # columns 2 and 6 turning up and down
    "up_down": [("↑", "left_column"), ("↓", "right_column")],
    # two rings of one around cells 2 and 6 of the middle row, turning opposite ways
    "rings": [("■", "left_column"), ("□", "right_column")],
    # two black holes that plant hinders
    "two_holes": [("⑦", "one")],
    # two seeds with four sprouts around them; four seeds around a flower already grown
    "seeds_sprouts": [("種", "two"), ("芽", "four")],
    "garden": [("種", "four"), ("花", "row_below")],
    # clovers of two leaves with two of one leaf; of three leaves with two of four
    "clovers_one_two": [("二", "six"), ("一", "two")],
    "clovers_three_four": [("三", "four"), ("四", "two")],
    # seeds that grow beside their own colour only, and plain seeds above and below them
    "colour_garden": [("色", "two"), ("種", "row_above"), ("種", "row_below")],
    # key doors of the other shapes: a square of two with its key on the door; a cross of three
    # and a cross of four with the key higher up the door's column
    "door_square2": [("1", "door2_plates"), ("し", "door2_anchor"), ("扉", "door2_cell"), ("鍵", "key_on_door")],
    "door_cross3_high": [("1", "door3_plates"), ("ク", "door3_anchor"), ("扉", "door3_cell"), ("鍵", "key_high")],
    "door_cross4_high": [("1", "door4_plates"), ("く", "door4_anchor"), ("扉", "door4_cell"), ("鍵", "key4_high")],
    # rings around the middle: of three cells turning counter-clockwise or clockwise; of four (the
    # field's edge) clockwise or counter-clockwise
    "ring3_ccw": [("△", "one")], "ring3_cw": [("▲", "one")],
    "ring4_cw": [("▼", "one")], "ring4_ccw": [("▽", "one")],
    # black holes: four plain ones, two that plant five-move bombs, five plain ones with slow
    # blocks beside them
    "four_holes": [("④", "row_below")], "bomb_holes": [("⑧", "row_below")],
    "eater_holes": [("②", "row_above")], "five_holes_slow": [("⑤", "row_above"), ("k", "four")],
    # colour-enemy bosses, each with a hinder above it and one to its left: a boss's colour is its
    # own, and the cells dealt before it (above and to the left) could otherwise start a run with
    # it; one in the middle, two beside each other, the strongest two with slow blocks about them
    "boss_s": [("3", "boss_guard_middle"), ("s", "one")],
    "bosses_tu": [("3", "boss_guard_sides"), ("t", "left_column"), ("u", "right_column")],
    "bosses_vw": [("3", "boss_guard_sides"), ("v", "left_column"), ("w", "right_column"), ("k", "four")],
}


def sets_fit(shape, overlays, anchors_fit=True):
    """Whether every cell of the sets among the overlays, and (with anchors_fit) the single cell of
    an overlay that places one piece, is a playing cell of the shape."""
    def cells(mask):
        return [(x, r) for r in range(9) for x in range(W) if MASKS[mask](x, r)]
    anchors = [mask for _, mask in overlays if anchors_fit and mask not in SETS and len(cells(mask)) == 1]
    masks = [mask for _, set_mask in overlays for _, mask in SETS.get(set_mask, [])] + anchors
    return all(SHAPES[shape][r][x] == "." for mask in masks for x, r in cells(mask))


def layout(shape, overlays=()):
    """The 99 characters of a shape with (character, mask) overlays painted on its playing cells; a
    set paints its own characters, which no later overlay paints over (a door without its door
    cell would never open)."""
    rows = ["ggggggggg"] + [list(row.replace(".", "0")) for row in SHAPES[shape]] + ["ggggggggg"]
    kept = set()
    for overlay in overlays:
        in_set = overlay[1] in SETS
        for ch, mask in SETS.get(overlay[1], [overlay]):
            test = MASKS[mask]
            for r in range(9):
                for x in range(W):
                    if rows[r + 1][x] != "g" and test(x, r) and (x, r) not in kept:
                        rows[r + 1][x] = ch
        if in_set:
            kept |= {(x, r) for _, mask in SETS[overlay[1]] for r in range(9) for x in range(W) if MASKS[mask](x, r)}
    return "".join(row if isinstance(row, str) else "".join(row) for row in rows)


# --------------------------------------------------------------------------------------------
# Block kinds by what they ask of the player.

PLATES = set("124578ef岩([")
ENEMIES = set("inopqrstuvw")
GOAL_CELLS = PLATES | ENEMIES | set("りリ回堅鎖障一二三四種芽花色")
CLEARS = set("abc")


class Stage:
    def __init__(self, cells, colors=5, moves=20, time=0, goal="layout", colour_goals=(),
                 clear=(0, 0, 0, 0), rate=0.8, fixed=False, design=""):
        self.cells = cells
        self.colors = colors
        self.moves = moves      # the designed limit, before tuning
        self.time = time
        self.goal = goal        # "layout", "score" or "colour"
        self.colour_goals = list(colour_goals) + [0] * (6 - len(colour_goals))
        self.clear = clear      # most standing at once, then colours 0, 1 and 2 to bring down
        self.rate = rate        # the share of the automatic player's plays that should clear
        self.fixed = fixed      # a hand-tuned limit the tuning keeps
        self.design = design


def record(stage, tuned):
    moves = tuned.get("moves", stage.moves) if not stage.fixed else stage.moves
    time = stage.time
    if time:
        moves = 0
    goal = tuned.get("goal", stage_goal_default(stage))
    star1 = tuned.get("star1", max(goal + 1000, 3000))
    star2 = tuned.get("star2", star1 + 3000)
    star1 = max(star1, goal + 100)
    star2 = max(star2, star1 + 100)
    fields = [stage.colors, moves, goal, star1, star2, time, *stage.clear, *stage.colour_goals]
    return [str(v) for v in fields] + [stage.cells]


def stage_goal_default(stage):
    return 1000 if stage.goal == "score" else 0


# --------------------------------------------------------------------------------------------
# The normal world's first stages, drawn cell by cell.

def drawn(rows):
    text = "".join(rows)
    assert len(text) == 99, rows
    return text


NORMAL_DRAWN = [
    # 1-6: the guided swap lessons (their colours come from the tutorial records)
    Stage(drawn(["ggggggggg", "ggggggggg", "ggggggggg", "g0000000g", "gg000000g", "g000000gg", "gg000000g",
                 "g0000000g", "ggggggggg", "ggggggggg", "ggggggggg"]), 4, 10, goal="score", rate=1, fixed=True),
    Stage(drawn(["ggggggggg", "ggggggggg", "g0000000g", "g0011100g", "g0111110g", "g0111110g", "g0111110g",
                 "g0011100g", "g0000000g", "ggggggggg", "ggggggggg"]), 4, 15, rate=1, fixed=True),
    Stage(drawn(["ggggggggg", "ggggggggg", "gg00000gg", "g0000000g", "gg000000g", "000000000", "000000000",
                 "000000000", "000000000", "ggggggggg", "ggggggggg"]), 4, 15, goal="score", rate=1, fixed=True),
    Stage(drawn(["ggggggggg", "ggggggggg", "000000000", "000000000", "00000000g", "g00000000", "0000000gg",
                 "g0000000g", "g00000000", "ggggggggg", "ggggggggg"]), 5, 15, goal="score", rate=1, fixed=True),
    Stage(drawn(["ggggggggg", "gg0000ggg", "g0000000g", "000000000", "000000000", "000000000", "g0000000g",
                 "g0000000g", "g000000gg", "g00000ggg", "ggggggggg"]), 5, 15, goal="score", rate=1, fixed=True),
    Stage(drawn(["ggggggggg", "ggggggggg", "g0000000g", "g0000000g", "g0000000g", "g0000000g", "g0000000g",
                 "g0000000g", "g0000000g", "ggggggggg", "ggggggggg"]), 5, 15, goal="score", rate=1, fixed=True),
    # 7: clear blocks brought down
    Stage(drawn(["ggggggggg", "g00a0000g", "g0000000g", "g0000000g", "g0000000g", "g0000000g", "g0000000g",
                 "g0000000g", "g0000000g", "g0000000g", "ggggggggg"]), 5, 30, clear=(1, 1, 0, 0), rate=1, fixed=True),
    # 8: the hammer lesson on an open field
    Stage(layout("full"), 5, 20, goal="score", rate=1),
    # 9: double plates around single ones
    Stage(drawn(["ggggggggg", "000000000", "000000000", "012222210", "012000210", "012000210", "012000210",
                 "012222210", "000000000", "000000000", "ggggggggg"]), 5, 20, rate=0.9),
    # 10: hinder blocks (the lesson swaps beside them)
    Stage(drawn(["ggggggggg", "ggggggggg", "000000000", "g00000000", "000000000", "000000000", "003333000",
                 "00333330g", "000000000", "000000000", "ggggggggg"]), 5, 20, goal="score", rate=1),
    Stage(layout("diamond"), 5, 20, goal="score", rate=1),
    # 12: colour goals
    Stage(layout("full"), 5, 20, goal="colour", colour_goals=(10, 10), rate=1),
    # 13: hard hinders
    Stage(layout("full", [("d", "pairs")]), 5, 22, goal="score", rate=0.9),
    # 14: hinders over plates
    Stage(drawn(["ggggggggg", "000000000", "000000000", "000444000", "004444400", "000444000", "000000000",
                 "111111111", "000000000", "000000000", "ggggggggg"]), 5, 22, rate=0.8),
    # 15: the first timed stage
    Stage(layout("full"), 5, 0, time=60, goal="score", rate=1),
    # 16: a checkerboard of hinders
    Stage(layout("full", [("3", "checker")]), 5, 22, goal="score", rate=0.9),
    # 17: clear blocks of two colours
    Stage(drawn(["ggggggggg", "g0a000b0g", "000000000", "000000000", "000000000", "000000000", "000000000",
                 "000000000", "000000000", "000000000", "ggggggggg"]), 5, 25, clear=(2, 1, 1, 0), rate=0.8),
    Stage(layout("pillars"), 5, 22, goal="score", rate=1),
    # 19: a ring of hinders over plates
    Stage(layout("full", [("1", "ring7"), ("4", "ring5")]), 5, 25, rate=0.8),
    # 20: rainbow boxes beside a hinder row
    Stage(drawn(["ggggggggg", "000000000", "000000000", "000000000", "3330h0333", "000000000", "000000000",
                 "000h0h000", "000000000", "000000000", "ggggggggg"]), 5, 25, goal="score", rate=0.9),
    Stage(layout("cross"), 5, 22, goal="colour", colour_goals=(0, 0, 12, 12), rate=0.9),
    # 22: ribbons
    Stage(drawn(["ggggggggg", "000000000", "000000000", "0りりりりりりり0", "000000000", "000000000", "000000000",
                 "0リ00リ00リ0", "000000000", "000000000", "ggggggggg"]), 5, 25, rate=0.8),
    # 23: hard hinders over plates
    Stage(layout("full", [("e", "topband"), ("2", "lowband")]), 5, 28, rate=0.8),
    # 24: stones
    Stage(drawn(["ggggggggg", "000000000", "000000000", "000000000", "石0石0石0石0石", "000000000", "000000000",
                 "000000000", "000000000", "000000000", "ggggggggg"]), 5, 25, goal="score", rate=0.9),
    # 25: the first world's last stage: a little of everything so far
    Stage(drawn(["ggggggggg", "000000000", "333000333", "111111111", "141414141", "111111111", "d0000000d",
                 "000000000", "222222222", "000000000", "ggggggggg"]), 5, 30, rate=0.7),
]

# Stage 37's lesson: lock blocks; the lesson's colours leave row 7 to hinders without colour.
STAGE_37 = Stage(drawn(["ggggggggg", "000006600", "000000000", "060000060", "000000000", "006000600",
                        "000000000", "333333333", "001000100", "011101110", "ggggggggg"]), 5, 25, rate=0.9)

# The chapters of double plates (26 to 36), locks (38 to 47), lock plates (48 to 58), five-move
# bombs (59 to 69) and hinders over double plates (70 to 80), drawn cell by cell.
W_ = "ggggggggg"
NORMAL_DRAWN_LATER = {
    26: Stage(drawn([W_, "000000000", "000000000", "000000000", "000222000", "000222000", "000222000",
                     "000000000", "000000000", "000000000", W_]), 4, 20, rate=1),
    27: Stage(drawn([W_, "gg00000gg", "g0000000g", "022000220", "022000220", "000000000", "022000220",
                     "022000220", "g0000000g", "gg00000gg", W_]), 5, 22, rate=0.85),
    28: Stage(drawn([W_, "gggg0gggg", "ggg010ggg", "gg01210gg", "g0122210g", "012222210", "g0122210g",
                     "gg01210gg", "ggg010ggg", "gggg0gggg", W_]), 5, 22, rate=0.85),
    29: Stage(drawn([W_, "000000000", "000000000", "000000000", "000000000", "000000000", "000000000",
                     "000000000", "000000000", "222222222", W_]), 5, 22, goal="colour", colour_goals=(15, 0, 15),
              rate=0.85),
    30: Stage(drawn([W_, "g0000000g", "g0000000g", "g0111110g", "g0100010g", "g0100010g", "g0111110g",
                     "g0000000g", "g0000000g", "g0000000g", W_]), 4, 20, rate=1),
    31: Stage(drawn([W_, "000000000", "g0000000g", "gg00000gg", "ggg222ggg", "ggg222ggg", "ggg222ggg",
                     "gg00000gg", "g0000000g", "000000000", W_]), 5, 22, rate=0.85),
    32: Stage(drawn([W_, "000000000", "000000000", "004444400", "004222400", "004222400", "004444400",
                     "000000000", "000000000", "000000000", W_]), 5, 24, rate=0.8),
    33: Stage(drawn([W_, "000000000", "000000000", "000000000", "000ggg000", "000ggg000", "000ggg000",
                     "000000000", "000000000", "000000000", W_]), 5, 0, time=60, goal="score", rate=0.85),
    34: Stage(drawn([W_, "gg00000gg", "ggg000ggg", "gg00000gg", "g0000000g", "022222220", "022222220",
                     "022222220", "g0000000g", "gg00000gg", W_]), 5, 24, rate=0.8),
    35: Stage(drawn([W_, "0000g0000", "0000g0000", "0220g0220", "022000220", "000000000", "022000220",
                     "0220g0220", "0000g0000", "0000g0000", W_]), 5, 24, rate=0.9),
    36: Stage(drawn([W_, "000000000", "1石11111石1", "122222221", "124444421", "122222221", "1石11111石1",
                     "000000000", "000000000", "000000000", W_]), 5, 28, rate=0.7),
    38: Stage(drawn([W_, "000000000", "000000000", "000000000", "111111111", "160606061", "111111111",
                     "000000000", "000000000", "000000000", W_]), 4, 20, rate=1),
    39: Stage(drawn([W_, "000000000", "000000000", "006666600", "006222600", "006222600", "006666600",
                     "000000000", "000000000", "000000000", W_]), 5, 22, rate=0.85),
    40: Stage(drawn([W_, "000000000", "000000000", "060606060", "606060606", "060606060", "000000000",
                     "000000000", "000000000", "000000000", W_]), 5, 22, goal="colour", colour_goals=(0, 14, 0, 14),
              rate=0.85),
    41: Stage(drawn([W_, "g0000000g", "g0000000g", "g0000000g", "g0000000g", "g0000000g", "g0000000g",
                     "g0000000g", "g0000000g", "g0000000g", W_]), 4, 20, goal="score", rate=1),
    42: Stage(drawn([W_, "000000000", "000000000", "00g060g00", "00g161g00", "000000000", "00g161g00",
                     "00g060g00", "000000000", "000000000", W_]), 5, 22, rate=0.85),
    43: Stage(drawn([W_, "000000000", "000000000", "6石06石06石6", "111111111", "111111111", "6石06石06石6",
                     "000000000", "000000000", "000000000", W_]), 5, 24, rate=0.8),
    44: Stage(drawn([W_, "gg00000gg", "g0000000g", "006000600", "000606000", "000060000", "000606000",
                     "006000600", "g0000000g", "gg00000gg", W_]), 5, 22, goal="score", rate=0.85),
    45: Stage(drawn([W_, "000000000", "000000000", "666666666", "122222221", "122222221", "666666666",
                     "000000000", "000000000", "000000000", W_]), 5, 26, rate=0.7),
    46: Stage(drawn([W_, "000000000", "000000000", "000000000", "001111100", "001111100", "001111100",
                     "000000000", "000000000", "000000000", W_]), 5, 20, rate=0.95),
    47: Stage(drawn([W_, "000000000", "330000033", "161616161", "424242424", "161616161", "d0000000d",
                     "000000000", "000000000", "000000000", W_]), 5, 28, rate=0.7),
    # lock plates
    48: Stage(drawn([W_, "000000000", "000000000", "000000000", "000707000", "000070000", "000707000",
                     "000000000", "000000000", "000000000", W_]), 4, 20, rate=1),
    49: Stage(drawn([W_, "gg00000gg", "g0000000g", "007000700", "000000000", "070070070", "000000000",
                     "007000700", "g0000000g", "gg00000gg", W_]), 5, 22, rate=0.85),
    50: Stage(drawn([W_, "000000000", "000000000", "067777760", "070000070", "070000070", "067777760",
                     "000000000", "000000000", "000000000", W_]), 5, 24, rate=0.85),
    51: Stage(drawn([W_, "000000000", "000000000", "000000000", "070707070", "000000000", "070707070",
                     "000000000", "000000000", "000000000", W_]), 5, 22, goal="colour", colour_goals=(12, 12, 0, 12),
              rate=0.85),
    52: Stage(drawn([W_, "000000000", "000000000", "011000110", "011000110", "000000000", "011000110",
                     "011000110", "000000000", "000000000", W_]), 4, 20, rate=1),
    53: Stage(drawn([W_, "ggg000ggg", "gg00000gg", "g0070700g", "000707000", "007000700", "000707000",
                     "g0070700g", "gg00000gg", "ggg000ggg", W_]), 5, 24, rate=0.85),
    54: Stage(drawn([W_, "000000000", "000000000", "002222200", "027777720", "027777720", "002222200",
                     "000000000", "000000000", "000000000", W_]), 5, 26, rate=0.8),
    55: Stage(drawn([W_, "000000000", "000000000", "000000000", "007000700", "000000000", "007000700",
                     "000000000", "000000000", "000000000", W_]), 5, 0, time=60, goal="score", rate=0.85),
    56: Stage(drawn([W_, "000000000", "000000000", "777777777", "700000007", "700000007", "777777777",
                     "000000000", "000000000", "000000000", W_]), 5, 28, rate=0.7),
    57: Stage(drawn([W_, "g0000000g", "g0000000g", "g0000000g", "g0011100g", "g0011100g", "g0000000g",
                     "g0000000g", "g0000000g", "g0000000g", W_]), 5, 20, rate=0.95),
    58: Stage(drawn([W_, "000000000", "石0000000石", "077767770", "024444420", "077767770", "d0000000d",
                     "000000000", "000000000", "000000000", W_]), 5, 30, rate=0.7),
    # five-move bombs
    59: Stage(drawn([W_, "000000000", "000000000", "000000000", "111111111", "111#11111", "111111111",
                     "000000000", "000000000", "000000000", W_]), 4, 20, rate=1),
    60: Stage(drawn([W_, "gg00000gg", "g0000000g", "001111100", "01#111#10", "011111110", "001111100",
                     "000000000", "g0000000g", "gg00000gg", W_]), 5, 22, rate=0.85),
    61: Stage(drawn([W_, "000000000", "000000000", "060000060", "007#0#700", "000777000", "060000060",
                     "000000000", "000000000", "000000000", W_]), 5, 24, rate=0.85),
    62: Stage(drawn([W_, "000000000", "000000000", "00#000#00", "000000000", "000000000", "00#000#00",
                     "000000000", "000000000", "000000000", W_]), 5, 22, goal="colour", colour_goals=(0, 14, 0, 0, 14),
              rate=0.85),
    63: Stage(drawn([W_, "000000000", "000000000", "000000000", "022222220", "000000000", "000000000",
                     "000000000", "000000000", "000000000", W_]), 4, 20, rate=1),
    64: Stage(drawn([W_, "gggg0gggg", "ggg000ggg", "gg01110gg", "g011#110g", "01111#110", "g011#110g",
                     "gg01110gg", "ggg000ggg", "gggg0gggg", W_]), 5, 24, rate=0.85),
    65: Stage(drawn([W_, "000000000", "000000000", "022222220", "02#222#20", "022222220", "000000000",
                     "000000000", "000000000", "000000000", W_]), 5, 26, rate=0.8),
    66: Stage(drawn([W_, "000000000", "000000000", "000#0#000", "000000000", "000000000", "000000000",
                     "000#0#000", "000000000", "000000000", W_]), 5, 0, time=60, goal="score", rate=0.85),
    67: Stage(drawn([W_, "000000000", "000000000", "1#11111#1", "111111111", "111#1#111", "111111111",
                     "1#11111#1", "000000000", "000000000", W_]), 5, 28, rate=0.7),
    68: Stage(drawn([W_, "g0000000g", "g0000000g", "g0000000g", "g0111110g", "g0000000g", "g0111110g",
                     "g0000000g", "g0000000g", "g0000000g", W_]), 5, 20, rate=1),
    69: Stage(drawn([W_, "000000000", "000000000", "077777770", "074#2#470", "077777770", "000000000",
                     "d0000000d", "000000000", "000000000", W_]), 5, 30, rate=0.7),
    # hinders over double plates
    70: Stage(drawn([W_, "000000000", "000000000", "000000000", "000000000", "555555555", "000000000",
                     "000000000", "000000000", "000000000", W_]), 4, 20, rate=1),
    71: Stage(drawn([W_, "g0000000g", "g0000000g", "005000500", "055505550", "005000500", "000000000",
                     "000000000", "g0000000g", "g0000000g", W_]), 5, 22, rate=0.85),
    72: Stage(drawn([W_, "000000000", "000000000", "0#00000#0", "015555510", "011111110", "000000000",
                     "000000000", "000000000", "000000000", W_]), 5, 24, rate=0.85),
    73: Stage(drawn([W_, "000000000", "000000000", "000000000", "005050500", "000000000", "005050500",
                     "000000000", "000000000", "000000000", W_]), 5, 22, goal="colour", colour_goals=(14, 0, 14),
              rate=0.85),
    74: Stage(drawn([W_, "000000000", "000000000", "000000000", "001010100", "000000000", "001010100",
                     "000000000", "000000000", "000000000", W_]), 4, 20, rate=1),
    75: Stage(drawn([W_, "gg00000gg", "gg00000gg", "gg05550gg", "000505000", "000555000", "000000000",
                     "gg00000gg", "gg00000gg", "gg00000gg", W_]), 5, 24, rate=0.85),
    76: Stage(drawn([W_, "000000000", "000000000", "077777770", "075555570", "077777770", "000000000",
                     "000000000", "000000000", "000000000", W_]), 5, 26, rate=0.8),
    77: Stage(drawn([W_, "000000000", "000000000", "000000000", "050000050", "000000000", "050000050",
                     "000000000", "000000000", "000000000", W_]), 5, 0, time=60, goal="score", rate=0.85),
    78: Stage(drawn([W_, "000000000", "000000000", "555555555", "500000005", "500000005", "555555555",
                     "000000000", "000000000", "000000000", W_]), 5, 28, rate=0.7),
    79: Stage(drawn([W_, "000000000", "000000000", "000000000", "000222000", "000222000", "000000000",
                     "000000000", "000000000", "000000000", W_]), 5, 20, rate=1),
    80: Stage(drawn([W_, "000000000", "000000000", "2石22222石2", "2#55555#2", "222222222", "000000000",
                     "d0000000d", "000000000", "000000000", W_]), 5, 30, rate=0.7),
}

# --------------------------------------------------------------------------------------------
# Chapters: each brings one block kind. A kind is (character, what it asks): "plate" kinds are the
# goal themselves (plates, loop plates, clovers), "obstacle" kinds stand in the way
# of another goal, "enemy" kinds are beaten.

KINDS = [
    # normal stage, character, kind, patterns light / medium / heavy
    (26, "2", "plate", ("center3", "ring5", "center5")),
    (37, "6", "obstacle", ("dots", "checker", "pairs")),
    (48, "7", "plate", ("four", "ring5", "center5")),
    (59, "#", "obstacle", ("two", "four", "dots")),
    (70, "5", "plate", ("band", "bands", "ring5")),
    (81, "x", "obstacle", ("columns", "mid3", "stripes")),
    (92, "=", "obstacle", ("four", "dots", "six")),
    (103, "z", "obstacle", ("one", "two", "four")),
    (114, "i", "enemy", ("two", "four", "six")),
    (125, "*", "obstacle", ("two", "four", "dots")),
    (136, "8", "plate", ("center3", "plus", "ring5")),
    (147, "j", "obstacle", ("two", "four", "six")),
    (158, "!", "obstacle", ("one", "two", "four")),
    (169, "n", "enemy", ("two", "four", "six")),
    (180, "回", "plate", ("two", "four", "six")),
    (191, "m", "obstacle", ("two", "four", "dots")),
    (202, "y", "obstacle", ("band", "bands", "rows3")),
    (213, "%", "obstacle", ("one", "two", "four")),
    (224, "o", "enemy", ("one", "one", "two")),
    (235, "f", "plate", ("band", "ring5", "center5")),
    (244, "&", "obstacle", ("two", "four", "six")),
    (253, "二", "plate", ("two", "four", "clovers_one_two")),
    (262, "障", "plate", ("two", "four", "six")),
    (271, "q", "enemy", ("two", "four", "six")),
    (280, "(", "plate", ("two", "four", "dots")),
    (289, "三", "plate", ("two", "four", "clovers_three_four")),
    (298, "l", "obstacle", ("two", "four", "six")),
    (307, "鎖", "plate", ("two", "four", "dots")),
    (316, "p", "enemy", ("one", "one", "two")),
    (325, "岩", "plate", ("one", "two", "two")),
    (336, "③", "obstacle", ("one", "one", "two")),
    (350, "$", "obstacle", ("two", "four", "dots")),
    (361, "[", "plate", ("two", "four", "dots")),
    (372, "堅", "plate", ("two", "four", "six")),
    (378, "ス", "obstacle", ("one", "one", "one")),
    (390, "r", "enemy", ("one", "two", "four")),
    (403, "→", "obstacle", ("band", "band", "band")),
    (404, "色", "plate", ("two", "four", "colour_garden")),
    (415, "し", "obstacle", ("door_square2", "door_cross3_high", "door_cross4_high")),
    (426, "す", "obstacle", ("right_column", "score_doors_two", "score_doors_three")),
    (432, "◇", "obstacle", ("one", "ring3_ccw", "ring3_cw")),
    (443, "▼", "obstacle", ("ring4_cw", "ring4_ccw", "ring4_ccw")),
    (449, "①", "obstacle", ("row_below", "four_holes", "bomb_holes")),
    (460, "②", "obstacle", ("eater_holes", "five_holes_slow", "five_holes_slow")),
    (465, "s", "enemy", ("boss_s", "bosses_tu", "bosses_vw")),
]
NORMAL_TOTAL = 475
DIFFICULT_TOTAL = 265

# Kinds that take over the second half of a long chapter: from their first stage to the chapter's
# end they run the roles from the first appearance on, paired with the chapter's own kind. Later
# chapters keep pairing with the kinds above, so their stages stay as they were.
# A sub-chapter's number picks its board shapes like a chapter's; the numbers below give the
# flowers open boards (a seed on a narrow neck of the donut, the vase or the frame grows slowly).
SUB_CHAPTERS = [
    # normal stage, chapter number, character, kind, patterns light / medium / heavy
    (343, 38, "種", "plate", ("two", "seeds_sprouts", "garden")),
    (356, 53, "◆", "obstacle", ("one", "rings", "rings")),
    (367, 58, "⑥", "obstacle", ("one", "two_holes", "two_holes")),
    (384, 43, "扉", "obstacle", ("door", "door_key_high", "door_key_high")),
    (399, 48, "←", "obstacle", ("row_below", "up_down", "up_down")),
]

# Patterns of the goal a stage pairs with an obstacle kind: plates the obstacle sits among.
PAIR_PLATES = ("lower", "center5", "ring7", "bottom3", "inner", "upper", "vee", "heart")
SHAPE_ORDER = ("full", "octagon", "frame", "diamond", "cross", "hourglass", "pillars", "donut", "vase",
               "twin", "steps", "cup", "tall", "wide", "narrow")


def chapter_stages(index, start, end, ch, kind, masks, earlier, world, anchors_fit=False):
    """The stages start..end of a chapter of the kind ch, in the order of the stage roles. With
    anchors_fit a piece placed on one cell moves the stage to another shape when the cell is a
    wall there (the chapters shipped first keep their boards, where such a piece is left out)."""
    light, medium, heavy = masks
    stages = []
    n = end - start + 1
    ramp = min(1.0, (start - 26) / 380.0) if world == "normal" else min(1.0, start / 200.0)
    base_rate = (0.85 - 0.25 * ramp) if world == "normal" else (0.6 - 0.2 * ramp)
    previous = earlier[-1] if earlier else None
    older = earlier[-2] if len(earlier) >= 2 else previous
    for k in range(n):
        s = start + k
        shape = SHAPE_ORDER[(index * 3 + k) % len(SHAPE_ORDER)]
        role = k % 11
        colours = 4 if role in (0, 4) and ramp < 0.5 else 5
        rate = base_rate
        overlays = []
        goal = "layout"
        colour_goals = ()
        time = 0
        plate_for_obstacle = PAIR_PLATES[(index + k) % len(PAIR_PLATES)]
        if kind == "plate":
            main = [(ch, [light, medium, heavy][min(2, role // 3)])]
        elif kind == "enemy":
            main = [(ch, [light, medium, heavy][min(2, role // 4)])]
        else:
            main = [(ch, [light, medium, heavy][min(2, role // 3)])]
        if role == 0:        # first appearance: the kind alone, on an easy board
            shape = "full" if kind != "obstacle" else "octagon"
            overlays = main if kind != "obstacle" else [("1", "lower")] + main
            rate = 1.0
        elif role == 1:      # practice
            overlays = main if kind != "obstacle" else [("1", plate_for_obstacle)] + main
        elif role == 2:      # with the kind before it
            overlays = pair_with(previous, plate_for_obstacle) + main
        elif role == 3:      # colour goals with the kind in the way
            overlays = main if kind != "plate" else [(ch, light)]
            goal = "colour" if kind != "enemy" else "layout"
            colour_goals = colour_goal_counts(colours, 1 + index % 3, 14 + int(6 * ramp))
        elif role == 4:      # a rest stage
            overlays = [("1", plate_for_obstacle)] if index % 2 == 0 else []
            goal = "layout" if overlays else "score"
            rate = 1.0
        elif role == 5:      # a new board shape
            overlays = main if kind != "obstacle" else [("2", plate_for_obstacle)] + main
        elif role == 6:      # with an older kind
            overlays = pair_with(older, plate_for_obstacle) + main
        elif role == 7:      # timed or score
            if index % 2 == 0:
                time = 60 if ramp < 0.5 else 90
                overlays = [(ch, light)] if kind == "obstacle" else []
                goal = "score"
            else:
                overlays = main if kind != "plate" else [(ch, medium)]
                goal = "score" if kind == "obstacle" else "layout"
        elif role == 8:      # the kind heavy
            overlays = [(ch, heavy)] if kind != "obstacle" else [("2", plate_for_obstacle), (ch, heavy)]
            rate = base_rate - 0.1
        elif role == 9:      # a breather before the last
            overlays = [("1", "center5")] if kind != "plate" else [(ch, light)]
            rate = min(1.0, base_rate + 0.1)
        else:                # the chapter's last: the kind with both before it
            overlays = pair_with(older, "inner") + pair_with(previous, plate_for_obstacle) + main
            rate = base_rate - 0.15
        while not sets_fit(shape, overlays, anchors_fit):   # a set stands on playing cells only
            shape = SHAPE_ORDER[(SHAPE_ORDER.index(shape) + 1) % len(SHAPE_ORDER)]
        cells = layout(shape, overlays)
        if goal == "layout" and not any(c in GOAL_CELLS for c in cells):
            goal = "score"
        design = f"{shape}: " + ", ".join(f"{c} on {m}" for c, m in overlays) + f"; {goal}"
        stages.append(Stage(cells, colours, 20 + int(10 * ramp), time=time, goal=goal,
                            colour_goals=colour_goals, rate=max(0.4, rate), design=design))
    return stages


def pair_with(kind, plate_mask):
    """The overlays of an earlier kind that a stage carries beside its own."""
    if kind is None:
        return []
    ch, what, masks = kind
    if what == "obstacle":
        return [("1", plate_mask), (ch, masks[0])]
    return [(ch, masks[0])]


def colour_goal_counts(colours, how_many, count):
    goals = [0] * colours
    for i in range(how_many):
        goals[(i * 2) % colours] = count
    return goals


def normal_world():
    stages = list(NORMAL_DRAWN)
    earlier = [("1", "plate", ("center3",)), ("3", "obstacle", ("checker",)), ("d", "obstacle", ("pairs",)),
               ("4", "plate", ("center3",)), ("石", "obstacle", ("dots",))]
    for i, (start, ch, kind, masks) in enumerate(KINDS):
        end = KINDS[i + 1][0] - 1 if i + 1 < len(KINDS) else NORMAL_TOTAL
        chapter = chapter_stages(i, start, end, ch, kind, masks, earlier, "normal", start > 403)
        for sub, number, sub_ch, sub_kind, sub_masks in SUB_CHAPTERS:
            if start < sub <= end:
                chapter[sub - start:] = chapter_stages(number, sub, end, sub_ch, sub_kind, sub_masks,
                                                       earlier + [(ch, kind, masks)], "normal")
        if start == 37:
            chapter[0] = STAGE_37
        for k in range(len(chapter)):
            chapter[k] = NORMAL_DRAWN_LATER.get(start + k, chapter[k])
        stages.extend(chapter)
        earlier.append((ch, kind, masks))
    assert len(stages) == NORMAL_TOTAL, len(stages)
    return stages


# The difficult world: stage 1 raises the four cells of its lesson, hard hinders; then the kinds
# of the normal world return in the same order, five stages each, with fewer spare moves.
DIFFICULT_FIRST = Stage(drawn(["ggggggggg", "000000000", "000000000", "0000d0000", "000000000", "00d000d00",
                               "000000000", "0000d0000", "000000000", "000000000", "ggggggggg"]), 5, 18,
                        goal="score", rate=0.8)


# --------------------------------------------------------------------------------------------

def load_tuning():
    if not os.path.exists(TUNING):
        return {"normal": {}, "difficult": {}}
    with open(TUNING, encoding="utf-8") as f:
        return json.load(f)


def worlds():
    return {"normal": normal_world(), "difficult": difficult_world_full()}


def difficult_world_full():
    stages = [DIFFICULT_FIRST]
    earlier = [("1", "plate", ("center3",)), ("d", "obstacle", ("pairs",))]
    kinds = [("2", "plate", ("ring5", "center5", "center5")), ("4", "plate", ("center3", "ring5", "center5")),
             ("3", "obstacle", ("checker", "pairs", "checker"))]
    kinds += [(ch, kind, masks) for start, ch, kind, masks in KINDS if start <= 403]
    # After the first 200 stages, the kinds the normal world brought later (the second halves of
    # its long chapters and the chapters from 404 on), five stages each.
    later = [(ch, kind, masks) for _, _, ch, kind, masks in SUB_CHAPTERS]
    by_start = {start: (ch, kind, masks) for start, ch, kind, masks in KINDS}
    later += [by_start[start] for start in (404, 415, 426, 432, 449, 443, 460, 465)]
    roles = (1, 2, 5, 8, 10)
    index = 0
    for ch, kind, masks in kinds + later:
        start = len(stages) + 1
        full = chapter_stages(index + 5, start, start + 10, ch, kind, masks, earlier, "difficult",
                              index >= len(kinds))
        for r in roles:
            # the first 200 stages end in the middle of the last kind of the first round
            if len(stages) < 200 or index >= len(kinds):
                stages.append(full[r])
        earlier.append((ch, kind, masks))
        index += 1
    assert len(stages) == DIFFICULT_TOTAL, len(stages)
    return stages


def asset(tables, tuning):
    out = {}
    for name, stages in tables.items():
        flat = []
        for i, st in enumerate(stages):
            flat += record(st, tuning.get(name, {}).get(str(i + 1), {}))
        out[name] = flat
    return {"stageCount": len(tables["normal"]), "stage": out["normal"],
            "difficultStageCount": len(tables["difficult"]), "difficultStage": out["difficult"]}


def write_asset(data, path):
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n")
        for key in ("stageCount", "stage", "difficultStageCount", "difficultStage"):
            value = data[key]
            last = key == "difficultStage"
            if isinstance(value, int):
                f.write(f'  "{key}": {value},\n')
                continue
            f.write(f'  "{key}": [\n')
            for i in range(0, len(value), 17):
                rec = value[i:i + 17]
                line = ", ".join(json.dumps(v, ensure_ascii=False) for v in rec)
                f.write("    " + line + ("," if i + 17 < len(value) else "") + "\n")
            f.write("  ]" + ("" if last else ",") + "\n")
        f.write("}\n")


# --------------------------------------------------------------------------------------------
# Tuning from the automatic player's plays.

MEASURE_SEEDS = (11, 8)   # first seed, seeds
STAR_SEEDS = (1, 8)
MOVE_CAP = 60


def run_check(tool, data, first, seeds, jobs, only):
    with tempfile.TemporaryDirectory() as tmp:
        stages = os.path.join(tmp, "stages.json")
        plays = os.path.join(tmp, "plays.txt")
        listed = os.path.join(tmp, "only.txt")
        write_asset(data, stages)
        with open(listed, "w") as f:
            f.writelines(f"{w} {n}\n" for w, n in sorted(only))
        subprocess.run([tool, "--stages", stages, "--plays", plays, "--seeds", str(seeds), "--first-seed", str(first),
                        "--jobs", str(jobs), "--only", listed], check=False, stdout=subprocess.DEVNULL)
        results = {}
        with open(plays) as f:
            for line in f:
                world, stage, seed, cleared, moves, left, score = map(int, line.split())
                results.setdefault((world, stage), []).append((seed, cleared, moves, left, score))
        # in seed order, without the seed
        return {key: [play[1:] for play in sorted(runs)] for key, runs in results.items()}


def quantile(values, q):
    values = sorted(values)
    return values[min(len(values) - 1, max(0, math.ceil(q * len(values)) - 1))]


def round100(v):
    return int(round(v / 100.0)) * 100


def design_key(stage):
    """What the tuning of a stage depends on; a stage whose key changed is tuned again."""
    text = json.dumps([stage.cells, stage.colors, stage.moves, stage.time, stage.goal, stage.colour_goals,
                       list(stage.clear), stage.rate, stage.fixed], ensure_ascii=False)
    return zlib.crc32(text.encode("utf-8"))


def lost_stages(tool, data, jobs, names, tables):
    """The stages that none of the check's five seeds clears with their present tuning: a change to
    the board or the automatic player can move a stage's plays away from what it was tuned on."""
    every = {(w, i + 1) for w, name in enumerate(names) for i in range(len(tables[name]))}
    plays = run_check(tool, data, 1, 5, jobs, every)
    return {key for key in every if not any(cleared for cleared, _, _, _ in plays.get(key, []))}


def tune(tool, jobs, everything):
    """Tunes the stages whose design changed since their tuning (every stage with `everything`),
    those whose limit still stands at the cap and those no seed of the check clears any more."""
    tables = worlds()
    old = load_tuning()
    names = ("normal", "difficult")
    tuned = {name: dict(old.get(name, {})) for name in names}
    todo = set()
    for w, name in enumerate(names):
        for i, st in enumerate(tables[name]):
            entry = tuned[name].get(str(i + 1))
            if everything or entry is None or entry.get("key") != design_key(st) or entry.get("moves") == MOVE_CAP:
                todo.add((w, i + 1))
    if not everything:
        todo |= lost_stages(tool, asset(tables, old), jobs, names, tables)
    if not todo:
        return tuned
    # Pass 1: generous limits; the moves each play needed, the scores of timed plays.
    measure = {}
    for name, stages in tables.items():
        measure[name] = {}
        for i, st in enumerate(stages):
            goal = 1 if st.time else design_score_goal(st)
            measure[name][str(i + 1)] = {"goal": goal, "star1": goal + 100, "star2": goal + 200}
            if not st.time:
                measure[name][str(i + 1)]["moves"] = MOVE_CAP
    plays = run_check(tool, asset(tables, measure), MEASURE_SEEDS[0], MEASURE_SEEDS[1], jobs, todo)
    for w, name in enumerate(names):
        for i, st in enumerate(tables[name]):
            if (w, i + 1) not in todo:
                continue
            runs = plays.get((w, i + 1), [])
            entry = {"goal": design_score_goal(st), "key": design_key(st)}
            if st.time:
                scores = [score for cleared, _, _, score in runs if cleared] or [0]
                entry["goal"] = max(500, round100(0.9 * quantile(scores, 1.0 - st.rate + 0.01)))
            elif not st.fixed:
                needed = [moves if cleared else MOVE_CAP + 10 for cleared, moves, _, _ in runs] or [MOVE_CAP]
                entry["moves"] = min(MOVE_CAP, max(8, quantile(needed, st.rate) + (2 if st.rate >= 1 else 1)))
            tuned[name][str(i + 1)] = entry
    # Pass 2: the tuned limits; the stars from the scores of the clears. A stage that none of the
    # check's five seeds (1 to 5) clears gets a quarter more moves (or time) and is played again.
    plays = run_check(tool, asset(tables, tuned), STAR_SEEDS[0], STAR_SEEDS[1], jobs, todo)
    for _ in range(3):
        lost = set()
        for w, name in enumerate(names):
            for i, st in enumerate(tables[name]):
                runs = plays.get((w, i + 1), [])
                if (w, i + 1) in todo and not st.fixed and not any(r[0] for r in runs[:5]):
                    lost.add((w, i + 1))
                    entry = tuned[name][str(i + 1)]
                    if st.time:
                        entry["goal"] = max(500, round100(entry["goal"] * 0.75))
                    else:
                        entry["moves"] = min(MOVE_CAP + 20, entry["moves"] + max(3, entry["moves"] // 4))
        if not lost:
            break
        plays.update(run_check(tool, asset(tables, tuned), STAR_SEEDS[0], STAR_SEEDS[1], jobs, lost))
    for w, name in enumerate(names):
        for i, st in enumerate(tables[name]):
            if (w, i + 1) not in todo:
                continue
            entry = tuned[name][str(i + 1)]
            scores = [score for cleared, _, _, score in plays.get((w, i + 1), []) if cleared] or [entry["goal"] + 2000]
            entry["star1"] = max(entry["goal"] + 100, round100(quantile(scores, 0.35)))
            entry["star2"] = max(entry["star1"] + 100, round100(quantile(scores, 0.85) * 1.05))
    with open(TUNING, "w", encoding="utf-8") as f:
        json.dump(tuned, f, indent=1, sort_keys=True)
        f.write("\n")
    return tuned


def design_score_goal(stage):
    """Score goals: a score stage asks about 250 points a move on its board; layout and colour
    stages mark the gauge's first star low."""
    if stage.goal == "score" and not stage.time:
        cells = sum(1 for c in stage.cells if c != "g")
        return round100(stage.moves * 250 * min(1.0, cells / 81.0) * (4.0 / stage.colors) ** 0.5)
    return 1 if stage.time else 300


def main():
    if len(sys.argv) >= 3 and sys.argv[1] in ("--tune", "--tune-all"):
        jobs = int(sys.argv[3]) if len(sys.argv) >= 4 else 6
        tuning = tune(sys.argv[2], jobs, sys.argv[1] == "--tune-all")
    else:
        tuning = load_tuning()
    write_asset(asset(worlds(), tuning), ASSET)


if __name__ == "__main__":
    main()
