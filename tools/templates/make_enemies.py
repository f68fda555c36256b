#!/usr/bin/env python3
"""Writes the walking enemies' templates: the zombies "Zombie1L".."Zombie3L" and the path
enemies under "MonsterDistance_ORDA/" (droids, the flying robot, the green monster, the robot).

Each is a body on layer 10 with a path agent, its brain (Ai_Zombie or Enemy_Ai_WitchPath), a
target mark tagged "Enemy" for aiming, and a "GFX" child with the look, the animation, the relay
its animation events call, the hit flash and the health bar (under GFX, so it turns with it and
the brain turns it back). Run from the project root: python3 tools/templates/make_enemies.py
"""
import argparse
import json
import os

BAR = {
    "name": "Bar", "transform": {"position": [0, 1.35, 0], "scale": [0.01, 0.01, 1]},
    "components": {"RectTransform": {"sizeDelta": [120, 16]}, "Canvas": {"renderMode": 2},
                   "Image": {"sprite": "sprite:hud_health_bar_frame", "raycastTarget": False}},
    "children": [{"name": "Fill", "components": {
        "RectTransform": {"sizeDelta": [112, 9]},
        "Image": {"sprite": "sprite:hud_health_bar_fill", "fillMethod": 0,
                  "raycastTarget": False}}}],
}
# The enemy's own zones sit on bodies of their own, so what touches them (a blast three units
# away inside the wake zone) does not reach the enemy's brain on the parent body.
KINEMATIC = {"bodyType": 1}
# What the aim assist and the doors see of a living enemy; removed at death.
MARK = {"name": "Mark", "tag": "Enemy", "layer": 10, "components": {
    "Rigidbody2D": KINEMATIC,
    "CircleCollider2D": {"radius": 0.4, "offset": [0, 0.5], "isTrigger": True}}}


def body(size, speed):
    return {
        "Rigidbody2D": {"constraints": 4, "linearDrag": 8},
        "BoxCollider2D": {"size": list(size), "offset": [0, size[1] / 2]},
        "AIPath": {"maxSpeed": speed, "repathRate": 0.5, "canMove": False},
        "AIDestinationSetter": {"ai": "@"},
    }


def common():
    return {"Nemico": "@", "aiPath": "@", "anim": "@GFX", "Flash": "@GFX",
            "HelthBar": "@GFX/Bar/Fill", "HelthBarGameobject": "@GFX/Bar",
            "EnemyMark": "@Mark"}


def zombie(n, speed, look, health, note):
    comps = body((0.6, 0.9), speed)
    comps["AIDestinationSetter"]["SeguiPlayer"] = True
    comps["Ai_Zombie"] = {**common(), "Health": health, "DistanzaLook": look,
                          "DistanzaAttacco": 1.0}
    return {
        "// ": note + " Dormant when the map sets Ai_Zombie.ZombieAttivo false: then the wake "
               "zone (WakeZone) around it wakes it when the player walks in.",
        "name": f"Zombie{n}L", "layer": 10, "components": comps,
        "children": [
            MARK,
            {"name": "GFX", "components": {
                "SpriteRenderer": {"sprite": f"sprite:zombie{n}_idle_0", "sortingLayer": "Default"},
                "Animator": {"controller": f"anim:zombie{n}"},
                "SimpleFlash": {"duration": 0.1},
                "AudioSource": {"volume": 0.5},
                "AnimationDext": {"Monster": "@", "TempoDistruzione": 0.3, "SoundStep": "@GFX",
                                  "Sound": ["sound:zombie_step", "sound:zombie_death",
                                            "sound:zombie_attack", "sound:zombie_groan", None]}},
             # The bite: hidden until the first attack, which shows it for good and grows it from
             # nothing for the frames the claws swing, then shrinks it to nothing again, so each
             # swing that reaches the player is a new touch (a zone that is hidden keeps its
             # touch in progress while it still overlaps him: a zombie hugging the player would
             # bite once and never again).
             "children": [BAR, {"name": "Bite", "tag": "HitPlayer", "layer": 10, "active": False,
                                "transform": {"position": [0.35, 0, 0]}, "components": {
                 "Rigidbody2D": KINEMATIC,
                 "CircleCollider2D": {"radius": 0.5, "offset": [0, 0.45], "isTrigger": True}}}]},
            {"name": "WakeZone", "layer": 10, "components": {
                "Rigidbody2D": KINEMATIC, "CircleCollider2D": {"radius": 3.0, "isTrigger": True},
                "ZomieEatCollider": {"ZombieScript": "@"}}},
        ],
    }


