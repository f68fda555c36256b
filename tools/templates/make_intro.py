#!/usr/bin/env python3
"""Writes the intro's template "intro/Intro" and its pictures' timeline (assets/anims/intro.json).

The template is the whole intro but the scene's services (whose music source plays the intro's
bed, set by the map): the pictures (world sprites round the root, which sits where the camera
looks), the narrator (`IntroDialogue`), the sounds, the skip button and the way out
(`Introsound`), and a screen canvas with the letterbox bands, the narration label, the skip
button and its hint.

The timeline follows the narration, which starts a second into the scene and has fixed waits:
the station's distress call (0-12 s), the team picking it up (12 s, when its line comes), the
scout setting off for planet ZERO (bool "1", set by the narration at 16 s), the landing at the
station (bool "2", 24 s; touchdown at 27.6 s, with the 05:08 clock) and the fade out (bool "3",
set by the landing's own timeline at 32 s, when the last line goes). The fade calls
`ChangeLevel` at 36 s, once the longest narration (the translations add four silent seconds)
is over.

Run from the project root: python3 tools/templates/make_intro.py
"""
from templatefiles import json_writer, output_root

# Sound indices of Introsound.clip.
BEEP, RUMBLE, LANDING = 0, 1, 2
SOUNDS = ["sound:intro_beep", "sound:intro_rumble", "sound:intro_landing"]

# The states' clip lengths, in seconds.
SIGNAL_LENGTH = 12.0   # from the scene's start to the team's line
LANDING_ANIM3 = 8.0    # the landing's end, when the last line goes (24 s + 8 s)
END_CHANGE = 4.0       # the fade's end: 32 s + 4 s
BEEPS = [1.5, 3.5, 5.5, 7.5, 9.5]

# Where things stand, in world units from the root (the view's centre; 16:9 shows x -8.9..8.9
# and y -5..5, the letterbox bands hide the top and bottom tenth).
STATION_SIGNAL = (1.4, 1.0)
ANTENNA = (0.0, 2.06)  # the station's antenna tip from its centre, at scale 1
DOCK = (-2.7, 0.0)     # the spine's left end from the station's centre, at scale 0.8
LANDING_STATION = (2.0, 1.3)
SCOUT_NOSE = 1.19      # from the scout's centre to its nose, at scale 1
SCOUT_DOCKED_SCALE = 0.6


def sprite(name, layer="Default", order=0, color=None):
    r = {"sprite": "sprite:" + name, "sortingLayer": layer, "sortingOrder": order}
    if color:
        r["color"] = color
    return {"SpriteRenderer": r}


def obj(name, pos=(0, 0), scale=None, components=None, children=None, active=True, rotation=0):
    o = {"name": name}
    if not active:
        o["active"] = False
    t = {"position": [round(pos[0], 3), round(pos[1], 3), 0]}
    if rotation:
        t["rotation"] = rotation
    if scale is not None:
        s = scale if isinstance(scale, (list, tuple)) else (scale, scale)
        t["scale"] = [s[0], s[1], 1]
    o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def station(name, pos, scale, lamp_alpha=0.2):
    """The station with its red antenna lamp (blinked by the timeline)."""
    return obj(name, pos, scale, sprite("intro_station", order=1), [
        obj("Lamp", ANTENNA, 0.5, sprite("intro_glow", order=3,
                                          color=[1, 0.25, 0.2, lamp_alpha])),
    ])


