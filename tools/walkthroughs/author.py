#!/usr/bin/env python3
"""Writes a floor's walkthrough (tests/walkthroughs/NAME.input) from a plan of moves.

A plan is a list of steps; "go" steps walk the player to a cell by holding the arrow keys, and
the tool finds how long to hold them by playing the run headless (--seed 1) again and again, one
leg at a time, so the script it writes reaches each cell as the game really plays. The result is
an ordinary scripted-input file; replaying it with --record writes the recorded walkthrough.

Steps:
  ("tap", x, y)          a short touch at a canvas position (1920 x 1080 space)
  ("fire", True/False)   hold or release the controller's trigger (the fire button)
  ("go", c, r)           walk to the centre of cell (c, r), within `near` units
  ("key", name, frames)  hold a key for some frames ("Space" is the action button)
  ("wait", frames)       do nothing for some frames
  ("scene", name)        wait (at most 10 s) until the named scene runs
  ("until", name, frames)
                         wait until an object of that name stands at the scene's root (probed
                         every 2 s, at most `frames`)
  ("fight", frames, c, r[, name])
                         hold the ground near cell (c, r) for that many frames (or until an
                         object of that name stands at the scene's root): every half
                         second step away from the enemies closing in (to the open floor cell,
                         of the eight around, that keeps them farthest), else pick up a heart
                         lying near, else walk back toward (c, r); the fire trigger stays as it is
  ("close_stands",)      if a shop stand's weapon offer stands in the floor (an arena's stand
                         puts one up two times in five, and the waves wait while it stands), walk
                         to it, open it with the action button and close it
  ("press_until", key, path, component, field, value, frames)
                         press a key (for 2 frames) at the first moment within `frames` after
                         which the object at `path` has that field value (a timing game solved)

Usage: author.py PLAN.py OUT.input [--game build/hullbreach]
PLAN.py defines START (the scene), PLAN (the steps) and ENDS_IN (the scene at the end), and
may define ENDS_WITH (an object that must stand at the scene's root at the end).
"""
import argparse
import json
import math
import os
import shutil
import subprocess
import tempfile

SPEED = 5.0  # units a second the player walks
KEYS = {(1, 0): ["Right"], (-1, 0): ["Left"], (0, -1): ["Up"], (0, 1): ["Down"]}


