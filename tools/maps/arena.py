#!/usr/bin/env python3
"""Arena1, Arena2 and Arena3: closed floors where the player fights the arena's waves.

- Arena1, the cargo ring: one wide hold around a solid block of containers; the enemies come in
  from the four corners and round the block, the player holds the south side.
- Arena2, the crossing: four arms of a maintenance junction meeting in a hazard-striped square;
  the enemies pour in from the ends of the arms.
- Arena3, the twin halls: two halls joined by two grated passages; the enemies come into the east
  hall and cross over to the player in the west one.

Each holds the arena's waves (template "Arena/ArenaWaves": the shop stand's point, the spawn
points, the enemy templates, the finale's points, a blast the size of the floor) and clean-up
zones over everything that is not open floor, which sweep a dropped weapon that lands there and
have the arena drop another.

Run from the project root: python3 tools/maps/arena.py (writes assets/scenes/Arena1..3.tmj).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from arena_layouts import ARENAS  # noqa: E402
from mapgen import GRATE, HAZARD, LIGHT, Level, Ref, output_root  # noqa: E402

MARGIN = 16  # a drop lands at most 15 units from the player


def clean_up(L):
    """Clean-up zones over every cell that is not open floor, out to MARGIN around the map:
    runs of such cells in each row, merged with the same runs in the rows below."""
    walls = set()
    for (c, r) in L.floor:
        for dc in (-1, 0, 1):
            for dr in (-1, 0, 1):
                if (c + dc, r + dr) not in L.floor:
                    walls.add((c + dc, r + dr))
    faces = {(c, r + 1) for (c, r) in walls if (c, r + 1) in L.floor}
    open_floor = L.floor - faces
    runs = {}
    for r in range(-MARGIN, L.h + MARGIN):
        row, c = [], -MARGIN
        while c < L.w + MARGIN:
            if (c, r) in open_floor:
                c += 1
                continue
            start = c
            while c < L.w + MARGIN and (c, r) not in open_floor:
                c += 1
            row.append((start, c - 1))
        runs[r] = row
    open_rects = {}
    done = []
    for r in range(-MARGIN, L.h + MARGIN):
        now = {}
        for run in runs[r]:
            now[run] = open_rects.pop(run, r)
        done += [(c0, r0, c1, r - 1) for (c0, c1), r0 in open_rects.items()]
        open_rects = now
    done += [(c0, r0, c1, L.h + MARGIN - 1) for (c0, c1), r0 in open_rects.items()]
    for (c0, r0, c1, r1) in done:
        w, h = c1 - c0 + 1, r1 - r0 + 1
        L.obj("Arena/CleanUpZone", c0 + (w - 1) / 2, r0 + (h - 1) / 2, w=w, h=h)


def kiosks(L, cells):
    """The gun shop's and the power-up shop's kiosks, each on the floor row under a wall's face
    (docs/shops.md): cells (column, face row)."""
    (gc, gr), (pc, pr) = cells
    L.obj("shops/GunShopTerminal", gc, gr + 1.4, "GunShop")
    L.obj("shops/PowerUpTerminal", pc, pr + 1.4, "PowerUpShop")


def chests(L, chest, locker, weapon=False):
    """A chest on open floor and a locker on the row under a north wall's face (docs/pickups.md),
    both away from where the player holds his ground: standing at one holds his fire."""
    L.obj("pickups/Chest", *chest, "Chest", {"Baule.BauleConArma": True} if weapon else None)
    L.obj("pickups/Locker", *locker, "Locker")


def arena(n, L, start, title, spawns, enemies, shop, boss_point, waves_props, reset=None):
    player = L.systems(start, 0, "", title, ((0, 0, 0), (0, 0, 0)))
    gm = next(o for o in L.objects if o["type"] == "GameManager")
    gm["properties"] = [p for p in gm["properties"] if not p["name"].startswith("GameManager.Se")
                        and not p["name"].startswith("GameManager.Te")]
    gm["properties"].append({"name": "GameManager.InArena", "type": "bool", "value": True})
    services = next(o for o in L.objects if o["type"] == "LevelServices")
    # The arena plays its own music.
    services["properties"] = [{"name": "Music/AudioSource.playOnAwake", "type": "bool",
                               "value": False}]
    points = [L.obj("", c, r, f"Spawn{i}") for i, (c, r) in enumerate(spawns)]
    stand = L.obj("", *shop, "ShopPoint")
    boss = L.obj("", *boss_point, "FinalBossPoint")
    reset = L.obj("", *(reset or start), "ResetPointPlayer")
    props = {"ArenaScript.NumeroArena": n,
             "ArenaScript.PointarenaShop": Ref(stand),
             "ArenaScript.FinalBossPoint": Ref(boss),
             "ArenaScript.ResetPointPlayer": Ref(reset),
             "Blast/BoxCollider2D.size": f"{L.w},{L.h}",
             "Blast/Second/BoxCollider2D.size": f"{L.w},{L.h}"}
    props.update({f"ArenaScript.SpawnPoint[{i}]": Ref(p) for i, p in enumerate(points)})
    props.update({f"ArenaScript.EnemyPrefabs[{i}]": f"template:{t}"
                  for i, t in enumerate(enemies)})
    props.update(waves_props)
    cc, cr = ARENAS[n]["centre"]
    L.obj("Arena/ArenaWaves", cc, cr, "ArenaWaves", props, anywhere=True)
    clean_up(L)
    return player


def arena1():
    L = Level("Arena1", 36, 26, seed=41)
    L.room(2, 2, 33, 23)
    for r in range(10, 16):
        for c in range(14, 22):
            L.floor.discard((c, r))
    L.paint(LIGHT, 3, 8, 32, 8)
    L.paint(LIGHT, 3, 18, 32, 18)
    for c, r, kind in [(3, 3, "crate"), (4, 3, "crate"), (32, 3, "barrel"), (31, 3, "crate"),
                       (3, 23, "barrel"), (32, 23, "crate"), (33, 23, "crate"),
                       (17, 3, "pipes"), (19, 3, "pipes")]:
        L.put(kind, c, r)
    spawns = [(4, 4), (31, 4), (3, 13), (32, 13), (10, 3), (25, 3)]
    kiosks(L, [(15, 16), (20, 16)])  # under the block's south face
    chests(L, (8, 8), (28, 3))
    # The giant lands at the west end of the south band and the player is put at its east end:
    # a straight open way between them, clear of the block that a body its size would catch on.
    arena(1, L, (18, 21), "Arena 1", spawns, ["Arena/Zombie1L", "Arena/Zombie2L", "Arena/Zombie3L"],
          (23, 20), (5, 20), {"ArenaScript.temporespaw": 12.0}, reset=(30, 20))
    return L


def arena2():
    L = Level("Arena2", 40, 28, seed=43)
    L.room(2, 10, 37, 17)
    L.room(15, 2, 24, 25)
    L.paint(HAZARD, 15, 10, 24, 10)
    L.paint(HAZARD, 15, 17, 24, 17)
    for c in range(2, 15):
        L.paint(GRATE, c, 13, c, 14)
    for c in range(25, 38):
        L.paint(GRATE, c, 13, c, 14)
    for c, r, kind in [(2, 11, "cables"), (37, 16, "cables"), (15, 3, "console"),
                       (24, 3, "console"), (15, 25, "debris"), (24, 24, "debris")]:
        L.put(kind, c, r)
    spawns = [(3, 12), (36, 15), (18, 3), (21, 3), (3, 15), (36, 12)]
    kiosks(L, [(10, 10), (29, 10)])  # under the east and west arms' north faces
    chests(L, (17, 7), (6, 11))
    arena(2, L, (20, 22), "Arena 2", spawns, ["Arena/Zombie1L", "Arena/Zombie3L", "Arena/Zombie2L"], (23, 19),
          (20, 13), {"ArenaScript.temporespaw": 12.0})
    return L


def arena3():
    L = Level("Arena3", 42, 23, seed=47)
    L.room(2, 2, 17, 20)
    L.room(24, 2, 39, 20)
    L.room(18, 5, 23, 8)
    L.room(18, 14, 23, 17)
    for c in range(18, 24):
        L.paint(GRATE, c, 6, c, 8)
        L.paint(GRATE, c, 15, c, 17)
    L.paint(LIGHT, 9, 3, 9, 20)
    L.paint(LIGHT, 32, 3, 32, 20)
    for c, r, kind in [(3, 3, "locker"), (4, 3, "locker"), (5, 3, "locker"), (38, 3, "console"),
                       (37, 3, "console"), (2, 20, "barrel"), (39, 20, "crate"),
                       (25, 3, "pipes_v"), (16, 3, "pipes_v")]:
        L.put(kind, c, r)
    spawns = [(37, 4), (37, 18), (30, 4), (30, 18), (38, 11), (26, 11)]
    kiosks(L, [(11, 2), (14, 2)])  # under the west hall's north face
    chests(L, (14, 18), (7, 3), weapon=True)
    arena(3, L, (6, 11), "Arena 3", spawns,
          ["Arena/Zombie1L", "Arena/Zombie2L", "Arena/Zombie3L", "Arena/Zombie1L"], (11, 14), (31, 11),
          {"ArenaScript.temporespaw": 10.0})
    return L


if __name__ == "__main__":
    root = output_root(__doc__)
    for make in (arena1, arena2, arena3):
        L = make()
        L.write(os.path.join(root, "assets", "scenes", f"{L.name}.tmj"))
        print(f"wrote assets/scenes/{L.name}.tmj ({len(L.objects)} objects)")