def pictures():
    cruiser = obj("Cruiser", (-3.2, 0.2), 1.0, sprite("intro_cruiser", order=1), [
        obj("DishGlow", (-0.17, 1.38), 0.9, sprite("intro_glow", order=3, color=[0.4, 1, 1, 0])),
    ])
    rings = [obj("Ring%d" % k, (0, 0), 0.1, sprite("intro_ring", order=2, color=[1, 1, 1, 0]))
             for k in range(3)]
    signal = obj("Signal", (0, 0), None, None, [
        station("Station", STATION_SIGNAL, 0.85),
        obj("Rings", (STATION_SIGNAL[0] + ANTENNA[0], STATION_SIGNAL[1] + ANTENNA[1] * 0.85), None, None,
            rings),
    ])
    far = (6.6, 2.0)
    team = obj("Team", (0, 0), None, None, [
        station("FarStation", far, 0.22, lamp_alpha=0.8),
        obj("Rings", (far[0], far[1] + ANTENNA[1] * 0.22), None, None,
            [obj("Ring%d" % k, (0, 0), 0.1, sprite("intro_ring", order=2, color=[1, 1, 1, 0]))
             for k in range(2)]),
        cruiser,
    ], active=False)
    scout_ship = lambda: obj("Ship", (0, 0), 1.0, sprite("intro_scout", order=4), [
        obj("Flame", (-1.2, 0.0), 1.0, sprite("intro_flame", order=3)),
    ])
    scout = obj("Scout", (0, 0), None, None, [
        obj("Planet", (5.8, -2.2), 0.95, sprite("intro_planet", order=0)),
        obj("Mothership", (-6.4, 2.4), 0.38, sprite("intro_cruiser", order=1)),
        obj("Scout", (-5.6, 2.1), 0.5, None, [scout_ship()]),
    ], active=False)
    landing = obj("Landing", (0, 0), None, None, [
        obj("Horizon", (0, -5.2), 1.0, sprite("intro_horizon", order=0)),
        station("Station", LANDING_STATION, 0.8),
        obj("DockLight", (LANDING_STATION[0] + DOCK[0] - 0.1, LANDING_STATION[1] + 0.32), 0.45,
            sprite("intro_glow", order=3, color=[1, 0.25, 0.2, 1])),
        obj("Scout", (-9.5, 3.0), 0.9, None, [scout_ship()]),
        obj("Clock", (-5.4, 2.9), 1.0, sprite("intro_clock", "Foreground"), active=False),
    ], active=False)
    return [
        obj("Stars", (0, 0), 1.0, sprite("intro_stars", "BackGround")),
        signal, team, scout, landing,
        obj("Fade", (0, 0), [220, 110], sprite("intro_black", "Effects", 100)),
    ]


def rect(anchor_min, anchor_max, pivot, pos, size):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def label(text, size, alignment, **extra):
    t = {"text": text, "fontSize": size, "fontStyle": 1, "alignment": alignment,
         "color": "#e9f6ff", "outlineWidth": 3, "outlineColor": "#f0000000",
         "raycastTarget": False}
    t.update(extra)
    return t


BAND = 110  # the letterbox bands' height, canvas units


def screen():
    return {"name": "Screen",
            "components": {"RectTransform": {}, "Canvas": {"sortingOrder": 30}},
            "children": [
                {"name": "TopBand", "components": {
                    "RectTransform": rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, BAND)),
                    "Image": {"color": "#ff000000", "raycastTarget": False}}},
                {"name": "BottomBand", "components": {
                    "RectTransform": rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, BAND)),
                    "Image": {"color": "#ff000000", "raycastTarget": False}}},
                # The narration: the lower third, over the bottom band's edge.
                {"name": "Narration", "components": {
                    "RectTransform": rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 120), (1560, 240)),
                    "Text": label("", 58, 4, resizeTextForBestFit=True, resizeTextMinSize=40,
                                  resizeTextMaxSize=58, lineSpacing=1.05)}},
                # The whole screen is the skip button; the icon shows where to look.
                {"name": "Skip", "components": {
                    "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "sizeDelta": [0, 0]},
                    "Image": {"color": "#00000000"},
                    "Button": {"onClick": [{"target": "@", "op": "TastoSalta"}]}},
                 "children": [
                     {"name": "Icon", "components": {
                         "RectTransform": rect((1, 1), (1, 1), (0.5, 0.5), (-84, -BAND / 2),
                                               (96, 64)),
                         "Image": {"sprite": "sprite:intro_skip", "raycastTarget": False}}},
                 ]},
                {"name": "Hint", "components": {
                    "RectTransform": rect((1, 1), (1, 1), (1, 0.5), (-150, -BAND / 2),
                                          (1000, 70)),
                    "Text": label("Tap again to skip", 40, 5, color="#c9f7ff"),
                    "TranslatedLabel": {"Key": "TestoSalta"}}},
            ]}


def intro():
    return {
        "// ": "The intro: its pictures with their timeline, the narrator, the sounds, the skip "
               "button and the way out. Place it where the camera looks.",
        "name": "Intro",
        "components": {
            "Animator": {"controller": "anim:intro"},
            "AudioSource": {"spatial": False, "volume": 0.9},
            "IntroDialogue": {"Text": "@Screen/Narration", "Anim": "@"},
            "Introsound": {"clip": SOUNDS, "Source": "@", "TestoSalta": "@Screen/Hint"},
        },
        "children": pictures() + [screen()],
    }


