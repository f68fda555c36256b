#!/usr/bin/env python3
"""Writes the main menu: the template "menu/Menu" (the title screen with its buttons, the
character, floor and arena lists, the options and their pages, the cassette player), the
boss-skin preview "menu/BossSkin" the menu places on its first frame, and the panels' animation
"menu_panel" (bool "on"). The credits are their own template, placed in the menu's scene.

Run from the project root: python3 tools/templates/make_menu.py
"""
from templatefiles import json_writer, output_root

# Under the loading screen (100), the layout choice (50) and the services' button (21).
SORTING_ORDER = 5
PANEL = (1200, 820)
BUTTON = (480, 104)
GOLD = "#ffd27a"
WHITE = "#ffffff"

# The explorers of the character select: the operation that picks each, its name and its skin.
CHARACTERS = [("Max", "Max", "skin_max"), ("BibBuble", "Bib Buble", "skin_bibbuble"),
              ("Figo", "Figo", "skin_figo"), ("Droid", "Droid", "skin_droid"),
              ("Bear", "Bear", "skin_bear"), ("BossSkin", "Boss", "skin_boss")]
# The music tracks of the cassette, by name in the sound index, and their titles. Track 0 plays
# over the menu, track 1 while a character and a floor are chosen.
TRACKS = [("music_menu", "Hullbreach"), ("music_select", "Briefing"), ("music_floors_a", "Triage"),
          ("music_floors_b", "Deep Levels"), ("music_floors_c", "Greenhouse"),
          ("music_boss", "Boss Fight"), ("music_arena", "Arena"), ("music_final", "Exit"),
          ("music_credits", "Credits"), ("music_station", "Station")]


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def text(size, alignment=4, color=WHITE, bold=True, value="", fit=True):
    t = {"text": value, "fontSize": size, "alignment": alignment, "color": color,
         "raycastTarget": False, "fontStyle": 1 if bold else 0, "outlineWidth": 2,
         "outlineColor": "#000000c0"}
    if fit:
        t.update(resizeTextForBestFit=True, resizeTextMinSize=20, resizeTextMaxSize=size)
    return t


def label(name, size, pos, font, key=None, value="", alignment=4, color=WHITE, anchor=(0.5, 0.5)):
    comps = {"RectTransform": rect(size, pos, anchor), "Text": text(font, alignment, color,
                                                                     value=value)}
    if key:
        comps["TranslatedLabel"] = {"Key": key}
    return {"name": name, "components": comps}


def image(name, size, pos=(0, 0), sprite=None, color=None, children=(), active=True, **comps):
    img = {"raycastTarget": False}
    if sprite:
        img["sprite"] = f"sprite:{sprite}"
        img["preserveAspect"] = True
    if color:
        img["color"] = color
    node = {"name": name, "components": {"RectTransform": rect(size, pos), "Image": img, **comps},
            "children": list(children)}
    if not active:
        node["active"] = False
    return node


def button(name, pos, calls=(), key=None, value="", size=BUTTON, font=46, sprite="button_plain",
           children=(), active=True, color=None):
    img = {"sprite": f"sprite:{sprite}"}
    if color:
        img["color"] = color
    node = {"name": name,
            "components": {"RectTransform": rect(size, pos), "Image": img,
                           "Button": {"onClick": [{"target": t, "op": op, **arg}
                                                  for t, op, arg in calls]}},
            "children": ([label("Label", (size[0] - 40, size[1] - 16), (0, 0), font, key, value)]
                         if key or value else []) + list(children)}
    if not active:
        node["active"] = False
    return node


def close(name, calls=(), active=True):
    return button(name, (PANEL[0] / 2 - 60, PANEL[1] / 2 - 60), calls, size=(96, 96),
                  sprite="button_close", active=active)


