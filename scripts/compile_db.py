#!/usr/bin/env python3
"""Reads and rewrites CMake's compile databases for the lint stage (scripts/stages/lint.sh).

  compile_db.py files DB
      The source files DB names, one a line.
  compile_db.py clang DB OUT REGEX [OPTION...]
      Writes OUT: the entries of DB whose file matches REGEX (a Python regular expression searched
      in the absolute path), each compiled by clang++ with OPTION... before the build's own options.
      A cross build's database names its cross compiler (MinGW's g++, em++), which clang-tidy
      cannot read through; clang++ told the target and where the system headers are can.
"""
import json
import re
import shlex
import sys
from pathlib import Path


def entries(db):
    with open(db, encoding="utf-8") as f:
        return json.load(f)


def arguments(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def absolute_file(entry):
    return str(Path(entry["directory"], entry["file"]))


def files(db):
    for entry in entries(db):
        print(absolute_file(entry))


def clang(db, out, pattern, options):
    chosen = re.compile(pattern)
    derived = []
    for entry in entries(db):
        file = absolute_file(entry)
        if not chosen.search(file):
            continue
        args = arguments(entry)
        derived.append(
            {
                "directory": entry["directory"],
                "file": file,
                "command": shlex.join(["clang++", *options, *args[1:]]),
            }
        )
    if not derived:
        sys.exit(f"compile_db.py: no file of {db} matches {pattern}")
    Path(out).parent.mkdir(parents=True, exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        json.dump(derived, f, indent=2)
        f.write("\n")


def main(argv):
    if len(argv) == 2 and argv[0] == "files":
        files(argv[1])
    elif len(argv) >= 4 and argv[0] == "clang":
        clang(argv[1], argv[2], argv[3], argv[4:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
