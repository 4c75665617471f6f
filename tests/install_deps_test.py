#!/usr/bin/env python3
"""scripts/install-deps.sh run by a user other than root on a system without sudo, with
packages missing: one line that says what to do, a failing exit status, and no apt-get.

Stand-ins for id, dpkg-query and apt-get on an otherwise empty PATH make that system.
Usage: install_deps_test.py INSTALL_DEPS_SCRIPT
"""
import os
import subprocess
import sys
import tempfile

script = sys.argv[1]
with tempfile.TemporaryDirectory() as bin_dir:
    apt_get_ran = os.path.join(bin_dir, "apt-get-ran")

    def stand_in(name, body):
        path = os.path.join(bin_dir, name)
        with open(path, "w") as f:
            f.write("#!/bin/sh\n" + body + "\n")
        os.chmod(path, 0o755)

    stand_in("id", "echo 1000")  # not root
    stand_in("dpkg-query", "exit 1")  # no package installed
    stand_in("apt-get", f": > '{apt_get_ran}'")
    result = subprocess.run(["/bin/bash", script], env={"PATH": bin_dir},
                            capture_output=True, text=True, timeout=60)
    output = (result.stdout + result.stderr).splitlines()

    failures = []
    if result.returncode == 0:
        failures.append("exit status 0")
    if len(output) != 1 or "run this script as root, or install sudo" not in output[0]:
        failures.append("output is not the one line that says what to do")
    if os.path.exists(apt_get_ran):
        failures.append("apt-get ran")
    if failures:
        print("install-deps.sh without sudo: " + "; ".join(failures))
        print("its output:\n" + "\n".join(output))
        sys.exit(1)
