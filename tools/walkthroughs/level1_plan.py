# The first floor's walkthrough plan (tools/walkthroughs/author.py): cells as in tools/maps/level1.py.
TITLE = ("Level1: the bay, the power room's card and save station, the deck's terminal, the lab, "
         "the end screen")
START = "Level1"
ENDS_IN = "Level2"
PLAN = [
    ("wait", 5), ("tap", 760, 560),  # one joystick and the fire button
    ("wait", 20), ("fire", True),    # aim assist turns the gun on whatever comes
    ("wait", 120),                   # the bay's two walkers come and fall
    ("go", 10, 4),                   # the second gun
    ("go", 11, 10), ("go", 12, 11), ("go", 15, 12),  # the dead end off the bay, lower row
    ("key", "Right", 10), ("wait", 420),  # the cracked plating gives way to the shots
    ("go", 19, 12), ("go", 19, 14),  # the secret store closet
    ("go", 19, 12), ("go", 14, 11),
    ("go", 14, 7), ("go", 21, 8),    # through the bay's door
    ("key", "Right", 15), ("wait", 320),  # the camera shows the first zombie, feeding
    ("go", 22, 8),
    ("go", 23, 11), ("go", 24, 12),  # the key card by the crates
    ("go", 30, 13), ("key", "Down", 20),  # onto the save station
    ("wait", 200),                   # the station's teleport and SAVE GAME
    ("go", 30, 17), ("go", 30, 21),  # the card opens the deck's door
    ("go", 25, 21),                  # along the deck's north wall towards the terminal
    ("key", "Left", 20), ("wait", 30),  # into the hint on the action button: the game stands still
    ("key", "Return", 2), ("wait", 20),  # and Enter closes it
    ("go", 19, 22),                  # on to the terminal
    ("key", "Space", 2), ("wait", 10),
    ("press_until", "Space", "LabDoor", "Door", "ChiusaAChiave", False, 240),
    ("go", 18, 25), ("go", 16, 25),  # through the lab's door into its corridor
    ("key", "Left", 30), ("wait", 200),   # the camera shows the special-weapon station
    ("go", 14, 25),
    ("go", 8, 25),                   # the ambush wakes at both ends of the lab
    ("go", 13, 26), ("wait", 900),   # back down the corridor: they come in a line, and fall
    ("go", 7, 25), ("go", 7, 31), ("go", 5, 32), ("key", "Down", 30),  # the lift hatch
    ("wait", 500),                   # the level-end screen counts stars, coins, kills, deaths
    ("key", "Space", 2),             # and its continue leads down to the next floor
    ("scene", "Level2"),
]
