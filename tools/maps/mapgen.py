#!/usr/bin/env python3
"""Builds a Tiled map (.tmj) of the station from rooms, corridors, decor and objects.

A level script describes floors as rectangles of cells; the walls around them, the wall faces,
the floor shadows and the wall autotiles follow from that, with the tile ids of the "station"
tileset (docs/assets.md). The result is an ordinary Tiled map: open it in Tiled to touch it up,
or change the script and run it again (it overwrites the map).
"""
import argparse
import json
import os
import random

# Station tileset ids (docs/assets.md).
FLOORS = [0, 0, 0, 0, 1, 2, 3]
GRATE, HAZARD, DOOR, LIGHT = 4, 5, 6, 7
SHADOW_N, SHADOW_W, SHADOW_NW, SHADOW_E, SHADOW_NE = 8, 9, 10, 11, 12
WALL_TOP = 16  # + mask (1 north, 2 east, 4 south, 8 west)
INNER = {"ne": 32, "se": 33, "sw": 34, "nw": 35}
FACES = [36, 36, 36, 37, 36, 42, 39]
FACE_ALARM, FACE_LEFT, FACE_RIGHT, FACE_SCREEN = 38, 40, 41, 43
DECOR = {"crate": 44, "barrel": 45, "pipes": 46, "console": 47, "pipes_v": 48, "cables": 49,
         "debris": 50, "locker": 51}
TILE = 64