class Run:
    def __init__(self, game, scene, work):
        self.game, self.scene, self.work = game, scene, work
        self.lines = []  # (frame, text)
        self.frame = 0
        self.cache = {}  # (script, frames) -> what the probe found
        self.dumps = {}  # (script, frames) -> the whole dump

    def text(self, extra=()):
        out = [f"{f} {t}" for f, t in sorted(self.lines, key=lambda x: x[0])]
        return "\n".join(list(extra) + out) + "\n"

    def probe(self, frames):
        """Plays the script so far for `frames` frames; the player's cell, health, scene."""
        script = self.text()
        if (script, frames) in self.cache:
            return self.cache[(script, frames)]
        inp = os.path.join(self.work, "probe.input")
        with open(inp, "w") as f:
            f.write(script)
        store = os.path.join(self.work, "store")
        shutil.rmtree(store, ignore_errors=True)
        dump = os.path.join(self.work, "d.json")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                   ALSOFT_DRIVERS="null")
        r = subprocess.run([self.game, "--headless", "--scene", self.scene, "--seed", "1",
                            "--frames", str(frames), "--input", inp, "--store", store,
                            "--dump", dump], env=env, capture_output=True, text=True)
        if r.returncode:
            raise SystemExit(f"the game exited with {r.returncode}: {r.stderr[-1500:]}")
        d = json.load(open(dump))
        p = next((o for o in d["objects"] if o["name"] == "Player"), None)
        found = (None, None, d["scene"]) if p is None else (
            (p["position"][0], -p["position"][1]), p["components"]["PlayerMove"]["Health"],
            d["scene"])
        self.cache[(script, frames)] = found
        self.dumps[(script, frames)] = d
        return found

    def field(self, frames, path, component, name):
        """The field of an object in the dump after `frames` frames (None if it is gone)."""
        self.probe(frames)
        d = self.dumps[(self.text(), frames)]
        o = next((o for o in d["objects"] if o["path"] == path), None)
        return None if o is None else o["components"].get(component, {}).get(name)

    def roots(self, frames, name):
        """Where the objects of that name at the scene's root stand after `frames` frames."""
        self.probe(frames)
        d = self.dumps[(self.text(), frames)]
        return [(o["position"][0], -o["position"][1]) for o in d["objects"]
                if o["name"] == name and "/" not in o["path"]]

    def fight(self, frames, c, r, floor, until=None):
        period = 30
        home = (c + 0.5, r + 0.5)
        step_len = SPEED * period / 60
        end = self.frame + frames
        while self.frame < end:
            if until and self.roots(self.frame, until):
                break
            me, foes, hearts = self.enemies(self.frame)
            if me is None:
                break
            near = [f for f in foes if math.hypot(f[0] - me[0], f[1] - me[1]) < 5.5]
            best, target = None, None
            if self.boss and len(foes) == 1:
                # A boss alone: stay within aim assist's reach (6 units) and out of its fists,
                # on open floor rather than in a corner.
                best = self.keep_distance(me, self.boss, step_len, floor)
                near = []
                if best is None:
                    self.frame += period
                    continue
            if not near and hearts:
                h = min(hearts, key=lambda h: math.hypot(h[0] - me[0], h[1] - me[1]))
                if math.hypot(h[0] - me[0], h[1] - me[1]) < 7:
                    target = h
            if not near and target is None and math.hypot(home[0] - me[0], home[1] - me[1]) > 1.5:
                target = home
            for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (1, -1), (-1, 1), (-1, -1)]:
                n = math.hypot(dx, dy)
                to = (me[0] + dx / n * step_len, me[1] + dy / n * step_len)
                if not all((int(me[0] + (to[0] - me[0]) * t + ox), int(me[1] + (to[1] - me[1]) * t + oy)) in floor
                           for t in (0.5, 1.0) for ox in (-0.4, 0.4) for oy in (-0.4, 0.4)):
                    continue
                if near:
                    score = min(math.hypot(f[0] - to[0], f[1] - to[1]) for f in near) + \
                        0.3 * sum(min(math.hypot(f[0] - to[0], f[1] - to[1]), 8) for f in foes) / max(1, len(foes)) - \
                        0.05 * math.hypot(home[0] - to[0], home[1] - to[1])
                elif target is not None:
                    score = -math.hypot(target[0] - to[0], target[1] - to[1])
                else:
                    score = None
                if score is not None and (best is None or score > best[0]):
                    best = (score, dx, dy)
            if best is None:
                self.frame += period
                continue
            _, dx, dy = best
            if not dx and not dy:
                self.frame += period
                continue
            keys = ([KEYS[(dx, 0)][0]] if dx else []) + ([KEYS[(0, dy)][0]] if dy else [])
            for k in keys:
                self.lines.append((self.frame, f"key down {k}"))
                self.lines.append((self.frame + period - 1, f"key up {k}"))
            self.frame += period
        pos, health, _ = self.probe(self.frame)
        print(f"frame {self.frame}: fought at ({pos[0]:.2f}, {pos[1]:.2f}), health {health}")
        if health is not None and health <= 0:
            raise SystemExit("the player died in the fight")

    def keep_distance(self, me, boss, step_len, floor, want=4.5):
        """The step (or none) that keeps the player `want` units from the boss, in the open."""
        def walkable(to):
            return all((int(me[0] + (to[0] - me[0]) * t + ox), int(me[1] + (to[1] - me[1]) * t + oy))
                       in floor for t in (0.5, 1.0) for ox in (-0.4, 0.4) for oy in (-0.4, 0.4))

        best = None
        for dx, dy in [(0, 0), (1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (1, -1), (-1, 1), (-1, -1)]:
            n = math.hypot(dx, dy) or 1
            to = (me[0] + dx / n * step_len, me[1] + dy / n * step_len)
            if (dx or dy) and not walkable(to):
                continue
            d = math.hypot(boss[0] - to[0], boss[1] - to[1])
            room = sum((int(to[0]) + i, int(to[1]) + j) in floor
                       for i in range(-2, 3) for j in range(-2, 3))
            score = -abs(d - want) + 0.06 * room
            if best is None or score > best[0]:
                best = (score, dx, dy)
        return best

    def enemies(self, frames):
        """The player's cell position and the positions of the living enemies after `frames`."""
        self.probe(frames)
        d = self.dumps[(self.text(), frames)]
        foes, hearts, me = [], [], None
        self.boss = None
        for o in d["objects"]:
            if "/" in o["path"]:
                continue
            at = (o["position"][0], -o["position"][1])
            comps = o["components"]
            brain = next((k for k in ("Ai_Zombie", "Enemy_Ai_WitchPath", "New_BigZomby")
                          if k in comps), None)
            if brain:
                life = comps[brain]
                if life.get("Vivo", True):
                    foes.append(at)
                    if brain == "New_BigZomby":
                        self.boss = at
            elif o["name"] in ("Cuore", "Heart"):
                hearts.append(at)
            elif o["name"] == "Player":
                me = at
        return me, foes, hearts

    def go(self, c, r, near):
        target = (c + 0.5, r + 0.5)
        stuck = 0
        for _ in range(40):
            pos, health, scene = self.probe(self.frame)
            dx, dy = target[0] - pos[0], target[1] - pos[1]
            dist = math.hypot(dx, dy)
            if dist <= near:
                return pos, health
            keys = []
            if abs(dx) > near * 0.6:
                keys += KEYS[(1 if dx > 0 else -1, 0)]
            if abs(dy) > near * 0.6:
                keys += KEYS[(0, 1 if dy > 0 else -1)]
            # Diagonal walking is as fast as straight; hold for the longer axis, at most 2 s.
            span = max(abs(dx) if len(keys) == 1 and abs(dx) > abs(dy) else 0,
                       abs(dy) if len(keys) == 1 and abs(dy) >= abs(dx) else 0,
                       min(abs(dx), abs(dy)) if len(keys) == 2 else 0)
            hold = max(2, min(120, int(span / SPEED * 60)))
            for k in keys:
                self.lines.append((self.frame, f"key down {k}"))
                self.lines.append((self.frame + hold, f"key up {k}"))
            before = pos
            self.frame += hold + 1
            # Keys released at the end of the hold: the next probe sees where the walk ended.
            after, _, _ = self.probe(self.frame)
            if math.hypot(after[0] - before[0], after[1] - before[1]) < 0.05:
                stuck += 1
                if stuck >= 4:
                    raise SystemExit(f"stuck at {after} on the way to cell {(c, r)} (frame "
                                     f"{self.frame})")
            else:
                stuck = 0
        raise SystemExit(f"could not reach cell {(c, r)}; at {pos} (frame {self.frame})")


def walkable(scene):
    """The cells of the scene's map a player can stand in: floor without a wall or decor."""
    path = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes", scene + ".tmj")
    if not os.path.exists(path):
        return set()
    m = json.load(open(path))
    layers = {lay["name"]: lay.get("data") for lay in m["layers"]}
    w = m["width"]
    cells = set()
    for i, g in enumerate(layers.get("Floor") or []):
        if g and not (layers.get("Walls") or [0] * len(layers["Floor"]))[i] and \
                not (layers.get("Decor") or [0] * len(layers["Floor"]))[i]:
            cells.add((i % w, i // w))
    return cells


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("plan")
    ap.add_argument("out")
    ap.add_argument("--game", default="build/hullbreach")
    ap.add_argument("--near", type=float, default=0.35)
    a = ap.parse_args()
    plan = {}
    exec(open(a.plan).read(), plan)
    work = tempfile.mkdtemp(prefix="hb-walk-")
    run = Run(os.path.abspath(a.game), plan["START"], work)
    floor = walkable(plan["START"])
    try:
        for step in plan["PLAN"]:
            kind = step[0]
            if kind == "tap":
                run.lines.append((run.frame, f"touch down 9 {step[1]} {step[2]}"))
                run.lines.append((run.frame + 3, "touch up 9"))
                run.frame += 4
            elif kind == "fire":
                run.lines.append((run.frame, f"pad axis righttrigger {1 if step[1] else 0}"))
            elif kind == "go":
                pos, health = run.go(step[1], step[2], a.near)
                print(f"frame {run.frame}: at ({pos[0]:.2f}, {pos[1]:.2f}), health {health}")
                if health is not None and health <= 0:
                    raise SystemExit("the player died on the way")
            elif kind == "key":
                run.lines.append((run.frame, f"key down {step[1]}"))
                run.lines.append((run.frame + step[2], f"key up {step[1]}"))
                run.frame += step[2] + 1
            elif kind == "press_until":
                _, key, path, comp, name, value, most = step
                for k in range(0, most, 2):
                    at = run.frame + k
                    run.lines += [(at, f"key down {key}"), (at + 2, f"key up {key}")]
                    if run.field(at + 10, path, comp, name) == value:
                        run.frame = at + 3
                        print(f"frame {at}: {key} solved it")
                        break
                    run.lines = run.lines[:-2]
                else:
                    raise SystemExit(f"no press of {key} within {most} frames set {path} "
                                     f"{comp}.{name} to {value}")
            elif kind == "wait":
                run.frame += step[1]
            elif kind == "until":
                for _ in range(0, step[2], 120):
                    if run.roots(run.frame, step[1]):
                        break
                    run.frame += 120
                else:
                    raise SystemExit(f"no {step[1]} within {step[2]} frames (frame {run.frame})")
                print(f"frame {run.frame}: {step[1]} is there")
            elif kind == "fight":
                run.fight(step[1], step[2], step[3], floor, *step[4:])
            elif kind == "close_stands":
                for x, y in run.roots(run.frame, "WeaponShopStand"):
                    # Stand on the offer's case, open it, and close it with its corner button.
                    run.go(int(x), int(y), a.near)
                    run.lines += [(run.frame, "key down Space"), (run.frame + 3, "key up Space")]
                    run.frame += 30
                    run.lines += [(run.frame, "touch down 9 1365 305"),
                                  (run.frame + 3, "touch up 9")]
                    run.frame += 10
                    print(f"frame {run.frame}: closed the stand's offer at ({x:.1f}, {y:.1f})")
            elif kind == "scene":
                for _ in range(60):
                    run.frame += 10
                    _, _, scene = run.probe(run.frame)
                    if scene == step[1]:
                        break
                else:
                    raise SystemExit(f"{step[1]} never came (frame {run.frame})")
            else:
                raise SystemExit(f"unknown step {step}")
        frames = run.frame + 30
        _, health, scene = run.probe(frames)
        if scene != plan["ENDS_IN"] or (health is not None and health <= 0):
            raise SystemExit(f"the run ends in {scene} with health {health}")
        header = [f"# {plan.get('TITLE', 'walkthrough')}", f"# scene {plan['START']}",
                  f"# frames {frames}", f"# ends-in {plan['ENDS_IN']}"]
        if plan.get("ENDS_WITH"):
            header.append(f"# ends-with {plan['ENDS_WITH']}")
        with open(a.out, "w") as f:
            f.write(run.text(header))
        print(f"wrote {a.out}: {frames} frames, ends in {scene} with health {health}")
    except SystemExit:
        # What was made so far, to replay and look at.
        with open(a.out + ".partial", "w") as f:
            f.write(run.text())
        raise
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
