# Arena1's walkthrough plan (tools/walkthroughs/author.py): cells as in tools/maps/arena.py.
# The player holds the south side of the hold, stepping back from what comes round the block
# while aim assist shoots; a weapon put up for sale at the stand is closed so the preparation
# goes on. In the finale he is put at the east end of the south band and the giant zombie lands
# at its west end: he keeps his distance and shoots it down.
TITLE = "Arena1: the cargo ring's wave from the south side and the giant zombie, to the arena end screen"
START = "Arena1"
ENDS_IN = "Arena1"
ENDS_WITH = "EndLevel_Arena"
PLAN = [
    ("wait", 5), ("tap", 760, 560),  # one joystick and the fire button
    ("wait", 200),                   # the shop stand comes after 3 s
    ("close_stands",),
    ("go", 18, 21), ("fire", True),
    ("until", "Zombie1L", 3000),     # the wave begins
    ("fight", 7200, 18, 20, "BigZombie"),         # the wave, to the giant's landing
    ("fight", 7200, 30, 20, "EndLevel_Arena"),    # the giant
    ("wait", 60),
]
