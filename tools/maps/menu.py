#!/usr/bin/env python3
"""Menu, the main menu the game opens with: the title screen and its panels (template
"menu/Menu") with the scene's game state (marked as the menu) and services (the save keeper in
its menu role; the menu plays its own music, so the services' track stays quiet).

Run from the project root: python3 tools/maps/menu.py (writes assets/scenes/Menu.tmj).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from mapgen import Level, Ref, output_root  # noqa: E402

# No floor: the menu is all interface.
L = Level("Menu", 24, 14)
CENTRE = (12, 7)
L.obj("GameManager", 1, 1, "GameManager", {"GameManager.Level": 0, "GameManager.Menu": True},
      anywhere=True)
L.obj("LevelServices", 1, 2, "LevelServices",
      {"SavedSystem/SavedSystem.InMenu": True, "Music/AudioSource.playOnAwake": False},
      anywhere=True)
L.obj("MainCamera", *CENTRE, "MainCamera", {"FollowCamera.confineToMap": False}, anywhere=True)
# The credits roll over the menu, hidden until its credits button.
credits = L.obj("menu/Credits", *CENTRE, "Credits", anywhere=True)
L.obj("menu/Menu", *CENTRE, "Menu", {"MenuScript.Credit": Ref(credits)}, anywhere=True)

root = output_root(__doc__)
L.write(os.path.join(root, "assets", "scenes", "Menu.tmj"))
