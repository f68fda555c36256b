"""What every template script shares: where it writes (the project root, or --out for the
freshness check) and how (indented JSON, letters as they are, a newline at the end)."""
import argparse
import json
import os


def output_root(doc):
    """The folder to write assets/ under, from the command line."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                        help="the folder to write assets/ under (default: the project root)")
    return parser.parse_args().out


def json_writer(root):
    """A write(path, doc) that puts doc at root/path as the game's data files are written."""
    def write(path, doc):
        path = os.path.join(root, path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=1, ensure_ascii=False)
            f.write("\n")
    return write
