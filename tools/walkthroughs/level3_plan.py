# The third floor's walkthrough plan (tools/walkthroughs/author.py): cells as in tools/maps/level3.py.
# The floor is a stand-in: the walk reads the notice, takes the coins and clears the first lab.
TITLE = "Level3 (stand-in): the lobby's notice, its coins, and the two walkers in the first lab"
START = "Level3"
ENDS_IN = "Level3"
PLAN = [
    ("wait", 5), ("tap", 760, 560),  # one joystick and the fire button
    ("wait", 20), ("fire", True),    # aim assist turns the gun on whatever comes
    ("go", 7, 8), ("wait", 60),      # under the notice
    ("go", 11, 10), ("go", 13, 8),   # the coins
    ("go", 17, 8), ("go", 21, 8),    # through the corridor into the lab
    ("wait", 240),                   # its walkers come and fall
    ("go", 24, 9), ("wait", 60),
]
