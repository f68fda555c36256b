#!/usr/bin/env python3
"""Checks that the generated data under assets/ is what the generators make today.

Runs every script in tools/templates/ and tools/maps/ with --out into a scratch folder and
compares what they write with the project's files: a checked-in file that differs, or a made
file that is not checked in, means someone changed a script without running it (or edited its
output by hand, which the next run would lose). Usage: check_generated.py PROJECT_ROOT
"""
import filecmp
import os
import subprocess
import sys
import tempfile

GENERATOR_FOLDERS = ["tools/templates", "tools/maps"]
# Modules the generators import; they write nothing of their own.
LIBRARIES = {"tools/maps/mapgen.py", "tools/maps/arena_layouts.py",
             "tools/templates/templatefiles.py"}


def tracked_files(root):
    """The files git knows under assets/, or None outside a git checkout."""
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-z", "--", "assets"],
                             capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    return {p for p in out.decode("utf-8").split("\0") if p}


def main():
    root = os.path.abspath(sys.argv[1])
    problems = []
    made = []
    with tempfile.TemporaryDirectory(prefix="hb-generated-") as out:
        for folder in GENERATOR_FOLDERS:
            for name in sorted(os.listdir(os.path.join(root, folder))):
                script = f"{folder}/{name}"
                if not name.endswith(".py") or script in LIBRARIES:
                    continue
                before = set(files_under(out))
                run = subprocess.run([sys.executable, os.path.join(root, script), "--out", out],
                                     capture_output=True, text=True)
                if run.returncode != 0:
                    problems.append(f"{script} failed:\n{run.stdout}{run.stderr}")
                    continue
                new = set(files_under(out)) - before
                if not new:
                    problems.append(f"{script} wrote nothing under --out")
                made += sorted(new)
        tracked = tracked_files(root)
        for rel in made:
            mine = os.path.join(root, rel)
            if not rel.startswith("assets/"):
                problems.append(f"{rel}: made outside assets/")
            elif not os.path.isfile(mine) or (tracked is not None and rel not in tracked):
                problems.append(f"{rel}: made but not checked in")
            elif not filecmp.cmp(mine, os.path.join(out, rel), shallow=False):
                problems.append(f"{rel}: differs from what its generator makes")
    if problems:
        print("Generated data is stale; run the generators (python3 tools/.../script.py) and "
              "commit what they write:")
        for p in problems:
            print("  " + p)
        return 1
    print(f"{len(made)} generated files match their generators")
    return 0


def files_under(folder):
    for dirpath, _, names in os.walk(folder):
        for n in names:
            yield os.path.relpath(os.path.join(dirpath, n), folder).replace(os.sep, "/")


if __name__ == "__main__":
    sys.exit(main())