class Level:
    def __init__(self, name, width, height, seed=7):
        self.name = name
        self.w, self.h = width, height
        self.floor = set()
        self.special = {}  # cell -> floor tile id
        self.decor = {}
        self.objects = []
        self.map_props = []
        self.rng = random.Random(seed)
        self.next_id = 1
        self.anywhere = set()

    def room(self, c0, r0, c1, r1):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                self.floor.add((c, r))

    def paint(self, tile, c0, r0, c1=None, r1=None):
        c1 = c0 if c1 is None else c1
        r1 = r0 if r1 is None else r1
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                self.special[(c, r)] = tile

    def put(self, kind, c, r):
        self.decor[(c, r)] = DECOR[kind]

    def obj(self, cls, c, r, name="", props=None, w=0, h=0, anywhere=False):
        """Places a template at the centre of cell (c, r); w/h in cells make it a rectangle.
        Objects that are not in the world (game state, services) may sit anywhere."""
        oid = self.next_id
        self.next_id += 1
        o = {"id": oid, "name": name, "type": cls, "rotation": 0, "visible": True}
        if anywhere:
            self.anywhere.add(oid)
        if w and h:
            o.update(x=(c + 0.5 - w / 2) * TILE, y=(r + 0.5 - h / 2) * TILE, width=w * TILE,
                     height=h * TILE)
        else:
            o.update(x=(c + 0.5) * TILE, y=(r + 0.5) * TILE, width=0, height=0, point=True)
        o["properties"] = []
        for key, value in (props or {}).items():
            o["properties"].append(prop(key, value))
        self.objects.append(o)
        return oid

    def systems(self, start, level, next_level, title, stars):
        """A floor's own systems: the player at start (c, r), the game state, the services, the
        camera on the player, the controls and the HUD. stars: the second and third stars'
        limits, (enemies, coins, deaths) each. Returns the player's object id."""
        player = self.obj("Player", *start, "Player")
        (e2, c2, d2), (e3, c3, d3) = stars
        self.obj("GameManager", 1, 1, "GameManager", {
            "GameManager.Level": level, "GameManager.Prossimolivello": next_level,
            "GameManager.TitoloMappa": title, "GameManager.TempoDiAttesaDeath": 0.6,
            "GameManager.SecondaStellaMassimoNemici": e2, "GameManager.SecondaStellaMassimoCoin": c2,
            "GameManager.SecondaStellaMassimoMorti": d2, "GameManager.TerzaStellaMassimoNemici": e3,
            "GameManager.TerzaStellaMassimoCoin": c3, "GameManager.TerzaStellaMassimoMorti": d3},
            anywhere=True)
        # Each group of floors has its own music: the station decks, the depths, the gardens,
        # the way out.
        music = ("music_floors_a" if level <= 3 else "music_floors_b" if level <= 6 else
                 "music_floors_c" if level <= 9 else "music_final")
        self.obj("LevelServices", 1, 2, "LevelServices",
                 {"Music/AudioSource.clip": "sound:" + music}, anywhere=True)
        self.obj("MainCamera", *start, "MainCamera", {"FollowCamera.Follow": Ref(player)},
                 anywhere=True)
        self.obj("ui/Controls", 1, 3, "Controls", anywhere=True)
        self.obj("ui/HUD", 1, 4, "HUD", anywhere=True)
        return player

    def build(self):
        w, h = self.w, self.h
        walls = set()
        for (c, r) in self.floor:
            for dc in (-1, 0, 1):
                for dr in (-1, 0, 1):
                    n = (c + dc, r + dr)
                    if n not in self.floor:
                        walls.add(n)
        # A wall whose south side is open shows its face in the floor cell below it.
        faces = {(c, r + 1) for (c, r) in walls if (c, r + 1) in self.floor}
        floor_open = self.floor - faces
        solid = walls | faces

        def is_wall(c, r):
            return (c, r) in walls

        floor_layer = [0] * (w * h)
        wall_layer = [0] * (w * h)
        decor_layer = [0] * (w * h)
        for r in range(h):
            for c in range(w):
                i = r * w + c
                if (c, r) in self.floor:
                    north = (c, r - 1) in solid
                    west = (c - 1, r) in solid
                    east = (c + 1, r) in solid
                    if (c, r) in self.special:
                        t = self.special[(c, r)]
                    elif north and west:
                        t = SHADOW_NW
                    elif north and east:
                        t = SHADOW_NE
                    elif north:
                        t = SHADOW_N
                    elif west:
                        t = SHADOW_W
                    elif east:
                        t = SHADOW_E
                    else:
                        t = self.rng.choice(FLOORS)
                    floor_layer[i] = t + 1
                if (c, r) in walls:
                    mask = (1 if is_wall(c, r - 1) else 0) | (2 if is_wall(c + 1, r) else 0) | \
                           (4 if is_wall(c, r + 1) else 0) | (8 if is_wall(c - 1, r) else 0)
                    t = WALL_TOP + mask
                    if mask == 15:
                        for d, (dc, dr) in {"ne": (1, -1), "se": (1, 1), "sw": (-1, 1),
                                            "nw": (-1, -1)}.items():
                            if not is_wall(c + dc, r + dr):
                                t = INNER[d]
                                break
                    wall_layer[i] = t + 1
                elif (c, r) in faces:
                    left_open = (c - 1, r) not in faces and (c - 1, r) not in walls
                    right_open = (c + 1, r) not in faces and (c + 1, r) not in walls
                    if left_open:
                        t = FACE_LEFT
                    elif right_open:
                        t = FACE_RIGHT
                    else:
                        t = self.rng.choice(FACES + [FACE_ALARM, FACE_SCREEN])
                    wall_layer[i] = t + 1
                if (c, r) in self.decor:
                    if (c, r) not in floor_open:
                        raise SystemExit(f"decor at {c},{r} is not on open floor")
                    decor_layer[i] = self.decor[(c, r)] + 1
        for o in self.objects:
            cell = (int(o["x"] // TILE), int(o["y"] // TILE))
            if o.get("point") and cell not in floor_open and o["id"] not in self.anywhere:
                raise SystemExit(f"object {o['type']} at {cell} is not on open floor")

        def tile_layer(lid, name, data, props):
            return {"id": lid, "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": w,
                    "height": h, "opacity": 1, "visible": True, "data": data,
                    "properties": [prop(k, v) for k, v in props.items()]}

        return {
            "type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
            "renderorder": "right-down", "width": w, "height": h, "tilewidth": TILE,
            "tileheight": TILE, "infinite": False, "nextlayerid": 5,
            "nextobjectid": self.next_id,
            "tilesets": [{"firstgid": 1, "source": "../tilesets/station.tsj"}],
            "layers": [
                tile_layer(1, "Floor", floor_layer, {"sortingOrder": 0}),
                tile_layer(2, "Walls", wall_layer, {"sortingOrder": 1}),
                tile_layer(3, "Decor", decor_layer, {"sortingOrder": 2}),
                {"id": 4, "name": "Objects", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1,
                 "visible": True, "draworder": "topdown", "objects": self.objects},
            ],
        }

    def write(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(self.build(), f, indent=1, ensure_ascii=False)
            f.write("\n")


def prop(name, value):
    if isinstance(value, bool):
        return {"name": name, "type": "bool", "value": value}
    if isinstance(value, int):
        return {"name": name, "type": "int", "value": value}
    if isinstance(value, float):
        return {"name": name, "type": "float", "value": value}
    if isinstance(value, Ref):
        return {"name": name, "type": "object", "value": value.id}
    return {"name": name, "type": "string", "value": str(value)}


class Ref:
    """An object-typed property: a reference to another map object by its id."""

    def __init__(self, oid):
        self.id = oid


def output_root(doc):
    """The folder a level script writes assets/ under: --out, or the project root."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                        help="the folder to write assets/ under (default: the project root)")
    return parser.parse_args().out
