#!/usr/bin/env python3
"""Level1, the docking ring: five rooms from the docking bay to the lab, each with its hazards
and its enemies: two walkers in the bay, zombies feeding in the power room, a robot patrol on
the maintenance deck, an ambush in the lab and droids in the far hold. The way: a weapon in the
bay; the power room's key card opens the door down to the deck, past the save station; the
deck's terminal opens the lab; the lift hatch at the lab's far end leads to the next floor.

Run from the project root: python3 tools/maps/level1.py (writes assets/scenes/Level1.tmj).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from mapgen import GRATE, HAZARD, LIGHT, DOOR, Level, Ref, output_root, prop  # noqa: E402

L = Level("Level1", 57, 36)

# Rooms and corridors (interior floor cells, both corners included).
L.room(2, 2, 14, 11)    # A: docking bay, the start
L.room(15, 6, 21, 8)    # A -> B
L.room(22, 2, 38, 13)   # B: power room
L.room(29, 14, 31, 19)  # B -> C
L.room(18, 20, 42, 31)  # C: maintenance deck
L.room(8, 24, 17, 26)   # C -> D
L.room(2, 19, 7, 33)    # D: the lab
L.room(43, 24, 45, 26)  # C -> E
L.room(46, 20, 54, 31)  # E: the far hold
L.room(15, 10, 17, 12)  # A -> F: a dead end with a cracked wall at its end
L.room(18, 10, 20, 15)  # F: the secret store closet behind it

# Floor markings.
L.paint(LIGHT, 4, 6, 4, 8)
L.paint(LIGHT, 12, 6, 12, 8)
L.paint(DOOR, 15, 6, 15, 8)
L.paint(DOOR, 21, 6, 21, 8)
L.paint(HAZARD, 25, 5, 29, 5)
L.paint(HAZARD, 25, 8, 29, 8)
L.paint(GRATE, 29, 15, 31, 16)
L.paint(DOOR, 29, 18, 31, 18)
L.paint(DOOR, 17, 24, 17, 26)
L.paint(DOOR, 43, 24, 43, 26)
L.paint(GRATE, 48, 24, 52, 27)

# Decor.
for c, r, kind in [(3, 3, "crate"), (4, 3, "crate"), (3, 4, "barrel"), (13, 10, "crate"),
                   (13, 9, "barrel"), (9, 10, "cables"), (7, 4, "debris"),
                   (23, 3, "console"), (24, 3, "console"), (37, 3, "locker"), (37, 4, "locker"),
                   (36, 12, "barrel"), (23, 12, "crate"), (33, 6, "cables"),
                   (22, 21, "pipes"), (23, 21, "pipes"), (41, 30, "crate"),
                   (41, 29, "crate"), (26, 30, "debris"), (35, 23, "cables"),
                   (3, 20, "locker"), (4, 20, "locker"), (6, 32, "console"), (2, 32, "barrel"),
                   (53, 21, "crate"), (53, 22, "barrel"), (47, 30, "debris")]:
    L.put(kind, c, r)

# The level's own systems.
L.systems((6, 7), 1, "Level2", "Docking Ring", ((5, 50, 3), (10, 100, 1)))

# Doors: the bay's door opens for anyone; the power room's way down needs key card 1; the lab
# opens only from the deck's terminal; the far hold's door opens for anyone.
L.obj("devices/Door", 21, 7.5, "BayDoor")
deck_door = L.obj("devices/DoorH", 30, 18, "DeckDoor",
                  {"Door.ChiusaAChiave": True, "Door.NumeroChiave": 1})
lab_door = L.obj("devices/Door", 17, 25.5, "LabDoor",
                 {"Door.ChiusaAChiave": True, "Door.NumeroChiave": 5})
L.obj("devices/Door", 43, 25.5, "HoldDoor")

# Once the player carries a second weapon, a finger shows him how to switch (once in the game).
L.obj("tutorial/WeaponFinger", 2, 1, "WeaponFinger", anywhere=True)

# A: a short training range with coins, a heart and a fragment on the way.
L.obj("pickups/Heart", 3, 9)
L.obj("pickups/HeartFragment", 5, 10)
# A second gun lies by the bay's far wall.
bay_gun = L.obj("pickups/FloorWeapon", 10, 4, "BayGun",
                {"WeaponTrigger.NumeroArma": 2, "WeaponTrigger.ResistenzaQuantita": 100.0})
bay_coins = [L.obj("Coin", c, 9) for c in (11, 12)]
# Two walkers come for the player as soon as he lands.
L.obj("Zombie1L", 12, 4)
L.obj("Zombie1L", 12, 10)

# A: a plasma ball drifting across the bay.
L.obj("hazards/PlasmaBall", 10, 3, props={"HazardPatrol.travel": "0,-6", "HazardPatrol.speed": 2.5})
L.obj("Checkpoint", 19, 7)

# B: live floor plates and steam vents.
for c in range(26, 29):
    for r in (6, 7):
        L.obj("hazards/ElectricFloor", c, r)
for c, r in [(33, 10), (34, 10), (35, 10), (33, 11)]:
    L.obj("hazards/ElectricFloor", c, r)
# The vents stand along the north wall and the far end, off the way through the room; each
# hisses for a second before it blows.
L.obj("hazards/SteamVent", 27, 3, props={"HazardCycle.startOffset": 0.0})
L.obj("hazards/SteamVent", 31, 3, props={"HazardCycle.startOffset": 1.3})
L.obj("hazards/SteamVent", 37, 8, props={"HazardCycle.startOffset": 2.6})
L.obj("Checkpoint", 30, 13)
L.obj("pickups/EmpPickup", 37, 11)
# The key card to the deck lies by the crates, where a feeding zombie keeps watch.
card = L.obj("pickups/KeyCard1", 24, 12, "DeckCard", {"Inventary_Oggetto.Markatore": Ref(deck_door)})
# The save station on the way down, before the locked door.
L.obj("SaveStation", 30, 15)
# A turret guards the power room's far end.
L.obj("enemies/Turret", 36, 6)
# Zombies feeding in the power room: they wake when the player walks up to them.
for c, r in [(33, 4), (35, 12)]:
    L.obj("Zombie2L", c, r, props={"Ai_Zombie.ZombieAttivo": False})
# The first of them, by the key card, is shown to the player as he comes in from the bay.
first_zombie = L.obj("Zombie2L", 26, 11, "FirstZombie", props={"Ai_Zombie.ZombieAttivo": False})
reveal = L.obj("camera/FollowCameraZombieIntro", 22, 7.5, "FirstZombieReveal", w=1, h=12,
               props={"FollowCameraZombieIntro.Zombie": Ref(first_zombie)})
L.obj("pickups/HealingStation", 24, 4)
# What the zombie in the far corner is feeding on: a woman from the labs, in her own blood.
L.obj("story/DonnaMorta", 33.5, 12, "DeadWoman")
power_coins = [L.obj("Coin", c, 7) for c in (30, 31, 32)]

# F: a store closet walled off behind cracked plating at the end of a dead end off the bay; a
# few shots break it, and walking in counts the floor's secret area.
room = L.obj("story/SecretAreaZone", 19, 13, "SecretRoom", w=3, h=5)
L.obj("story/SecretWall", 17, 11.5, "SecretWall",
      {"SecretAreaScript.SecretAreaOBJ": Ref(room), "SecretAreaScript.Danno": 20.0})
for c, r in [(18, 11), (20, 11), (19, 14)]:
    L.obj("Coin", c, r)
L.obj("pickups/HeartFragment", 18, 15)
# and the closet's strongbox, for whoever found the way in.
L.obj("pickups/Chest", 18, 13, "ClosetChest")

# C: saws in their slots and a patrolling droid, south of the way along the north wall.
L.obj("Checkpoint", 30, 21)
L.obj("hazards/SawBlade", 20, 29, props={"HazardPatrol.travel": "6,0"})
L.obj("hazards/SawBlade", 40, 28, props={"HazardPatrol.travel": "-8,0", "HazardPatrol.speed": 3.0})
L.obj("hazards/SawBlade", 36, 22, props={"HazardPatrol.travel": "0,-5", "HazardPatrol.speed": 2.0})
L.obj("hazards/Droid", 22, 26, props={"HazardPatrol.travel": "10,0"})
L.obj("hazards/PlasmaBall", 27, 30, props={"HazardPatrol.travel": "10,0", "HazardPatrol.speed": 3.5})
# A few steps before the deck's terminal, the first thing the action button works, the hint
# that teaches it (once in the whole game).
L.obj("tutorial/ZoneHint", 23, 21, "ActionHint", w=1, h=3)
# The terminal that opens the lab stands against the north wall by the lab's corridor.
L.obj("devices/Terminal", 19, 21, "LabTerminal", {"PressGameDoor.Markatore": Ref(lab_door)})
# A weapon case at the deck's east end: the action button opens its offer.
L.obj("pickups/WeaponOffer", 40, 22)
# A security camera looks down on the deck from its north wall, by the corridor from B.
L.obj("enemies/SecurityCamera", 25, 20, anywhere=True,
      props={"VideoCameraScript.TimeShoot": 1.5})  # a first floor gives time to step aside
# The robot patrol: each walks back to its post when the player gets away.
for c, r in [(34, 25), (38, 29)]:
    post = L.obj("", c, r, f"Post{c}")
    L.obj("MonsterDistance_ORDA/Enemy_Robot", c, r,
          props={"Enemy_Ai_WitchPath.Destination": Ref(post)})

# D: the lab, where something grows through the floor.
L.obj("Checkpoint", 11, 25)
L.obj("hazards/Tentacle", 4, 23)
L.obj("hazards/Tentacle", 6, 26, props={"HazardCycle.startOffset": 1.2})
L.obj("hazards/Tentacle", 3, 29, props={"HazardCycle.startOffset": 2.0})
L.obj("hazards/Droid", 3, 31, props={"HazardPatrol.travel": "3,0", "HazardPatrol.speed": 1.0})
station = L.obj("pickups/SpecialStation15", 5, 21, "LabStation")
# Stepping into the lab's corridor, the camera shows the special-weapon station in the lab.
L.obj("camera/ColliderCamera", 14, 25, "LabStationCut", w=1, h=3,
      props={"ColliderCamera.Object": Ref(station), "ColliderCamera.SpecialArma": 1})
# The lab's ambush: walking in from the corridor wakes five walkers at the room's two ends, so
# they come in two groups from afar and a first-time player has the time to shoot them down.
# The spawner has eleven places; the empty ones stay empty.
spots = [(2, 21), None, (6, 21), None, (4, 22), None, (4, 31), None, (6, 30), None, None]
points = [L.obj("", *spot, f"Spawn{i}") if spot else 0 for i, spot in enumerate(spots)]
L.obj("enemies/Ambush", 8, 25, "Ambush", w=2, h=3,
      props={**{f"SpawnEnemy.SpawnPoint[{i}]": Ref(p) for i, p in enumerate(points)},
             "SpawnEnemy.EnemyPrefabs[1]": "template:Zombie1L"})
# The way out to the next floor, at the lab's far end.
L.obj("LevelExit", 4, 33, "Exit", w=2, h=1)

# E: the far hold, with a heavier gun for whoever looks around. Someone made a last stand in
# its doorway: the player remarks on the blood each time he walks in.
L.obj("Checkpoint", 47, 25)
L.obj("story/StanzaDialogo", 47, 25, "BloodyHold", w=2, h=3)
for c, r in [(46, 24), (47, 26), (48, 25), (49, 23), (46, 27)]:
    L.obj("Blood", c, r)
L.obj("pickups/FloorWeapon", 50, 28, props={"WeaponTrigger.NumeroArma": 4,
                                            "WeaponTrigger.ResistenzaQuantita": 100.0})
# The station's own shops stand against the hold's north wall, out of the way through the floor:
# what the player has gathered so far buys a gun or a power-up here.
L.obj("shops/GunShopTerminal", 50, 21.4, "GunShop")
L.obj("shops/PowerUpTerminal", 53, 21.4, "PowerUpShop")
# A crew locker by the shops: whatever its owner left behind.
L.obj("pickups/Locker", 47.5, 21.4, "HoldLocker")
L.obj("hazards/Droid", 48, 24, props={"HazardPatrol.travel": "5,0"})
for c, r, kind in [(52, 29, "Enemy_Droide"), (47, 29, "Enemy_Droide_Red")]:
    post = L.obj("", c, r, f"Post{c}")
    L.obj("MonsterDistance_ORDA/" + kind, c, r,
          props={"Enemy_Ai_WitchPath.Destination": Ref(post)})
for c in range(49, 52):
    L.obj("hazards/ElectricFloor", c, 26)

# A continue from the save station: the deck's door is open (its card was taken before the save)
# and what was picked up on the way stays gone.
services = next(o for o in L.objects if o["type"] == "LevelServices")
services["properties"].append(prop("SavedSystem/SavedSystem.PorteDaAprire[0]", Ref(deck_door)))
for i, oid in enumerate([card, bay_gun] + bay_coins + power_coins + [reveal]):
    services["properties"].append(prop(f"SavedSystem/SavedSystem.OggettiDaDistrugger[{i}]",
                                       Ref(oid)))

root = output_root(__doc__)
L.write(os.path.join(root, "assets", "scenes", "Level1.tmj"))
print("wrote assets/scenes/Level1.tmj")