# --- the timeline ----------------------------------------------------------------------------

GROUPS = ["Signal", "Team", "Scout", "Landing"]


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 3), round(v, 4)] for t, v in keys]}


def show_only(group):
    """The picture of this state shows, the others hide, from its first moment."""
    return [curve(g, "active", [(0, 1 if g == group else 0)]) for g in GROUPS]


def fade_in(seconds):
    return curve("Fade", "color.a", [(0, 1), (seconds, 0)])


def rings(base, emissions, count, seconds, grow):
    """Rings that leave at the given times, taking turns; each ring's curves in one list."""
    per = {k: [] for k in range(count)}
    for n, t in enumerate(emissions):
        per[n % count].append(t)
    out = []
    for k, times in per.items():
        s, a = [(0, 0.05)], [(0, 0)]
        for t in times:
            s += [(t - 0.01, 0.05), (t, 0.05), (t + seconds, grow)]
            a += [(t - 0.01, 0), (t, 0.95), (t + seconds, 0)]
        path = "%s/Ring%d" % (base, k)
        out += [curve(path, "scale.x", s), curve(path, "scale.y", s), curve(path, "color.a", a)]
    return out


def blink(path, times, low, high, off=0.5):
    keys = [(0, low)]
    for t in times:
        keys += [(t - 0.01, low), (t, high), (t + off, low)]
    return curve(path, "color.a", keys)


def flicker(path, length, base=1.0, step=0.08):
    keys, n = [], 0
    t = 0.0
    while t <= length + 1e-6:
        keys.append((t, base * (1.12 if n % 2 else 0.86)))
        t += step
        n += 1
    return curve(path, "scale.x", keys)


def signal_clip():
    st = "Signal/Station"
    curves = show_only("Signal") + [
        curve("Fade", "color.a", [(0, 1), (2.5, 0)]),
        curve(st, "rotation", [(0, 5), (SIGNAL_LENGTH, -4)]),
        curve(st, "position.x", [(0, STATION_SIGNAL[0] + 0.5), (SIGNAL_LENGTH, STATION_SIGNAL[0] - 0.3)]),
        curve("Signal", "scale.x", [(0, 1), (SIGNAL_LENGTH, 1.1)]),
        curve("Signal", "scale.y", [(0, 1), (SIGNAL_LENGTH, 1.1)]),
        blink(st + "/Lamp", BEEPS, 0.2, 1.0),
    ] + rings("Signal/Rings", BEEPS, 3, 3.0, 3.2)
    events = [{"time": t, "function": "Sound1", "int": BEEP} for t in BEEPS]
    return {"length": SIGNAL_LENGTH, "loop": False, "curves": curves, "events": events}


def team_clip():
    # Two calls reach the cruiser's dish: it lights as each ring gets there.
    calls = [0.4, 2.4]
    travel = 2.4
    curves = show_only("Team") + [
        fade_in(0.7),
        curve("Team/Cruiser", "position.x", [(0, -3.4), (8, -2.2)]),
        curve("Team/Cruiser", "position.y", [(0, 0.1), (4, 0.3), (8, 0.1)]),
        blink("Team/FarStation/Lamp", calls, 0.3, 1.0),
        blink("Team/Cruiser/DishGlow", [t + travel for t in calls], 0, 1.0, off=0.8),
    ] + rings("Team/Rings", calls, 2, travel + 0.6, 5.2)
    events = [{"time": t, "function": "Sound1", "int": BEEP} for t in calls]
    return {"length": 8.0, "loop": False, "curves": curves, "events": events}


def scout_clip():
    length = 8.0
    s = "Scout/Scout"
    curves = show_only("Scout") + [
        fade_in(0.6),
        curve("Scout/Planet", "rotation", [(0, 0), (length, -3)]),
        curve("Scout/Mothership", "position.x", [(0, -6.4), (length, -6.9)]),
        curve(s, "position.x", [(0, -5.6), (1.2, -4.4), (length, 2.6)]),
        curve(s, "position.y", [(0, 2.1), (1.2, 1.8), (length, 0.5)]),
        curve(s, "rotation", [(0, -4), (length, -12)]),
        curve(s, "scale.x", [(0, 0.5), (1.2, 0.85), (length, 0.42)]),
        curve(s, "scale.y", [(0, 0.5), (1.2, 0.85), (length, 0.42)]),
        flicker(s + "/Ship/Flame", length),
    ]
    events = [{"time": 0.2, "function": "Sound1", "int": RUMBLE}]
    return {"length": length, "loop": False, "curves": curves, "events": events}


