"""Where things stand in each arena, shared by the arena maps (tools/maps/arena.py) and the arena
templates (tools/templates/make_arena.py): the cell the arena's waves stand on, and the cells
where its object set puts its hearts, coins and extras (offsets from that cell in the set)."""

# Cells (column, row) as the map scripts name them.
ARENAS = {
    1: {"centre": (18, 13),
        "hearts": [(4, 4), (31, 4), (4, 22), (31, 22)],
        "coins": [(10, 6), (25, 6), (10, 20), (25, 20), (18, 4), (18, 22)],
        "extras": [(6, 13), (29, 13), (12, 17)]},
    2: {"centre": (20, 14),
        "hearts": [(4, 12), (35, 15), (18, 3), (21, 24)],
        "coins": [(8, 11), (31, 16), (17, 6), (22, 22), (12, 15), (27, 12)],
        "extras": [(20, 9), (20, 19), (6, 16)]},
    3: {"centre": (21, 11),
        "hearts": [(4, 4), (37, 4), (4, 18), (37, 18)],
        "coins": [(20, 6), (21, 6), (20, 15), (21, 15), (10, 11), (31, 11)],
        "extras": [(9, 4), (32, 18), (15, 11)]},
}


def offset(arena, cell):
    """A cell's place in world units from the arena's centre cell (rows grow downward)."""
    cc, cr = ARENAS[arena]["centre"]
    return [float(cell[0] - cc), float(cr - cell[1]), 0.0]
