"""Builds the game as ./play does, and the benchmark's tools, in build-bench/."""

import os
import subprocess

from xsession import ROOT

BUILD = os.path.join(ROOT, "build-bench")


def _cmake(source, binary, *targets):
    subprocess.run(["cmake", "-S", source, "-B", binary, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], check=True, stdout=subprocess.DEVNULL)
    build = ["cmake", "--build", binary]
    for target in targets:
        build += ["--target", target]
    subprocess.run(build, check=True, stdout=subprocess.DEVNULL)


def build():
    """Returns the paths of quimbly, the probe, the minimal window program and the two CPU
    floors."""
    subprocess.run([os.path.join(ROOT, "scripts", "install-deps.sh")], check=True)
    _cmake(ROOT, os.path.join(BUILD, "game"), "quimbly")
    _cmake(os.path.join(ROOT, "bench"), os.path.join(BUILD, "tools"))
    return {
        "quimbly": os.path.join(BUILD, "game", "quimbly"),
        "probe": os.path.join(BUILD, "tools", "probe"),
        "minimal": os.path.join(BUILD, "tools", "minimal_window"),
        "sleep_loop": os.path.join(BUILD, "tools", "sleep_loop"),
        "redraw_30": os.path.join(BUILD, "tools", "redraw_30"),
    }
