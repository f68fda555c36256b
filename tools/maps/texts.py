#!/usr/bin/env python3
"""Texts, a proof sheet of the game's words: start it with --scene Texts --lang N to read every
interface text, remark, floor title and achievement name of a language on screen (Left/Right
turn the page).

Run from the project root: python3 tools/maps/texts.py (writes assets/scenes/Texts.tmj).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from mapgen import Level, output_root  # noqa: E402

L = Level("Texts", 12, 9)
L.room(2, 2, 9, 6)
L.obj("GameManager", 1, 1, "GameManager", {"GameManager.Level": 1}, anywhere=True)
L.obj("LevelServices", 1, 2, "LevelServices", anywhere=True)
L.obj("MainCamera", 6, 4, "MainCamera", anywhere=True)
L.obj("dev/TextSheet", 1, 3, "TextSheet", anywhere=True)

root = output_root(__doc__)
L.write(os.path.join(root, "assets", "scenes", "Texts.tmj"))
