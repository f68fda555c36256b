#!/usr/bin/env python3
"""Introduzione, the opening of a new game: the narrated pictures of how the explorer came to
the station (template "intro/Intro"), with the scene's game state and services. At its end, or
after two taps on the skip button, the first floor follows the first time and the main menu
every time after.

Run from the project root: python3 tools/maps/intro.py (writes assets/scenes/Introduzione.tmj).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from mapgen import Level, output_root  # noqa: E402

# No floor: the pictures hang in space round the view's centre.
L = Level("Introduzione", 24, 14)
CENTRE = (12, 7)
L.obj("GameManager", 1, 1, "GameManager", {"GameManager.Level": 0}, anywhere=True)
# The services' music source plays the intro's own bed.
L.obj("LevelServices", 1, 2, "LevelServices",
      {"Music/AudioSource.clip": "sound:music_intro", "Music/AudioSource.volume": 0.6},
      anywhere=True)
L.obj("MainCamera", *CENTRE, "MainCamera", {"FollowCamera.confineToMap": False}, anywhere=True)
L.obj("intro/Intro", *CENTRE, "Intro", anywhere=True)

root = output_root(__doc__)
L.write(os.path.join(root, "assets", "scenes", "Introduzione.tmj"))