def landing_clip():
    touch = 3.6
    st = "Landing/Station"
    s = "Landing/Scout"
    docked_x = LANDING_STATION[0] + DOCK[0] - SCOUT_NOSE * SCOUT_DOCKED_SCALE
    docked_y = LANDING_STATION[1]
    jolt = [(touch, 0), (touch + 0.08, -0.06), (touch + 0.2, 0.03), (touch + 0.35, 0)]
    flame = flicker(s + "/Ship/Flame", touch, base=1.0)
    flame["keys"] = [[t, v * (1.0 if t < 2.6 else max(0.2, 1 - (t - 2.6))) ] for t, v in flame["keys"]]
    curves = show_only("Landing") + [
        fade_in(0.7),
        curve(st, "position.y", [(t, LANDING_STATION[1] + d) for t, d in jolt]),
        curve(s, "position.x", [(0, -9.5), (1.6, -4.6), (2.8, docked_x - 0.25), (touch, docked_x)]),
        curve(s, "position.y", [(0, 3.0), (1.6, 2.0), (2.8, docked_y + 0.05), (touch, docked_y)] +
              [(t, docked_y + d) for t, d in jolt[1:]]),
        curve(s, "scale.x", [(0, 0.9), (touch, SCOUT_DOCKED_SCALE)]),
        curve(s, "scale.y", [(0, 0.9), (touch, SCOUT_DOCKED_SCALE)]),
        curve(s, "rotation", [(0, -8), (2.0, -3), (touch, 0)]),
        flame,
        curve(s + "/Ship/Flame", "active", [(0, 1), (touch, 0)]),
        # The dock's light turns from red to green as the clamps close.
        curve("Landing/DockLight", "color.r", [(0, 1), (touch - 0.05, 1), (touch + 0.1, 0.25)]),
        curve("Landing/DockLight", "color.g", [(0, 0.25), (touch - 0.05, 0.25), (touch + 0.1, 1)]),
        curve("Landing/DockLight", "color.b", [(0, 0.2), (touch - 0.05, 0.2), (touch + 0.1, 0.55)]),
        blink(st + "/Lamp", [0.5, 2.5], 0.2, 1.0),
        curve("Landing/Clock", "active", [(0, 0), (touch, 1)]),
        curve("Landing/Clock", "color.a", [(0, 0), (touch, 1), (touch + 0.4, 0.35), (touch + 0.8, 1),
                                           (touch + 1.2, 0.35), (touch + 1.6, 1)]),
    ]
    events = [{"time": touch - 0.4, "function": "Sound1", "int": LANDING},
              {"time": LANDING_ANIM3, "function": "Anim3"}]
    return {"length": LANDING_ANIM3, "loop": False, "curves": curves, "events": events}


def end_clip():
    return {"length": END_CHANGE, "loop": False,
            "curves": [curve("Fade", "color.a", [(0, 0), (3.0, 1)])],
            "events": [{"time": END_CHANGE, "function": "ChangeLevel"}]}


def controller():
    # Each bool leads on from wherever the pictures are, and only forward.
    return {
        "parameters": {"1": "bool", "2": "bool", "3": "bool"},
        "clips": {"signal": signal_clip(), "team": team_clip(), "scout": scout_clip(),
                  "landing": landing_clip(), "end": end_clip()},
        "states": {"Signal": {"clip": "signal"}, "Team": {"clip": "team"},
                   "Scout": {"clip": "scout"}, "Landing": {"clip": "landing"},
                   "End": {"clip": "end"}},
        "default": "Signal",
        "transitions": [
            {"from": "Any", "to": "End", "when": [["3", "true"]]},
            {"from": "Any", "to": "Landing", "when": [["2", "true"], ["3", "false"]]},
            {"from": "Any", "to": "Scout", "when": [["1", "true"], ["2", "false"], ["3", "false"]]},
            {"from": "Signal", "to": "Team", "exitTime": 1.0},
        ],
    }


root = output_root(__doc__)
write = json_writer(root)


write("assets/templates/intro/Intro.json", intro())
write("assets/anims/intro.json", controller())
