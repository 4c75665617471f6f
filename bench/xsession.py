"""What the benchmarks share: a private Xvfb, the probe, and screens read back as text with
the window tests' reader."""

import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "window"))
import screen_reader  # noqa: E402

FONT = "/usr/share/consolefonts/default8x16.psf.gz"
CELL_WIDTH, CELL_HEIGHT = 8, 16


class Display:
    """A private Xvfb server; env is the environment for programs on it."""

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            self.server.kill()
            raise RuntimeError("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number.decode())
        return self

    def __exit__(self, *exc):
        self.server.terminate()
        self.server.wait()

    def run(self, *words, **options):
        return subprocess.run(list(words), env=self.env, capture_output=True, text=True,
                              check=True, **options).stdout


class Session:
    """One program on the display, started under the probe's watch so that the moment its
    window first shows something in the given rectangle is known."""

    def __init__(self, display, probe, program, lit_rect, output=subprocess.DEVNULL):
        self.display = display
        self.probe = probe
        watcher = subprocess.Popen([probe, "appear", *map(str, lit_rect)], env=display.env,
                                   stdout=subprocess.PIPE, text=True)
        if watcher.stdout.readline().strip() != "ready":
            raise RuntimeError("the probe did not start")
        self.started_ns = time.monotonic_ns()
        self.process = subprocess.Popen([program], env=display.env, stdout=output,
                                        stderr=subprocess.DEVNULL, text=True)
        line = watcher.stdout.readline().split()
        watcher.wait()
        if len(line) != 2:
            self.stop()
            raise RuntimeError(f"{program}: its window never showed anything")
        self.shown_ns = int(line[0])
        self.window = line[1]
        display.run("xdotool", "windowfocus", "--sync", self.window)

    def startup_seconds(self):
        return (self.shown_ns - self.started_ns) / 1e9

    def peak_memory_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        raise RuntimeError("no VmHWM")

    def probe_lines(self, *words, timeout=None):
        return self.display.run(self.probe, *words, timeout=timeout).split()

    def press_space(self):
        """Sends a space bar press and release; returns when it was sent (monotonic ns)."""
        return int(self.probe_lines("press")[0])

    def type(self, text):
        self.display.run("xdotool", "type", "--delay", "60", text)

    def key(self, *names):
        self.display.run("xdotool", "key", "--delay", "60", *names)

    def capture(self):
        return subprocess.run(["xwd", "-silent", "-id", self.window], env=self.display.env,
                              capture_output=True, check=True).stdout

    @staticmethod
    def read(capture, font):
        return screen_reader.read_rows(screen_reader.read_xwd(capture), font)

    def rows(self, font):
        return self.read(self.capture(), font)

    def wait_rows(self, font, predicate, what, timeout=10):
        deadline = time.monotonic() + timeout
        rows = []
        while time.monotonic() < deadline:
            try:
                rows = self.rows(font)
            except ValueError:  # being redrawn
                rows = []
            if rows and predicate(rows):
                return rows
            time.sleep(0.05)
        raise RuntimeError(f"timed out waiting for {what}; the window showed:\n" +
                           "\n".join(rows))

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


def cpu_ticks(pid):
    """CPU ticks a process used so far: in all, and on the GL driver's own threads."""
    total = driver = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/stat") as stat:
                name, fields = stat.read().rsplit(")", 1)
        except FileNotFoundError:  # a thread that has ended
            continue
        ticks = int(fields.split()[11]) + int(fields.split()[12])  # utime + stime
        total += ticks
        if name.split("(", 1)[1].startswith("llvmpipe"):
            driver += ticks
    return total, driver


def cpu_share(pid, seconds):
    """The share of one core a process used over the next seconds: in all, and on the GL
    driver's rendering threads (Mesa llvmpipe)."""
    tick = os.sysconf("SC_CLK_TCK")
    before, start = cpu_ticks(pid), time.monotonic()
    time.sleep(seconds)
    after, end = cpu_ticks(pid), time.monotonic()
    return [(a - b) / tick / (end - start) for a, b in zip(after, before)]


def font():
    return screen_reader.Font(FONT)


def intro_rect():
    """Row 7 of the screen, the introduction's last line: lit once the introduction is shown."""
    return (0, 6 * CELL_HEIGHT, 80 * CELL_WIDTH, CELL_HEIGHT)
