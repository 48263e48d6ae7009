#!/usr/bin/env python3
"""Checks that each folder of src/ includes only the folders above it, in the order of docs/architecture.md,
and that only engine/ includes SDL, curl or SQLite. Prints each offending line; exits 1 if there is one."""

import re
import sys
from pathlib import Path

# Lower folders first; folders that share a rank may not include each other.
RANKS = [["engine"], ["data"], ["player"], ["platform"], ["shell"], ["research"], ["store"], ["server"],
         ["mascot", "stagegame"], ["scenes"], ["app"]]
RANK = {folder: rank for rank, folders in enumerate(RANKS) for folder in folders}
LOW_LEVEL = re.compile(r"#include <(SDL|curl/|SQLiteCpp/|sqlite3)")
OWN = re.compile(r'#include "([^"]+)"')


def check(src: Path) -> list[str]:
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in RANK:
            faults.append(f"{path}: folder {folder}/ is not on the map")
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            where = f"{path}:{number}: {line.strip()}"
            if LOW_LEVEL.match(line) and folder != "engine":
                faults.append(f"{where}: only engine/ talks to SDL, curl and SQLite")
            own = OWN.match(line)
            if not own:
                continue
            target = own.group(1).split("/")[0]
            if target not in RANK:
                faults.append(f"{where}: not a folder of src/")
            elif target != folder and RANK[target] >= RANK[folder]:
                faults.append(f"{where}: {folder}/ may include only the folders above it")
    return faults


if __name__ == "__main__":
    root = Path(__file__).resolve().parent.parent
    found = check(root / "src")
    print("\n".join(found))
    sys.exit(1 if found else 0)
