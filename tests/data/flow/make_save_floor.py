#!/usr/bin/env python3
"""The save test floor: one long room with the player at its west end, a checkpoint, a save
station further east, a coin the save slot's list removes on a continue and, in the variant
with a door, a locked door the list unlocks. Its GameManager says floor 3.

Run from the project root: python3 tests/data/flow/make_save_floor.py (writes SaveFloor.tmj and
SaveFloorDoor.tmj next to this script; the door variant needs the test's own "test/Door"
template, which the game has not got).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "maps"))
from mapgen import Level, Ref, prop  # noqa: E402


def floor(name, door):
    L = Level(name, 24, 11, seed=3)
    L.room(2, 2, 21, 8)
    L.systems((4, 5), 3, "Level4", "Save Test Floor", ((1, 1, 1), (2, 2, 0)))
    L.obj("Checkpoint", 7, 5, "Checkpoint")
    L.obj("SaveStation", 14, 5, "SaveStation")
    coin = L.obj("Coin", 19, 3, "RemovedCoin")
    props = {"SavedSystem/SavedSystem.OggettiDaDistrugger[0]": Ref(coin)}
    if door:
        d = L.obj("test/Door", 20, 7, "LockedDoor",
                  props={"Door.ChiusaAChiave": True, "Door.NumeroChiave": 2})
        props["SavedSystem/SavedSystem.PorteDaAprire[0]"] = Ref(d)
    # The services object carries the save keeper: its lists name the floor's objects.
    services = next(o for o in L.objects if o["type"] == "LevelServices")
    services["properties"] += [prop(k, v) for k, v in props.items()]
    path = os.path.join(HERE, name + ".tmj")
    L.write(path)
    # The map sits outside assets/scenes: point it at the game's tileset from here.
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace('"../tilesets/station.tsj"', '"../../../assets/tilesets/station.tsj"'))


floor("SaveFloor", door=False)
floor("SaveFloorDoor", door=True)
print("wrote tests/data/flow/SaveFloor.tmj and SaveFloorDoor.tmj")