def panel(name, title, content, title_key=None, extra=None, size=PANEL):
    """A panel that slides in over the menu: its animator's "on" shows and hides "Body"."""
    # Keys and a controller start on the panel's first control that is not its close button.
    first = next((c["name"] for c in content if "Button" in c["components"]
                  and not c["name"].startswith("Close")), None)
    nav = {"firstSelected": [f"@{name}/Body/Frame/{first}"]} if first else {}
    # Escape or a controller's B closes the panel as its close button does.
    own_close = any(c["name"] == "Close" for c in content)
    nav["cancel"] = f"@{name}/Body/Frame/Close" if own_close else "@CloseAll"
    body = {"name": "Body",
            "active": False,
            "components": {"RectTransform": stretch(), "CanvasGroup": {}, "NavigationGroup": nav},
            "children": [
                {"name": "Dim", "components": {"RectTransform": stretch(),
                                               "Image": {"color": [0, 0.02, 0.05, 0.7]}}},
                {"name": "Frame",
                 "components": {"RectTransform": rect(size),
                                "Image": {"sprite": "sprite:endlevel_panel"}},
                 "children": [label("Title", (size[0] - 240, 100), (0, size[1] / 2 - 80), 60,
                                    title_key, title)] + content}]}
    comps = {"RectTransform": stretch(), "Animator": {"controller": "anim:menu_panel"}}
    comps.update(extra or {})
    return {"name": name, "components": comps, "children": [body]}


def main_screen():
    # Continue stands on top: without a save it is hidden and the others keep their places.
    col = [("Continue", "MenuContinue", [], 250), ("Start", "MenuPlay", [], 130),
           ("Arena", "MenuArena", [("@", "AlenaSelct", {})], 10),
           ("Options", "MenuOptions", [], -110), ("Credits", "MenuCredits", [], -230)]
    buttons = [button(n, (0, y), calls, key) for n, key, calls, y in col]
    cassette = {"name": "Cassette",
                "components": {"RectTransform": rect((620, 120), (40, 40), (0, 0), (0, 0))},
                "children": [
                    button("Button", (-250, 0), size=(110, 110), sprite="menu_tape"),
                    label("Track", (480, 90), (60, 0), 38, value="", alignment=3, color=GOLD)]}
    return [
        {"name": "Background", "components": {"RectTransform": stretch(),
                                              "Image": {"color": "#05080e",
                                                        "raycastTarget": False}}},
        image("Stars", (1920, 1080), sprite="intro_stars"),
        image("Station", (900, 560), (470, 60), sprite="intro_station"),
        label("Title", (1400, 200), (0, 380), 150, value="HULLBREACH", color=GOLD),
        {"name": "Main", "components": {"RectTransform": rect((600, 700), (-420, -60))},
         "children": buttons},
        cassette,
    ]


