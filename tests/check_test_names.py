#!/usr/bin/env python3
"""Fails on any ctest name that is long or holds more than letters, digits, '_', '.' and '/'.

A parameterised test without a name of its own is listed with its parameter printed: for a
struct, its raw bytes, addresses included. Such names change from build to build, run
hundreds of characters wide, and cannot be picked out with ctest -R.
Usage: check_test_names.py CTEST BUILD_DIR
"""
import json
import re
import subprocess
import sys

MAX_LENGTH = 100

ctest, build_dir = sys.argv[1], sys.argv[2]
listing = subprocess.run([ctest, "--test-dir", build_dir, "--show-only=json-v1"],
                         check=True, capture_output=True, text=True).stdout
names = [test["name"] for test in json.loads(listing)["tests"]]
bad = [name for name in names
       if len(name) > MAX_LENGTH or not re.fullmatch(r"[A-Za-z0-9_./]+", name)]
for name in bad:
    print(f"not a short, stable test name: {name[:200]}")
sys.exit(1 if bad else 0)