def path_enemy(name, look, anim, size, speed, health, chase, attack, interval, robot=False,
               droid=False, flying=False, small=False, note=""):
    comps = body(size, speed)
    if flying:
        comps["AIPath"]["flying"] = True
    brain = {**common(), "Robot": robot, "NormalRobot": robot, "Droide": droid,
             "Destinazione": "@", "Health": health, "DistanzaInizioInseguimento": chase,
             "DistanzaAttacco": attack, "TempoSparo": interval}
    if flying:
        brain["SoundFly"] = "@Engine"
    comps["Enemy_Ai_WitchPath"] = brain
    gfx = {
        "SpriteRenderer": {"sprite": f"sprite:{look}", "sortingLayer": "Default"},
        "Animator": {"controller": f"anim:{anim}"},
        "SimpleFlash": {"duration": 0.1},
        "AudioSource": {"volume": 0.5},
    }
    children = [MARK]
    if robot:
        gfx["RobotAnimationScript"] = {
            "Monster": "@", "TempoDistruzione": 0.3, "Source": "@GFX", "pointShoot": "@GFX/Muzzle",
            "EnemyScript": "@",
            "Clip": ["sound:robot_run", "sound:robot_activate", "sound:robot_death",
                     "sound:robot_predeath", "sound:robot_shot"]}
        gfx_children = [BAR, {"name": "Muzzle", "transform": {"position": [0.45, 0.55, 0]},
                              "components": {"EnemyPointShoot": {"SpeedRotation": 6}}}]
    else:
        gfx["AnimationDext"] = {
            "Monster": "@", "TempoDistruzione": 0.3, "SoundStep": "@GFX",
            "Sound": [None, "sound:monster_death",
                      "sound:droid_shot" if small else "sound:monster_shot", None, None]}
        gfx_children = [BAR]
    children.append({"name": "GFX", "components": gfx, "children": gfx_children})
    # Running into a droid or monster hurts.
    children.append({"name": "Touch", "tag": "ColliderDroide" if droid or small else "RobotCollider",
                     "layer": 10,
                     "components": {"Rigidbody2D": KINEMATIC,
                                    "CircleCollider2D": {"radius": max(size) * 0.6,
                                                         "offset": [0, size[1] / 2],
                                                         "isTrigger": True}}})
    if flying:
        children.append({"name": "Engine", "active": False, "components": {
            "AudioSource": {"clip": "sound:fly_loop", "loop": True, "volume": 0.25,
                            "playOnAwake": True}}})
    return {"// ": note, "name": name.split("/")[-1], "layer": 10, "components": comps,
            "children": children}


parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                    help="the folder to write assets/ under (default: the project root)")
root = parser.parse_args().out
ROOT = os.path.join(root, "assets", "templates")


def write(name, doc):
    path = os.path.join(ROOT, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


write("Zombie1L", zombie(1, 1.5, 8, 100, "A crew-member zombie: the common walker."))
write("Zombie2L", zombie(2, 1.1, 7, 160, "A bloated zombie: slow and tough."))
write("Zombie3L", zombie(3, 2.3, 10, 70, "A thin zombie: fast and frail."))
D = "MonsterDistance_ORDA/"
write(D + "Enemy_Robot", path_enemy(D + "Enemy_Robot", "robot_off", "robot", (0.7, 1.0), 1.6,
                                    120, 10, 6, 1.6, robot=True,
                                    note="The patrol robot: switches on near the player, fires "
                                         "from its turning muzzle, walks home when he gets away."))
write(D + "Enemy_Droide", path_enemy(D + "Enemy_Droide", "droid_big_idle", "droid_big",
                                     (0.8, 0.8), 2.0, 100, 9, 0, 9, droid=True,
                                     note="The big rolling droid: rams, never fires."))
write(D + "Enemy_Droide_Red", path_enemy(D + "Enemy_Droide_Red", "droid_red_idle", "droid_red",
                                         (0.8, 0.8), 1.8, 100, 10, 6, 1.8,
                                         note="The red droid: like the big one, but it fires."))
write(D + "Enemy_Droid_Small", path_enemy(D + "Enemy_Droid_Small", "droid_small_idle",
                                          "droid_small", (0.5, 0.5), 2.8, 60, 11, 5, 1.2,
                                          small=True, note="The small droid: fast, fires often."))
write(D + "Enemy_FlyRobot", path_enemy(D + "Enemy_FlyRobot", "flyrobot_fly_0", "flyrobot",
                                       (0.7, 0.6), 2.2, 90, 12, 7, 2.0, flying=True,
                                       note="The flying robot: flies straight over everything."))
write(D + "Enemy_GreenOK", path_enemy(D + "Enemy_GreenOK", "green_monster_idle_0",
                                      "green_monster", (0.8, 1.0), 1.4, 150, 9, 6, 2.2,
                                      note="The green monster: slow, spits from afar."))
