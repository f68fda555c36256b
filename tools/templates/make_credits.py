#!/usr/bin/env python3
"""Writes the credits: "menu/Credits" (the main menu's, closed by their own button or 5 s after
the text stops) and "story/TitoliDiCoda" (the end titles the escape ship rolls: the camera
drifts up, the text waits 4 s, scrolls, offers the way back to the main menu 10 s in, and 5 s
after it stops the level-end screen comes).

The roll is the game's title, its team by role, the parts the game is built with and their
licences (as Debian 12 names them in /usr/share/doc/<package>/copyright), and a last line.
Words that are translated are TranslatedLabel keys ("Credits..."); names stay as they are.

Run from the project root: python3 tools/templates/make_credits.py
"""
from templatefiles import json_writer, output_root

# Over the HUD (20), the controls (10) and the achievement notices (45), under the level-end
# screen (62) that the end titles place and the loading screen (100).
SORTING_ORDER = 58
SPEED = 110.0          # canvas units a second
SCREEN_HEIGHT = 1080   # the canvas matches the height: always 1080 units high
WIDTH = 1600

GOLD, TEAL, WHITE, GREY = "#ffffd36b", "#ff8ff8ff", "#ffffffff", "#ffb8c8d8"

ROLES = ["CreditsDesign", "CreditsProgramming", "CreditsArt", "CreditsSound", "CreditsWriting",
         "CreditsItalian", "CreditsSpanish", "CreditsFrench", "CreditsGerman"]

# (name, copyright line, licence key), in the words of each package's copyright file.
PARTS = [
    ("SDL2 (Simple DirectMedia Layer)", "© 1997–2023 Sam Lantinga and contributors",
     "CreditsZlib"),
    ("SDL2_image", "© 1997–2023 Sam Lantinga and contributors", "CreditsZlib"),
    ("SDL2_ttf", "© 2001–2022 Sam Lantinga", "CreditsZlib"),
    ("Box2D", "© 2006–2020 Erin Catto and contributors", "CreditsMit"),
    ("OpenAL Soft", "© 1999–2014 the OpenAL team, © 2009–2015 Chris Robinson and contributors",
     "CreditsLgpl"),
    ("nlohmann-json (JSON for Modern C++)", "© 2013–2022 Niels Lohmann", "CreditsMit"),
    ("DejaVu fonts", "© 2003 Bitstream, Inc. Bitstream Vera is a trademark of Bitstream, Inc.",
     "CreditsFonts"),
]


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(size, color, bold=False, value="", alignment=4):
    t = {"text": value, "fontSize": size, "alignment": alignment, "color": color,
         "raycastTarget": False, "horizontalOverflow": 0, "resizeTextForBestFit": True,
         "resizeTextMinSize": max(18, size * 2 // 3), "resizeTextMaxSize": size,
         "outlineWidth": 2, "outlineColor": "#c0000000"}
    if bold:
        t["fontStyle"] = 1
    return t


class Roll:
    """The lines of the roll, laid out downwards from its top."""

    def __init__(self):
        self.lines = []
        self.y = 0.0  # the next line's top, below the roll's top

    def line(self, name, size, color, bold=False, key=None, value="", height=None, gap=0):
        h = height or size * 1.35
        comps = {"RectTransform": rect((WIDTH, h), (0, -self.y - h / 2), (0.5, 0), (0.5, 0.5)),
                 "Text": text(size, color, bold, value)}
        if key:
            comps["TranslatedLabel"] = {"Key": key}
        self.lines.append({"name": name, "components": comps})
        centre = self.y + h / 2
        self.y += h + gap
        return centre

    def space(self, h):
        self.y += h


def roll():
    r = Roll()
    r.space(40)
    for i, key in enumerate(ROLES):
        r.line(f"Role{i}", 40, TEAL, True, key=key)
        r.line(f"Team{i}", 46, WHITE, key="CreditsTeam", gap=70)
    r.space(80)
    r.line("BuiltWith", 56, GOLD, True, key="CreditsBuiltWith", gap=50)
    for i, (name, rights, licence) in enumerate(PARTS):
        r.line(f"Part{i}", 42, WHITE, True, value=name)
        r.line(f"Licence{i}", 34, TEAL, key=licence)
        r.line(f"Rights{i}", 28, GREY, value=rights, gap=60)
    r.space(160)
    last = r.line("Thanks", 72, GOLD, True, key="CreditsThanks", height=110)
    # The roll's own text is the title; its top starts at the screen's bottom edge and the
    # roll stops with the last line in the middle of the screen.
    title = {"RectTransform": rect((WIDTH, 150), (0, 0), (0.5, 0), (0.5, 0)),
             "Text": text(120, WHITE, True, "HULLBREACH")}
    title["Text"]["outlineWidth"] = 4
    return {"name": "Roll", "components": title, "children": r.lines}, SCREEN_HEIGHT / 2 + last


def credits(ingame):
    node, stop = roll()
    if ingame:
        button = {"name": "MenuButton", "active": False,
                  "components": {"RectTransform": rect((420, 96), (-250, 80), (1, 0)),
                                 "Image": {"sprite": "sprite:button_plain"},
                                 "Button": {"onClick": [{"target": "@", "op": "MenuButton"}]}},
                  "children": [{"name": "Label",
                                "components": {"RectTransform": rect((330, 80)),
                                               "Text": text(38, WHITE, True),
                                               "TranslatedLabel": {"Key": "CreditsMenu"}}}]}
    else:
        button = {"name": "Exit", "active": False,
                  "components": {"RectTransform": rect((96, 96), (-70, -62), (1, 1)),
                                 "Image": {"sprite": "sprite:button_close"},
                                 "Button": {"onClick": [{"target": "@", "op": "Disattiva"}]}}}
    script = {"CreditiText": "@Screen/Roll", "Speed": SPEED, "StopPoint": round(stop, 1),
              "ButtonExit": f"@Screen/{button['name']}", "Ingame": ingame, "Musica": "@",
              "BranoMusica": "music_credits"}
    comps = {"AudioSource": {"bus": 1, "loop": True, "volume": 0.7, "spatial": False},
             "CreditiScript": script}
    children = [{"name": "Screen",
                 "components": {"RectTransform": {}, "Canvas": {"sortingOrder": SORTING_ORDER},
                                "NavigationGroup": {}},
                 "children": [
                     # Takes every touch under the roll; at the end the floor shows through.
                     {"name": "Back",
                      "components": {"RectTransform": stretch(),
                                     "Image": {"color": "#b8020509" if ingame else "#f4040a10"}}},
                     node,
                     button]}]
    if ingame:
        comps["TitoliDiCodaScript"] = {}
        script["velocitaCamera"] = 0.5
        script["PosCam"] = "@CameraStop"
        # Where the camera's drift stops: 6 units above where the titles are placed.
        children.append({"name": "CameraStop",
                         "components": {},
                         "transform": {"position": [0, 6, 0]}})
    return {
        "// ": ("The end titles: hidden until the escape ship shows them; the camera drifts up "
                "6 units, the roll waits 4 s, scrolls, the main-menu button comes 10 s into "
                "the scroll, and 5 s after the roll stops the level-end screen." if ingame else
                "The main menu's credits: hidden until the menu's credits button shows them; "
                "the close button comes after half a second, and they close by themselves 5 s "
                "after the roll stops."),
        "name": "TitoliDiCoda" if ingame else "Credits",
        "active": False,
        "components": comps,
        "children": children,
    }


root = output_root(__doc__)
write = json_writer(root)


write("assets/templates/menu/Credits.json", credits(False))
write("assets/templates/story/TitoliDiCoda.json", credits(True))
