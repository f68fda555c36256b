#!/usr/bin/env python3
"""Writes the story's props for the floors: "story/StanzaDialogo" (a zone where the player
remarks on the room he walks into, each time he enters), "story/DonnaMorta" (the body of a
woman in a lab coat, whose zone starts the player's lines about her) and "story/Sign" (a
notice panel whose words come from the language's texts; its key is a TranslatedLabel key).

Run from the project root: python3 tools/templates/make_story_props.py
"""
from templatefiles import json_writer, output_root

write_file = json_writer(output_root(__doc__))


def write(name, data):
    write_file(f"assets/templates/story/{name}.json", data)
    print(f"wrote assets/templates/story/{name}.json")


# A map rectangle sizes the zone; alone it is a room-wide square.
write("StanzaDialogo", {
    "// ": "A room the player remarks on as he walks in, every time (the player's own contact handler starts the lines). A map rectangle sizes the zone.",
    "name": "StanzaDialogo",
    "tag": "StanzaDialogo",
    "components": {"BoxCollider2D": {"isTrigger": True, "size": [4, 4]}},
})

write("DonnaMorta", {
    "// ": "The body of a woman in a lab coat in her blood; stepping up to her starts the player's lines about her (the long ones the first time, a short one after).",
    "name": "DonnaMorta",
    "components": {"SpriteRenderer": {"sprite": "sprite:dead_woman", "sortingLayer": "Floor", "sortingOrder": 3}},
    "children": [
        {"name": "Zone", "tag": "DonnaMorta",
         "components": {"CircleCollider2D": {"isTrigger": True, "radius": 2.2}}},
    ],
})

write("Sign", {
    "// ": "A notice panel on the floor with a line of the game's texts, in the player's language; the map sets TranslatedLabel.Key on its Label.",
    "name": "Sign",
    "transform": {"scale": [1.5, 1.5, 1]},
    "components": {"SpriteRenderer": {"sprite": "sprite:sign_panel", "sortingLayer": "Floor", "sortingOrder": 4}},
    "children": [
        {"name": "Label", "transform": {"scale": [0.01, 0.01, 1]}, "components": {
            "RectTransform": {"sizeDelta": [260, 100]},
            "Canvas": {"renderMode": 2, "sortingOrder": 5},
            "Text": {"text": "", "fontSize": 22, "fontStyle": 1, "alignment": 4, "color": [1, 0.85, 0.35, 1],
                     "outlineColor": [0.02, 0.03, 0.06, 0.9], "outlineWidth": 2, "raycastTarget": False,
                     "resizeTextForBestFit": True, "resizeTextMinSize": 10, "resizeTextMaxSize": 22},
            "TranslatedLabel": {"Key": ""}}},
    ],
})
