# Arena3's walkthrough plan (tools/walkthroughs/author.py): cells as in tools/maps/arena.py.
# The player holds his ground, stepping back from what closes in while aim assist shoots; a
# weapon put up for sale at the stand is closed so the preparation goes on.
TITLE = "Arena3: the twin halls' wave from the west hall, to the arena end screen"
START = "Arena3"
ENDS_IN = "Arena3"
ENDS_WITH = "EndLevel_Arena"
PLAN = [
    ("wait", 5), ("tap", 760, 560),  # one joystick and the fire button
    ("wait", 200),                   # the shop stand comes after 3 s
    ("close_stands",),
    ("go", 6, 11), ("fire", True),
    ("until", "Zombie1L", 3000),     # the wave begins
    ("fight", 7200, 6, 11, "EndLevel_Arena"),  # the wave and the finale
    ("until", "EndLevel_Arena", 3000),
    ("wait", 60),
]
