# The second floor's walkthrough plan (tools/walkthroughs/author.py): cells as in tools/maps/level2.py.
# The walk ends through the lift hatch in the supervisor's office and the level-end screen.
TITLE = "Level2: the loading hall, the conveyor gallery, the save station, the cold store, the office"
START = "Level2"
ENDS_IN = "Level3"
PLAN = [
    ("wait", 5), ("tap", 760, 560),  # one joystick and the fire button
    ("wait", 20), ("fire", True),    # aim assist turns the gun on whatever comes
    ("wait", 200),                   # the thin zombies and the small droid come and fall
    ("go", 16, 7), ("go", 24, 8),    # into the conveyor gallery
    ("go", 34, 8), ("go", 34, 11),   # to the way down
    ("key", "Down", 30), ("wait", 150),  # the save station
    ("go", 34, 15), ("go", 34, 18),  # into the cold store
    ("wait", 240),                   # its guards come and fall
    ("go", 22, 21), ("go", 15, 21),  # to the office's corridor
    ("go", 8, 21), ("go", 5, 22),    # the office
    ("go", 5, 25), ("key", "Down", 30),  # the lift hatch
    ("wait", 500),                   # the level-end screen counts stars, coins, kills, deaths
    ("key", "Space", 2),             # and its continue leads down to the laboratories
    ("scene", "Level3"),
]
