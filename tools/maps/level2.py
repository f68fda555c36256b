#!/usr/bin/env python3
"""Level2, the cargo decks: a loading hall, a long conveyor gallery and a cold store, where the
station's other kinds wait: flying robots, green monsters, small and red droids and the fast
thin zombies. The lift hatch in the supervisor's office at the far end leads down to the
laboratories.

Run from the project root: python3 tools/maps/level2.py (writes assets/scenes/Level2.tmj).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from mapgen import DOOR, GRATE, HAZARD, LIGHT, Level, Ref, output_root  # noqa: E402

L = Level("Level2", 50, 30, seed=11)

L.room(2, 2, 16, 12)    # A: the loading hall, the start
L.room(17, 6, 22, 8)    # A -> B
L.room(23, 2, 46, 9)    # B: the conveyor gallery
L.room(33, 10, 35, 15)  # B -> C
L.room(20, 16, 46, 27)  # C: the cold store
L.room(10, 20, 19, 22)  # C -> D
L.room(2, 15, 9, 27)    # D: the supervisor's office
L.room(10, 16, 11, 18)  # D -> E: a short passage ending in cracked plating
L.room(12, 14, 17, 18)  # E: the supervisor's hidden strongroom

L.paint(DOOR, 17, 6, 17, 8)
L.paint(DOOR, 22, 6, 22, 8)
L.paint(HAZARD, 25, 5, 44, 5)
L.paint(GRATE, 33, 12, 35, 13)
L.paint(LIGHT, 8, 4, 8, 10)
L.paint(DOOR, 19, 20, 19, 22)

for c, r, kind in [(3, 3, "crate"), (4, 3, "crate"), (5, 3, "crate"), (15, 11, "barrel"),
                   (14, 11, "crate"), (24, 3, "locker"), (45, 3, "console"), (45, 8, "barrel"),
                   (21, 17, "crate"), (22, 17, "crate"), (45, 26, "crate"), (30, 26, "pipes"),
                   (31, 26, "pipes"), (3, 16, "console"), (4, 16, "console"), (8, 26, "locker")]:
    L.put(kind, c, r)

L.systems((5, 7), 2, "Level3", "Cargo Decks", ((8, 40, 3), (14, 80, 1)))


def guard(kind, c, r):
    """A path enemy with a post of its own to walk back to."""
    post = L.obj("", c, r, f"Post{c}_{r}")
    L.obj("MonsterDistance_ORDA/" + kind, c, r,
          props={"Enemy_Ai_WitchPath.Destination": Ref(post)})


# A player who found no second weapon on the floor above learns the switch here.
L.obj("tutorial/WeaponFinger", 2, 1, "WeaponFinger", anywhere=True)

# A: the station's shops against the hall's north wall, a last stop before the descent.
L.obj("shops/GunShopTerminal", 9.5, 3.4, "GunShop")
L.obj("shops/PowerUpTerminal", 12, 3.4, "PowerUpShop")
# A: thin zombies among the crates, small droids by the door.
L.obj("Zombie3L", 14, 5)
L.obj("Zombie3L", 12, 10)
guard("Enemy_Droid_Small", 15, 7)
for c in (8, 9, 10):
    L.obj("Coin", c, 5)
L.obj("pickups/Heart", 3, 11)
L.obj("Checkpoint", 19, 7)

# B: flying robots over the conveyor and a red droid at its far end.
guard("Enemy_FlyRobot", 30, 4)
guard("Enemy_FlyRobot", 38, 7)
guard("Enemy_Droide_Red", 44, 6)
for c in range(27, 42, 3):
    L.obj("Coin", c, 8)
L.obj("Checkpoint", 34, 12)
# On the way down to the cold store the player decides to gear up for what is below.
L.obj("story/DialogueZone", 34, 11, "GearUp", {"Dialogo_Collider.Equipaggiati": True}, w=3, h=1)
# The save station on the way down to the cold store.
L.obj("SaveStation", 34, 14)

# C: green monsters in the cold store, zombies feeding between the racks.
guard("Enemy_GreenOK", 28, 20)
guard("Enemy_GreenOK", 40, 24)
for c, r in [(24, 25), (36, 18)]:
    L.obj("Zombie1L", c, r, props={"Ai_Zombie.ZombieAttivo": False})
guard("Enemy_Droide", 44, 18)
L.obj("pickups/Heart", 45, 25)
L.obj("Checkpoint", 15, 21)

# D: the office, and the lift hatch down to the laboratories at its back wall.
L.obj("pickups/Locker", 7, 16.4, "OfficeLocker")
L.obj("pickups/HeartFragment", 5, 24)
for c in (4, 5, 6):
    L.obj("Coin", c, 20)
L.obj("LevelExit", 5, 26, "Exit", w=2, h=1)
# E: behind cracked plating off the office, the supervisor's strongroom with his savings.
strongroom = L.obj("story/SecretAreaZone", 14.5, 16.5, "Strongroom", w=4, h=3)
L.obj("story/SecretWall", 11, 17.5, "SecretWall",
      {"SecretAreaScript.SecretAreaOBJ": Ref(strongroom), "SecretAreaScript.Danno": 20.0})
for c, r in [(13, 15), (14, 15), (15, 15), (16, 17)]:
    L.obj("Coin", c, r)
L.obj("pickups/Heart", 16, 15)
# The supervisor kept a companion drone in his strongroom, still on its charging pad.
L.obj("pickups/DronePickup", 13, 17, "StrongroomDrone")

root = output_root(__doc__)
L.write(os.path.join(root, "assets", "scenes", "Level2.tmj"))
print("wrote assets/scenes/Level2.tmj")