def character_panel():
    preview = {"name": "Preview",
               "components": {"RectTransform": rect((360, 430), (-330, -30))},
               "children": [image(n, (300, 360), (0, 0), skin)
                            for n, _, skin in CHARACTERS[:5]]
                           + [{"name": "Boss", "components": {"RectTransform": rect((300, 360))}}]}
    grid = []
    for i, (op, name, skin) in enumerate(CHARACTERS):
        x, y = 120 + (i % 3) * 200, 90 - (i // 3) * 250
        grid.append(button(op, (x, y), [("@SelectPlayer", "ActivateWeapon", {"int": i}),
                                         ("@SelectPlayer", op, {})],
                           size=(180, 230), sprite="hud_inventory_frame",
                           active=op != "BossSkin",
                           children=[image("Face", (130, 156), (0, 18), skin),
                                     label("Name", (170, 44), (0, -88), 30, value=name)]))
    content = [preview] + grid + [close("Close")]
    return panel("SelectPlayer", "", content,
                 extra={"SelectCharacter": {"Player": [f"@SelectPlayer/Body/Frame/Preview/{n}"
                                                       for n, _, _ in CHARACTERS[:5]]
                                            + ["@SelectPlayer/Body/Frame/Preview/Boss"]}})


def level_panel():
    buttons = []
    for n in range(1, 11):
        x, y = -440 + ((n - 1) % 5) * 220, 110 - ((n - 1) // 5) * 260
        stars = []
        for s in range(3):
            stars.append(image(f"Star{s + 1}", (56, 56), (-60 + s * 60, -62), "endlevel_star",
                               children=[image("Mask", (56, 56), (0, 0), "endlevel_star_slot")]))
        buttons.append(button(f"Level{n}", (x, y), [("@", f"Level{n}", {})], value=str(n),
                              size=(190, 220), font=90, sprite="hud_inventory_frame",
                              children=stars + [image("Dark", (190, 220), (0, 0),
                                                      color=[0, 0, 0, 0.72], active=n != 1,
                                                      children=[image("Lock", (60, 70), (0, 40),
                                                                      "menu_lock")])]))
    star_lists = {f"Star{n}": [f"@SelectLevel/Body/Frame/Level{n}/Star{s}/Mask" for s in (1, 2, 3)]
                  for n in range(1, 11)}
    level_star = dict(star_lists)
    level_star["livelliOscurati"] = [f"@SelectLevel/Body/Frame/Level{n}/Dark" for n in range(1, 11)]
    level_star["ButtonLevvel"] = [f"@SelectLevel/Body/Frame/Level{n}" for n in range(1, 11)]
    return panel("SelectLevel", "", buttons + [close("Close")],
                 extra={"LevelStar": level_star})


def arena_panel():
    buttons = []
    for n in range(1, 6):
        x = -440 + (n - 1) * 220
        buttons.append(button(f"Arena{n}", (x, -20), [("@", f"Arena{n}", {})], value=str(n),
                              size=(190, 220), font=90, sprite="hud_inventory_frame",
                              children=[image("Dark", (190, 220), (0, 0), color=[0, 0, 0, 0.72],
                                              children=[image("Lock", (72, 84), (0, 0),
                                                              "menu_lock")])]))
    return panel("SelectArena", "", buttons + [close("Close", [("@", "ExitSottopannelloPlayer", {})])],
                 title_key="MenuSelectArena")


def options_panel():
    content = [button("Language", (0, 150), key="MenuLanguage"),
               button("Audio", (0, 20), key="MenuAudio"),
               button("Gameplay", (0, -110), key="MenuGameplay"),
               # The desktop's own settings: window, music and effects, subtitles, bindings.
               {"name": "Desktop", "components": {"RectTransform": rect((1000, 150), (0, -270))},
                "children": [button("Open", (0, 0), key="DeskTitle", size=(720, 104))]},
               close("Close")]
    return panel("Options", "", content, title_key="MenuOptions")


def language_panel():
    langs = [("LinguaInglese", "English"), ("LinguaItaliana", "Italiano"),
             ("LinguaSpagnola", "Español"), ("LinguaFrancese", "Français"),
             ("LinguaTedesca", "Deutsch")]
    content = [button(op, (0, 190 - i * 118), [("@", op, {})], value=name, size=(480, 100))
               for i, (op, name) in enumerate(langs)]
    return panel("Language", "", content, title_key="MenuLanguage")


def slider(name, path, size=(800, 60), pos=(0, -40)):
    """A 0-1 slider; path is its own path from the template's root, for its fill and handle."""
    return {"name": name,
              "components": {"RectTransform": rect(size, pos),
                             "Slider": {"value": 1, "fillRect": f"{path}/Fill Area/Fill",
                                        "handleRect": f"{path}/Handle Area/Handle"}},
              "children": [
                  {"name": "Background",
                   "components": {"RectTransform": {"anchorMin": [0, 0.3], "anchorMax": [1, 0.7],
                                                    "sizeDelta": [0, 0]},
                                  "Image": {"color": "#101822"}}},
                  {"name": "Fill Area",
                   "components": {"RectTransform": {"anchorMin": [0, 0.3], "anchorMax": [1, 0.7],
                                                    "sizeDelta": [-30, 0]}},
                   "children": [{"name": "Fill",
                                 "components": {"RectTransform": {"sizeDelta": [10, 0]},
                                                "Image": {"color": "#ffc850"}}}]},
                  {"name": "Handle Area",
                   "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                    "sizeDelta": [-30, 0]}},
                   "children": [{"name": "Handle",
                                 "components": {"RectTransform": {"sizeDelta": [70, 10]},
                                                "Image": {"sprite": "sprite:joystick_knob",
                                                          "preserveAspect": True}}}]}]}


def audio_panel():
    content = [label("Caption", (800, 80), (0, 80), 50, "MenuVolume"),
               slider("Volume", "@Audio/Body/Frame/Volume")]
    return panel("Audio", "", content, title_key="MenuAudio")


def gameplay_panel():
    # The chosen layout wears a gold star at its corner.
    mark = lambda name: image(name, (80, 80), (150, 90), "endlevel_star")  # noqa: E731
    content = [
        button("OneStick", (-300, 150), size=(320, 200), sprite="layout_one_stick",
               children=[mark("Selected"), label("Name", (320, 50), (0, -130), 34, "MenuOneStick")]),
        button("TwoSticks", (300, 150), size=(320, 200), sprite="layout_two_sticks",
               children=[mark("Selected"), label("Name", (320, 50), (0, -130), 34, "MenuTwoSticks")]),
        {"name": "AimAssist", "components": {"RectTransform": rect((900, 110), (0, -90))},
         "children": [label("Caption", (560, 90), (-150, 0), 44, alignment=5),
                      button("Toggle", (250, 0), size=(110, 110), sprite="menu_aim_on")]},
        {"name": "Subtitles", "components": {"RectTransform": rect((900, 110), (0, -230))},
         "children": [label("Caption", (460, 90), (-200, 0), 44, alignment=5),
                      button("Minus", (110, 0), [("@", "velocitaSubMeno", {})], value="−",
                             size=(100, 100), font=60),
                      label("Value", (110, 90), (230, 0), 54, value="0"),
                      button("Plus", (350, 0), [("@", "velocitaSubPiu", {})], value="+",
                             size=(100, 100), font=60)]},
    ]
    return panel("Gameplay", "", content, title_key="MenuGameplay")


DESKTOP = (1640, 900)
DESKTOP_SLOTS = (170, 330, 510, 670)
ROWS = 8  # the bound actions: four moves, fire, action, weapon swap, EMP bomb  # the x of key 1, key 2, controller 1, controller 2


def desktop_panel():
    """The desktop page: window, the two volumes and the subtitles on the left, the bindings
    (each action with its two keys and two controller buttons) on the right."""
    F = "@DesktopPage/Body/Frame"
    cap = lambda name, key, y: label(name, (340, 70), (-620, y), 36, key, alignment=3)  # noqa: E731
    toggle = lambda name, y: button(name, (-330, y), value="-", size=(200, 80),  # noqa: E731
                                    font=38)
    left = [cap("FullscreenCaption", "DeskFullscreen", 250), toggle("Fullscreen", 250),
            cap("MusicCaption", "DeskMusic", 150),
            slider("Music", f"{F}/Music", (260, 54), (-340, 150)),
            cap("EffectsCaption", "DeskEffects", 50),
            slider("Effects", f"{F}/Effects", (260, 54), (-340, 50)),
            label("SizeCaption", (560, 70), (-540, -60), 36, "DeskSubtitleSize"),
            *[button(f"Size{i}", (-720 + i * 180, -150), value="-", size=(170, 80), font=32)
              for i in range(3)],
            cap("BackdropCaption", "DeskSubtitleBackground", -270), toggle("Backdrop", -270)]
    heads = [label("KeysCaption", (320, 60), ((DESKTOP_SLOTS[0] + DESKTOP_SLOTS[1]) / 2, 280), 34,
                   "DeskKeys", color=GOLD),
             label("PadCaption", (320, 60), ((DESKTOP_SLOTS[2] + DESKTOP_SLOTS[3]) / 2, 280), 34,
                   "DeskPad", color=GOLD)]
    rows = []
    for r in range(ROWS):
        y = 205 - r * 64
        rows.append({"name": f"Row{r}", "components": {"RectTransform": rect((1000, 70), (300, y))},
                     "children": [label("Action", (250, 60), (-330, 0), 28, alignment=3)]
                     + [button(f"Slot{c}", (x - 300, 0), value="-", size=(150, 58), font=22)
                        for c, x in enumerate(DESKTOP_SLOTS)]})
    bottom = [button("Reset", (420, -315), key="DeskReset", size=(600, 84), font=36),
              label("Status", (960, 60), (300, -392), 30, color=GOLD)]
    close_b = button("Close", (DESKTOP[0] / 2 - 60, DESKTOP[1] / 2 - 60), size=(96, 96),
                     sprite="button_close")
    rowpath = lambda r: f"{F}/Row{r}"  # noqa: E731
    script = {
        "OpenButton": "@Options/Body/Frame/Desktop/Open", "CloseButton": f"{F}/Close",
        "Page": "@DesktopPage",
        "Sources": "@", "Clic": "sound:ui_press", "Preso": "sound:ui_select",
        "Rifiuto": "sound:refused",
        "FullscreenButton": f"{F}/Fullscreen", "FullscreenValue": f"{F}/Fullscreen/Label",
        "BackdropButton": f"{F}/Backdrop", "BackdropValue": f"{F}/Backdrop/Label",
        "ResetButton": f"{F}/Reset", "Status": f"{F}/Status",
        "MusicSlider": f"{F}/Music", "EffectsSlider": f"{F}/Effects",
        "SizeButtons": [f"{F}/Size{i}" for i in range(3)],
        "SizeLabels": [f"{F}/Size{i}/Label" for i in range(3)],
        "ActionLabels": [f"{rowpath(r)}/Action" for r in range(ROWS)],
        "Slots": [f"{rowpath(r)}/Slot{c}" for r in range(ROWS) for c in range(4)],
        "SlotLabels": [f"{rowpath(r)}/Slot{c}/Label" for r in range(ROWS) for c in range(4)],
    }
    return panel("DesktopPage", "", left + heads + rows + bottom + [close_b],
                 title_key="DeskTitle", extra={"DesktopOptions": script}, size=DESKTOP)


def cassette_panel():
    content = [image("Tape", (340, 340), (0, 40), "menu_tape"),
               button("Back", (-330, 40), [], value="◀◀", size=(150, 120), font=50),
               button("Forward", (330, 40), [], value="▶▶", size=(150, 120), font=50),
               close("Close")]
    return panel("CassettePlayer", "", content, title_key="MenuMusic")


def menu():
    P = "@"
    sub = lambda n: f"@{n}"  # noqa: E731
    F = lambda n, path: f"@{n}/Body/Frame/{path}"  # noqa: E731
    script = {
        "BossSkinButton": F("SelectPlayer", "BossSkin"),
        "posizioneSpawn": F("SelectPlayer", "Preview/Boss"),
        "ContinueB": "@Main/Continue",
        "StartB": "@Main/Start", "OptionsB": "@Main/Options", "BuyB": "@Main/Credits",
        "LanguageB": F("Options", "Language"), "AudioB": F("Options", "Audio"),
        "GameplayB": F("Options", "Gameplay"), "ExitOpzioniB": F("Options", "Close"),
        "AnimatorOpzioni": sub("Options"), "SottoPLingua": sub("Language"),
        "SottoPGameplay": sub("Gameplay"), "SottoPSelectPlayer": sub("SelectPlayer"),
        "SottoPSelectLevel": sub("SelectLevel"), "SottoPAudio": sub("Audio"),
        "ExitSelectPlayer": F("SelectPlayer", "Close"), "ExitSelectLevel": F("SelectLevel", "Close"),
        "ExitButtonAll": "@CloseAll",
        "Clip": ["sound:ui_panel_open", "sound:ui_release", "sound:ui_press", "sound:ui_select",
                 "sound:ui_click"],
        "Sources": P,
        "joypadTipo1_menuopzioni": F("Gameplay", "OneStick"),
        "joypadTipo2_menuopzioni": F("Gameplay", "TwoSticks"),
        "MiraAssistitaButton": F("Gameplay", "AimAssist/Toggle"),
        "ButtonOnOff": ["sprite:menu_aim_on", "sprite:menu_aim_off"],
        "ImagineBottone": F("Gameplay", "AimAssist/Toggle"),
        "ImmagineSelezionatoJoypad": F("Gameplay", "TwoSticks/Selected"),
        "imaggineselezionatoButton": F("Gameplay", "OneStick/Selected"),
        "MiraAssistitaGameobject": F("Gameplay", "AimAssist"),
        "SoundTrackNames": [n for n, _ in TRACKS],
        "SoundTrackTitles": [t for _, t in TRACKS],
        "SoundTrackAudiosources": "@Music",
        "CassettaB": "@Cassette/Button", "ExitCassettaB": F("CassettePlayer", "Close"),
        "CassettaAvanti": F("CassettePlayer", "Forward"),
        "CassettaIndietro": F("CassettePlayer", "Back"),
        "CassettaAnim": sub("CassettePlayer"),
        "CassettaEffect": "sound:menu_tape_wind",
        "Titolo": "@Cassette/Track",
        "Volumeslider": F("Audio", "Volume"),
        "SelezionaLivelloText": F("SelectLevel", "Title"),
        "MiraassistitaTxt": F("Gameplay", "AimAssist/Caption"),
        "SelezionaPlayerText": F("SelectPlayer", "Title"),
        "VelocitàSubTitle": F("Gameplay", "Subtitles/Caption"),
        "NumeroVelocitasub": F("Gameplay", "Subtitles/Value"),
        "ArenaSPannello": sub("SelectArena"),
        "ArenaButtons": [F("SelectArena", f"Arena{n}") for n in range(1, 6)],
        "ArenaOscurati": [F("SelectArena", f"Arena{n}/Dark") for n in range(1, 6)],
    }
    children = main_screen() + [character_panel(), level_panel(), arena_panel(), options_panel(),
                                language_panel(), audio_panel(), gameplay_panel(),
                                cassette_panel(), desktop_panel()]
    # The option pages' one close, at the corner of their frame.
    children.append(close("CloseAll"))
    children.append({"name": "Music", "components": {"AudioSource": {"bus": 1, "spatial": False,
                                                                     "volume": 0.6}}})
    return {"// ": "The main menu (tools/templates/make_menu.py).",
            "name": "Menu",
            "components": {"RectTransform": {}, "Canvas": {"sortingOrder": SORTING_ORDER},
                           "AudioSource": {"volume": 0.7, "spatial": False},
                           "NavigationGroup": {"firstSelected": ["@Main/Continue", "@Main/Start"]},
                           "MenuScript": script},
            "children": children}


def boss_skin():
    return {"// ": "The boss-skin character's preview, placed by the menu on its first frame.",
            "name": "BossSkin",
            "components": {"RectTransform": stretch(),
                           "Image": {"sprite": f"sprite:{CHARACTERS[5][2]}",
                                     "preserveAspect": True, "raycastTarget": False}}}


def slide():
    # Interface elements keep their place from the layout: the panel pops in by its scale and
    # fades by its canvas group.
    grow = [[0, 0.86], [0.22, 1.02], [0.3, 1]]
    shrink = [[0, 1], [0.2, 0.86]]
    return {"parameters": {"on": "bool"},
            "clips": {
                "closed": {"length": 0.1, "loop": True,
                           "curves": [{"path": "Body", "property": "active", "keys": [[0, 0]]}]},
                "open": {"length": 0.3, "loop": False,
                         "curves": [{"path": "Body", "property": "active", "keys": [[0, 1]]},
                                    {"path": "Body", "property": "alpha",
                                     "keys": [[0, 0], [0.18, 1]]},
                                    {"path": "Body/Frame", "property": "scale.x", "keys": grow},
                                    {"path": "Body/Frame", "property": "scale.y", "keys": grow}]},
                "close": {"length": 0.2, "loop": False,
                          "curves": [{"path": "Body", "property": "alpha",
                                      "keys": [[0, 1], [0.2, 0]]},
                                     {"path": "Body/Frame", "property": "scale.x", "keys": shrink},
                                     {"path": "Body/Frame", "property": "scale.y", "keys": shrink},
                                     {"path": "Body", "property": "active",
                                      "keys": [[0, 1], [0.19, 1], [0.2, 0]]}]}},
            "states": {"Closed": {"clip": "closed"}, "Open": {"clip": "open"},
                       "Close": {"clip": "close"}},
            "default": "Closed",
            "transitions": [{"from": "Closed", "to": "Open", "when": [["on", "true"]]},
                            {"from": "Close", "to": "Open", "when": [["on", "true"]]},
                            {"from": "Open", "to": "Close", "when": [["on", "false"]]},
                            {"from": "Close", "to": "Closed", "exitTime": 1.0}]}


root = output_root(__doc__)
write = json_writer(root)


write("assets/templates/menu/Menu.json", menu())
write("assets/templates/menu/BossSkin.json", boss_skin())
write("assets/anims/menu_panel.json", slide())
