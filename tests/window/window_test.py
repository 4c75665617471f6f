"""End-to-end tests of the window programs in a real window: each test starts its own Xvfb,
starts a program, sends keys with xdotool, captures the window with xwd and reads the
capture back into text with the window's own font.

    window_test.py --case NAME --font F.psf.gz --echo ECHO --errors ERRORS \
        --quimbly QUIMBLY --close-window CLOSE_WINDOW

A test that cannot get a display fails."""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_reader  # noqa: E402

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
END_PROMPT = "Press any key to continue".ljust(80)
PAUSE_CODE = 256 + (69 | 0x80)
SHIFT_CODE = 256 + 42
ALT_CODE = 256 + 56


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.05)


class Display:
    """A private Xvfb server."""

    def __enter__(self):
        if shutil.which("Xvfb") is None:
            raise Failure("Xvfb not found: these tests need a display (Debian package xvfb)")
        for tool in ("xdotool", "xwd"):
            if shutil.which(tool) is None:
                raise Failure(f"{tool} not found (Debian packages xdotool, x11-apps)")
        read_fd, write_fd = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
             f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.server.kill()
            raise Failure("Xvfb did not start: no display for the window tests")
        self.env = dict(os.environ)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        # Software OpenGL renders on the calling thread: no worker threads competing with
        # the program's own (or reported by ThreadSanitizer, which cannot see their locks).
        self.env["LP_NUM_THREADS"] = "0"
        # The programs under test. The GL driver is unloaded at exit, leaving allocations
        # LeakSanitizer can only call "<unknown module>": the AddressSanitizer build names the
        # driver (and the sanitizer's runtime, which must come first) to be loaded up front and
        # so stay loaded, and suppresses the driver's own leaks by name. Without that list,
        # leaks are left to the headless tests, which run the same code.
        self.program_env = dict(self.env)
        preload = os.environ.get("QUIMBLY_TEST_PRELOAD")
        if preload:
            self.program_env["LD_PRELOAD"] = preload
        else:
            self.program_env["ASAN_OPTIONS"] = ":".join(
                filter(None, [os.environ.get("ASAN_OPTIONS", ""), "detect_leaks=0"]))
        return self

    def __exit__(self, *exc):
        self.server.terminate()
        try:
            self.server.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.server.kill()


def find_window(display, name):
    """The id of the visible window with this name, None while there is none."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                            env=display.env, capture_output=True, text=True)
    ids = result.stdout.split()
    return ids[0] if ids else None


def wait_until_still(app, font, value, interval, what):
    """Captures until `value` of the rows stays the same over `interval` seconds (the
    program stopped at a pause); returns the first of the two captures."""
    def still():
        first = app.rows(font)
        time.sleep(interval)
        return first if value(app.rows(font)) == value(first) else None

    return wait_until(still, 30, what)


class App:
    """A window program running on the display."""

    def __init__(self, display, args, program, tools, env=None):
        self.display = display
        self.args = args
        self.tools = tools
        self.output = tempfile.TemporaryFile()
        self.process = subprocess.Popen([program], env=env or display.program_env,
                                        stdout=self.output, stderr=subprocess.STDOUT)
        self.window = wait_until(lambda: find_window(display, "Untitled"), 30, "the window")
        # With no window manager the window sits one pixel off the corner: put it at 0,0.
        self.xdotool("windowmove", "--sync", self.window, "0", "0")
        self.xdotool("windowfocus", "--sync", self.window)

    def xdotool(self, *words):
        result = subprocess.run(["xdotool", *words], env=self.display.env,
                                capture_output=True, text=True, timeout=20)
        check(result.returncode == 0, f"xdotool {' '.join(words)}: {result.stderr}")
        return result.stdout

    def key(self, *names):
        self.xdotool("key", "--delay", "40", *names)

    def title(self):
        return self.xdotool("getwindowname", self.window).strip()

    def size(self):
        lines = self.xdotool("getwindowgeometry", self.window).splitlines()
        geometry = next(line for line in lines if "Geometry:" in line).split()[-1]
        width, height = geometry.split("x")
        return int(width), int(height)

    def capture(self):
        result = subprocess.run(["xwd", "-silent", "-id", self.window], env=self.display.env,
                                capture_output=True, timeout=20)
        check(result.returncode == 0, f"xwd failed: {result.stderr.decode()}")
        return screen_reader.read_xwd(result.stdout)

    def rows(self, font):
        return screen_reader.read_rows(self.capture(), font)

    def wait_rows(self, font, predicate, what, timeout=30):
        """Captures until the page read back satisfies the predicate; returns its rows. The
        timeout only ends a hang: a loaded machine may take many seconds."""
        last = []

        def attempt():
            try:
                last[:] = self.rows(font)
            except ValueError as error:  # not drawn yet
                last[:] = [str(error)]
                return None
            return last if predicate(last) else None

        try:
            return wait_until(attempt, timeout, what)
        except Failure as failure:
            raise Failure(f"{failure}; the window showed:\n" + "\n".join(last)) from None

    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout} s") from None

    def close_window(self):
        subprocess.run([self.tools.close_window, self.window], env=self.display.env,
                       check=True, timeout=10)

    def printed(self):
        self.output.seek(0)
        return self.output.read().decode(errors="replace")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


# --- The echo program's screen ----------------------------------------------------------------

def keys_row(rows):
    return rows[0].rstrip()


def event_codes(rows, strict=True):
    """The key events the echo program took since its first key (the space that started it,
    whose press and release come first, left out). Not strict: none on a screen that is not
    the echo screen (yet)."""
    codes = [int(word) for word in "".join(rows[4:29]).split()]  # codes wrap across rows
    if codes[:2] != [32, -32]:
        check(not strict, f"the events do not start with the first key: {codes}")
        return []
    return codes[2:]


def ticks(rows):
    return int(rows[1].split()[1])


def start_echo(display, args, font):
    """The echo program, past its first key wait, on the 80 x 30 page."""
    app = App(display, args, args.echo, args)
    app.wait_rows(font, lambda rows: rows[0].startswith("ECHO: PRESS A KEY"), "the first screen")
    app.key("space")
    app.wait_rows(font, lambda rows: len(rows) == 30 and rows[0].startswith("KEYS:"),
                  "the echo screen")
    return app


# --- Tests ------------------------------------------------------------------------------------

def test_title_and_size(display, args, font):
    app = App(display, args, args.echo, args)
    try:
        check(app.title() == "Untitled", f"title {app.title()!r}")
        check(app.size() == (640, 400), f"size before the mode is set: {app.size()}")
        rows = app.wait_rows(font, lambda rows: rows[0].startswith("ECHO"), "the first screen")
        check(len(rows) == 25, f"{len(rows)} rows before the mode is set")
        check(rows[0] == "ECHO: PRESS A KEY".ljust(80), f"row 1: {rows[0]!r}")
        check(all(row == " " * 80 for row in rows[1:]), "rows 2-25 not blank")
        app.key("space")
        wait_until(lambda: app.size() == (640, 480), 30, "the window to take the page's size")
        check(app.title() == "Untitled", f"title after the mode is set: {app.title()!r}")
        rows = app.wait_rows(font, lambda rows: rows[0].startswith("KEYS:"), "the echo screen")
        check(len(rows) == 30, f"{len(rows)} rows after the mode is set")
    finally:
        app.stop()


def test_quimbly_window(display, args, font):
    app = App(display, args, args.quimbly, args)
    try:
        check(app.title() == "Untitled", f"title {app.title()!r}")
        wait_until(lambda: app.size() == (640, 480), 30, "quimbly's window to take 640 x 480")
        rows = app.wait_rows(font, lambda rows: any(row.strip() for row in rows),
                             "quimbly's first screen")
        check(len(rows) == 30, f"{len(rows)} rows")
        # The bound only ends a hang: how fast it ends is bench/run's figure.
        start = time.monotonic()
        app.close_window()
        status = app.wait_exit(10.0)
        print(f"quimbly ended {time.monotonic() - start:.3f} s after the close request")
        check(status == 0, f"exit status {status}: {app.printed()}")
    finally:
        app.stop()


def _prompt_row(rows):
    return next((row.rstrip() for row in rows[20:27] if row.startswith("> ")), None)


def test_quimbly_plays(display, args, font):
    app = App(display, args, args.quimbly, args)
    try:
        app.wait_rows(font, lambda rows: rows[2].startswith("After a hard day at work"),
                      "the introduction")
        app.key("space")
        # The turn screen may show for a frame before the line reader draws the clock on it.
        rows = app.wait_rows(font, lambda rows: rows[18].rstrip() ==
                             "If you are stuck just type HELP." and _prompt_row(rows) == ">" and
                             rows[1][31:35].strip() != "", "the turn screen with its clock")
        app.xdotool("type", "--delay", "40", "hello")
        app.key("BackSpace", "BackSpace")
        app.wait_rows(font, lambda rows: _prompt_row(rows) == "> HEL", "the typed command")
        app.key("Return")  # a command the game does not know: the next turn
        app.wait_rows(font, lambda rows: _prompt_row(rows) == ">", "the next turn")
        app.xdotool("type", "--delay", "40", "quit")
        app.key("Return")
        app.wait_rows(font, lambda rows: rows[29] == END_PROMPT, "the end prompt")
        _ends_cleanly(app, lambda: app.key("x"), "one key after QUIT")
    finally:
        app.stop()


def test_typed_text(display, args, font):
    app = start_echo(display, args, font)
    try:
        app.xdotool("type", "--delay", "40", "Hello, World 42")
        rows = app.wait_rows(font, lambda rows: keys_row(rows) == "KEYS: Hello, World 42" and
                             event_codes(rows, False)[-1:] == [-ord("2")],
                             "the typed text on row 1")
        check(rows[0] == "KEYS: Hello, World 42".ljust(80), f"row 1: {rows[0]!r}")
        codes = event_codes(rows)
        # Each key press and its release; Shift as a key of its own. xdotool lets Shift go
        # before the letter: the release still says what the press said ("H", not "h").
        for sequence in ([SHIFT_CODE, ord("H"), -SHIFT_CODE, -ord("H")],
                         [ord("e"), -ord("e"), ord("l"), -ord("l")],
                         [ord(" "), -ord(" "), ord("4"), -ord("4"), ord("2"), -ord("2")]):
            check(any(codes[i:i + len(sequence)] == sequence for i in range(len(codes))),
                  f"{sequence} not in the key events {codes}")
        app.key("BackSpace", "Left", "F1")
        rows = app.wait_rows(font, lambda rows: keys_row(rows).endswith("<75><59>") and
                             event_codes(rows, False)[-1:] == [-(256 + 59)],
                             "Backspace, Left and F1")
        # Backspace is a character key (8, drawn as its code page 437 glyph); Left and F1
        # are a zero and their scan codes.
        check(keys_row(rows) == "KEYS: Hello, World 42\b<75><59>",
              f"row 1: {keys_row(rows)!r}")
        check(event_codes(rows)[-6:] == [8, -8, 256 + 75, -(256 + 75), 256 + 59, -(256 + 59)],
              f"key events {event_codes(rows)[-6:]}")
    finally:
        app.stop()


def test_key_held_down(display, args, font):
    app = start_echo(display, args, font)
    try:
        app.xdotool("keydown", "x")
        # Held until the auto-repeat has shown five presses, however slow the machine.
        app.wait_rows(font, lambda rows: event_codes(rows, False).count(ord("x")) >= 5,
                      "five presses of the held key")
        app.xdotool("keyup", "x")
        rows = app.wait_rows(font, lambda rows: str(-ord("x")) in "".join(rows[4:29]).split(),
                             "the release of x")
        codes = event_codes(rows)
        presses = codes.count(ord("x"))
        check(presses >= 5, f"a held key gave {presses} presses: {codes}")
        check(codes.count(-ord("x")) == 1 and codes[-1] == -ord("x"),
              f"a held key must give one release, at the end: {codes}")
        keys = keys_row(rows)[len("KEYS: "):]
        check(keys == "x" * len(keys) and len(keys) == presses,
              f"key_queue entries {keys!r} for {presses} presses")
    finally:
        app.stop()


def test_alt_enter(display, args, font):
    app = start_echo(display, args, font)
    try:
        app.xdotool("type", "--delay", "40", "abc")
        before = app.wait_rows(font, lambda rows: keys_row(rows) == "KEYS: abc", "abc typed")
        app.key("alt+Return")
        wait_until(lambda: app.size() == (SCREEN_WIDTH, SCREEN_HEIGHT), 30, "full screen")
        # The page scaled to fit (2 x 2 pixels a pixel here), black above and below.
        scale = min(SCREEN_WIDTH // 640, SCREEN_HEIGHT // 480)
        top = (SCREEN_HEIGHT - 480 * scale) // 2

        def full_screen_rows():
            image = app.capture()
            margin = [image.at(x, y) for y in list(range(top)) +
                      list(range(top + 480 * scale, SCREEN_HEIGHT))
                      for x in range(0, SCREEN_WIDTH, 7)]
            if set(margin) != {0}:
                raise ValueError("the border around the page is not black")
            page = image.crop(0, top, 640 * scale, 480 * scale).shrink(scale)
            return screen_reader.read_rows(page, font)

        last = []

        def page_in_full_screen():
            try:
                last[:] = full_screen_rows()
            except ValueError as error:  # still being redrawn at the new size
                last[:] = [str(error)]
                return None
            return last if last[0] == before[0] else None

        try:
            rows = wait_until(page_in_full_screen, 30, "the page scaled in full screen")
        except Failure as failure:
            raise Failure(f"{failure}; the window showed:\n" + "\n".join(last)) from None
        check(rows[0] == before[0], f"row 1 in full screen: {rows[0]!r}")
        app.key("alt+Return")
        wait_until(lambda: app.size() == (640, 480), 30, "the window back at 640 x 480")
        app.xdotool("windowmove", "--sync", app.window, "0", "0")
        rows = app.wait_rows(font, lambda rows: event_codes(rows, False).count(-ALT_CODE) == 2 and
                             event_codes(rows, False).count(-13) == 2, "both Alt+Enter released")
        check(keys_row(rows) == "KEYS: abc", f"row 1 after full screen: {rows[0]!r}")
        codes = event_codes(rows)
        # Alt+Enter belongs to the runtime: its press reaches neither buffer, its release does.
        check(13 not in codes, f"Enter in the key events {codes}")
        check(ALT_CODE in codes, f"Alt missing from the key events {codes}")
        check(app.process.poll() is None, "Alt+Enter ended the program")
    finally:
        app.stop()


def test_pause(display, args, font):
    app = start_echo(display, args, font)
    try:
        app.key("Pause")
        first = wait_until_still(app, font, ticks, 0.5, "the program to stop at the pause")
        time.sleep(1.0)
        second = app.rows(font)
        check(ticks(first) == ticks(second), "the program ran on while paused")
        app.key("a")
        rows = app.wait_rows(font, lambda rows: ticks(rows) > ticks(second), "the pause to end")
        app.key("b")
        rows = app.wait_rows(font, lambda rows: -ord("b") in event_codes(rows, False),
                             "b after the pause")
        check(keys_row(rows) == "KEYS: b", f"the key that ends a pause was taken: {rows[0]!r}")
        codes = event_codes(rows)
        check(codes == [-PAUSE_CODE, -ord("a"), ord("b"), -ord("b")],
              f"key events around the pause: {codes}")
    finally:
        app.stop()


def _clock(rows):
    """The countdown clock on row 2, columns 32 to 42, in seconds (None when not shown)."""
    text = rows[1][31:42]
    try:
        minutes, seconds = text.split(":")
        return int(minutes) * 60 + float(seconds)
    except ValueError:
        return None


def _start_quimbly_turn(display, args, font, env=None):
    app = App(display, args, args.quimbly, args, env)
    app.wait_rows(font, lambda rows: rows[2].startswith("After a hard day at work"),
                  "the introduction")
    app.key("space")
    app.wait_rows(font, lambda rows: rows[18].rstrip() == "If you are stuck just type HELP." and
                  _prompt_row(rows) == ">" and _clock(rows) is not None,
                  "the turn screen with its clock")
    return app


def test_pause_held(display, args, font):
    app = _start_quimbly_turn(display, args, font)
    try:
        pressed_at = time.monotonic()
        app.xdotool("keydown", "Pause")
        frozen = _clock(wait_until_still(app, font, _clock, 0.2, "the clock to stop at the pause"))
        clocks = set()
        while time.monotonic() - pressed_at < 1.5:  # auto-repeat of the held key
            clocks.add(_clock(app.rows(font)))
            time.sleep(0.1)
        app.xdotool("keyup", "Pause")
        time.sleep(0.5)
        clocks.add(_clock(app.rows(font)))
        check(clocks == {frozen}, f"the clock changed while paused: {sorted(clocks)}")
        paused_for = time.monotonic() - pressed_at
        app.key("a")
        rows = app.wait_rows(font, lambda rows: _clock(rows) is not None and
                             _clock(rows) < frozen - paused_for + 0.5, "the clock to run again")
        # No further than the time since the key went down takes it, however long the
        # machine took to show it.
        since_pressed = time.monotonic() - pressed_at
        check(_clock(rows) > frozen - since_pressed - 0.5,
              f"clock {_clock(rows)} {since_pressed:.1f} s after the pause at {frozen}")
        time.sleep(0.3)
        check(_prompt_row(app.rows(font)) == ">", "the key that ended the pause was typed")
    finally:
        app.stop()


def _cpu_share(pid, seconds):
    """The share of a core the process used over the next `seconds`."""
    def cpu_seconds():
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    start, started = cpu_seconds(), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds() - start) / (time.monotonic() - started)


def test_wall_clock_steps(display, args, font):
    """The process's wall clock stepped by libfaketime, back and forward, by a second and by
    an hour: the window goes on showing the countdown and taking keys, at its usual cost."""
    libraries = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    check(libraries, "libfaketime not found (Debian package faketime)")
    with tempfile.TemporaryDirectory() as folder:
        offset_file = os.path.join(folder, "offset")

        def step_to(offset):
            with open(offset_file, "w") as offset_text:
                offset_text.write(offset + "\n")

        step_to("+0")
        env = dict(display.program_env)
        env["LD_PRELOAD"] = ":".join(filter(None, [env.get("LD_PRELOAD"), libraries[0]]))
        env["FAKETIME_TIMESTAMP_FILE"] = offset_file
        env["FAKETIME_NO_CACHE"] = "1"
        env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
        # The sanitizer's runtime need not be the first library loaded for this one test.
        env["ASAN_OPTIONS"] = ":".join(
            filter(None, [env.get("ASAN_OPTIONS", ""), "verify_asan_link_order=0"]))
        app = _start_quimbly_turn(display, args, font, env)
        try:
            with open(f"/proc/{app.process.pid}/maps") as maps:
                check("libfaketime" in maps.read(), "libfaketime is not loaded in the program")
            usual = _cpu_share(app.process.pid, 2.0)
            print(f"usual CPU at the command line: {usual * 100:.1f} % of a core")
            steps = [("back 1 s", "-1"), ("forward 1 h", "+3600"), ("back to the true time", "+0"),
                     ("back 1 h, to before the start", "-3600"), ("forward to the true time", "+0")]
            for what, offset in steps:
                before = _clock(app.rows(font))
                stepped = time.monotonic()
                step_to(offset)
                rows = app.wait_rows(font, lambda rows: _clock(rows) is not None and
                                     _clock(rows) <= before - 1.0,
                                     f"the clock to go on after the step {what}")
                passed = time.monotonic() - stepped
                print(f"{what}: the clock went from {before} to {_clock(rows)} in {passed:.2f} s")
                check(_clock(rows) >= before - passed - 1.0,
                      f"{what}: the clock went from {before} to {_clock(rows)} in {passed:.2f} s")
                app.key("x")
                app.wait_rows(font, lambda rows: _prompt_row(rows) == "> X",
                              f"a letter typed after the step {what}")
                app.key("BackSpace")
                app.wait_rows(font, lambda rows: _prompt_row(rows) == ">",
                              f"the letter rubbed out after the step {what}")
                share = _cpu_share(app.process.pid, 2.0)
                print(f"{what}: CPU {share * 100:.1f} % of a core")
                check(share <= 2 * usual + 0.15,
                      f"{what}: CPU {share * 100:.1f} % of a core, usually {usual * 100:.1f} %")
        finally:
            app.stop()


def _window_thread_wakes(pid, seconds):
    """The window thread's (the main thread's) voluntary context switches a second."""
    def switches():
        with open(f"/proc/{pid}/task/{pid}/status") as status:
            line = next(line for line in status if line.startswith("voluntary_ctxt_switches:"))
        return int(line.split()[1])

    start, started = switches(), time.monotonic()
    time.sleep(seconds)
    return (switches() - start) / (time.monotonic() - started)


def test_hidden_window(display, args, font):
    """An unmapped window is not drawn: its thread waits as when nothing is new, and the
    window shows the newest frame once it is mapped again."""
    app = _start_quimbly_turn(display, args, font)
    try:
        shown = _window_thread_wakes(app.process.pid, 3.0)
        before = _clock(app.rows(font))
        app.xdotool("windowunmap", "--sync", app.window)
        hidden = _window_thread_wakes(app.process.pid, 3.0)
        print(f"window thread wakes a second: {shown:.0f} shown, {hidden:.0f} hidden")
        check(hidden < shown, f"the hidden window woke {hidden:.0f} times a second, "
              f"against {shown:.0f} when shown")
        app.xdotool("windowmap", "--sync", app.window)
        # At least the three seconds hidden on from the clock seen before: not a stale frame.
        rows = app.wait_rows(font, lambda rows: _clock(rows) is not None and
                             _clock(rows) <= before - 3.0, "the newest frame once shown again")
        check(_prompt_row(rows) == ">", "the command line once shown again")
        app.xdotool("windowfocus", "--sync", app.window)  # no window manager gives it back
        app.key("x")
        app.wait_rows(font, lambda rows: _prompt_row(rows) == "> X", "a key once shown again")
    finally:
        app.stop()


# Keys for which X makes no text: each is one key press, a zero and its PC scan code.
KEYS_WITHOUT_TEXT = [("shift+Tab", 15), ("KP_Begin", 76), ("Menu", 93), ("Print", 55),
                     ("Super_L", 91), ("Henkan_Mode", 0x79), ("Muhenkan", 0x7B),
                     ("Hiragana_Katakana", 0x70)]


def test_keys_without_text(display, args, font):
    app = start_echo(display, args, font)
    try:
        for name, _ in KEYS_WITHOUT_TEXT:
            app.key(name)
        expected = "KEYS: " + "".join(f"<{scan}>" for _, scan in KEYS_WITHOUT_TEXT)
        last = 256 + KEYS_WITHOUT_TEXT[-1][1]
        rows = app.wait_rows(font, lambda rows: -last in event_codes(rows, False),
                             "the last key's release")
        check(keys_row(rows) == expected, f"row 1: {keys_row(rows)!r}, expected {expected!r}")
        codes = [code for code in event_codes(rows) if abs(code) != SHIFT_CODE]
        pairs = [code for _, scan in KEYS_WITHOUT_TEXT for code in (256 + scan, -(256 + scan))]
        check(codes == pairs, f"key events {codes}, expected {pairs}")
    finally:
        app.stop()


def test_non_latin_layout(display, args, font):
    app = start_echo(display, args, font)
    try:
        result = subprocess.run(["setxkbmap", "ru"], env=display.env, capture_output=True,
                                text=True, timeout=20)
        check(result.returncode == 0, f"setxkbmap ru: {result.stderr}")
        time.sleep(0.3)
        # The Russian letters on the A and S keys: no Latin-1 text, so their scan codes.
        app.key("Cyrillic_ef", "Cyrillic_yeru")
        rows = app.wait_rows(font, lambda rows: -(256 + 31) in event_codes(rows, False),
                             "the second letter's release")
        check(keys_row(rows) == "KEYS: <30><31>", f"row 1: {keys_row(rows)!r}")
        check(event_codes(rows) == [256 + 30, -(256 + 30), 256 + 31, -(256 + 31)],
              f"key events {event_codes(rows)}")
    finally:
        app.stop()


def test_one_key_screens(display, args, font):
    app = _start_quimbly_turn(display, args, font)
    try:
        for name, _ in KEYS_WITHOUT_TEXT:
            app.xdotool("type", "--delay", "40", "inventory")
            app.key("Return")
            app.wait_rows(font, lambda rows: rows[0].startswith("INVENTORY..."),
                          "the inventory screen")
            time.sleep(0.2)
            app.key(name)
            app.wait_rows(font, lambda rows: _prompt_row(rows) == ">",
                          f"{name} to leave the inventory screen")
    finally:
        app.stop()


def test_releases_match_presses(display, args, font):
    app = start_echo(display, args, font)
    try:
        ctrl = 256 + 29
        # Two held keys that give the same character; then Ctrl let go before the letter.
        app.xdotool("keydown", "minus")
        app.xdotool("keydown", "KP_Subtract")
        app.xdotool("keyup", "minus")
        app.xdotool("keyup", "KP_Subtract")
        expected = [ord("-"), ord("-"), -ord("-"), -ord("-")]
        for letter, code in (("h", 8), ("i", 9), ("bracketleft", 27)):
            app.xdotool("keydown", "ctrl")
            app.xdotool("keydown", letter)
            app.xdotool("keyup", "ctrl")
            app.xdotool("keyup", letter)
            expected += [ctrl, code, -ctrl, -code]
        rows = app.wait_rows(font, lambda rows: len(event_codes(rows, False)) >= len(expected),
                             "every release")
        time.sleep(0.3)
        codes = event_codes(app.rows(font))
        check(codes == expected, f"key events {codes}, expected {expected}")
    finally:
        app.stop()


class OtherWindow:
    """A second program's window (xlogo), to take the keyboard focus from the one under test."""

    def __init__(self, display):
        check(shutil.which("xlogo") is not None, "xlogo not found (Debian package x11-apps)")
        self.process = subprocess.Popen(["xlogo", "-geometry", "100x100+700+0"], env=display.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = wait_until(lambda: find_window(display, "xlogo"), 30, "the other window")

    def stop(self):
        self.process.kill()
        self.process.wait()


def test_focus_lost(display, args, font):
    """Keys held when the focus goes to another window are let go there: their releases
    reach the program when it loses the focus, and nothing stays held."""
    app = start_echo(display, args, font)
    other = OtherWindow(display)
    try:
        app.xdotool("windowfocus", "--sync", app.window)
        app.xdotool("keydown", "x")
        app.wait_rows(font, lambda rows: ord("x") in event_codes(rows, False), "the press of x")
        app.xdotool("windowfocus", "--sync", other.window)
        app.xdotool("keyup", "x")
        rows = app.wait_rows(font, lambda rows: -ord("x") in event_codes(rows, False),
                             "the release of x at the loss of the focus")
        codes = event_codes(rows)
        check(codes.count(-ord("x")) == 1 and codes[-1] == -ord("x"),
              f"one release of x, last: {codes}")

        # Pause held and let go elsewhere: back in the window, the next Pause is a new press
        # and ends the pause.
        app.xdotool("windowfocus", "--sync", app.window)
        app.xdotool("keydown", "Pause")
        paused = wait_until_still(app, font, ticks, 0.5, "the program to stop at the pause")
        app.xdotool("windowfocus", "--sync", other.window)
        app.xdotool("keyup", "Pause")
        app.xdotool("windowfocus", "--sync", app.window)
        # The screen stands still while paused: the release shows once the pause is over.
        time.sleep(0.5)
        check(ticks(app.rows(font)) == ticks(paused), "the program ran on while paused")
        app.key("Pause")
        app.wait_rows(font, lambda rows: ticks(rows) > ticks(paused),
                      "the next Pause to end the pause")
        app.key("b")
        rows = app.wait_rows(font, lambda rows: -ord("b") in event_codes(rows, False),
                             "b after the pause")
        codes = event_codes(rows)
        after_x = codes[codes.index(-ord("x")) + 1:]
        check(after_x == [-PAUSE_CODE, -PAUSE_CODE, ord("b"), -ord("b")],
              f"key events after x: {after_x}")
        check(keys_row(rows).endswith("b") and "\x00" not in keys_row(rows),
              f"row 1: {keys_row(rows)!r}")
    finally:
        other.stop()
        app.stop()


def test_alt_enter_held(display, args, font):
    """Alt+Enter held switches to full screen once; its repeats switch nothing."""
    app = start_echo(display, args, font)
    try:
        sizes = [app.size()]
        app.xdotool("keydown", "alt")
        app.xdotool("keydown", "Return")
        held_from = time.monotonic()
        while time.monotonic() - held_from < 2.0:  # about 30 repeats after the first 0.6 s
            size = app.size()
            if size != sizes[-1]:
                sizes.append(size)
        app.xdotool("keyup", "Return")
        app.xdotool("keyup", "alt")
        wait_until(lambda: app.size() == (SCREEN_WIDTH, SCREEN_HEIGHT), 30, "full screen")
        time.sleep(1.0)
        size = app.size()
        if size != sizes[-1]:
            sizes.append(size)
        check(sizes == [(640, 480), (SCREEN_WIDTH, SCREEN_HEIGHT)],
              f"window sizes while Alt+Enter was held: {sizes}")
        app.key("alt+Return")
        wait_until(lambda: app.size() == (640, 480), 30, "the window back at 640 x 480")
        check(app.process.poll() is None, "Alt+Enter ended the program")
    finally:
        app.stop()


def _ends_cleanly(app, action, what):
    """The program ends cleanly after the action. Within a second is the target, which
    bench/run measures for the game; here the bound only ends a hang, since a loaded machine
    (and a sanitizer) can take longer."""
    start = time.monotonic()
    action()
    status = app.wait_exit(10.0)
    took = time.monotonic() - start
    print(f"{what}: ended in {took:.3f} s")
    check(status == 0, f"{what}: exit status {status}; output: {app.printed()!r}")
    check("freeglut" not in app.printed(), f"{what}: {app.printed()!r}")


def test_close_window(display, args, font):
    # Once while the program waits for a key, once while it runs.
    app = App(display, args, args.echo, args)
    try:
        app.wait_rows(font, lambda rows: rows[0].startswith("ECHO"), "the first screen")
        _ends_cleanly(app, app.close_window, "closing at the key wait")
    finally:
        app.stop()
    app = start_echo(display, args, font)
    try:
        _ends_cleanly(app, app.close_window, "closing while running")
    finally:
        app.stop()


def test_ctrl_break(display, args, font):
    app = App(display, args, args.echo, args)
    try:
        app.wait_rows(font, lambda rows: rows[0].startswith("ECHO"), "the first screen")
        _ends_cleanly(app, lambda: app.key("ctrl+Pause"), "Ctrl+Break at the key wait")
    finally:
        app.stop()
    app = start_echo(display, args, font)
    try:
        _ends_cleanly(app, lambda: app.key("ctrl+Pause"), "Ctrl+Break while running")
    finally:
        app.stop()


def test_end_prompt(display, args, font):
    app = start_echo(display, args, font)
    try:
        app.key("Return")
        rows = app.wait_rows(font, lambda rows: rows[29] == END_PROMPT, "the end prompt")
        check(rows[0].startswith("KEYS:"), f"row 1 under the end prompt: {rows[0]!r}")
        _ends_cleanly(app, lambda: app.key("q"), "one key at the end prompt")
    finally:
        app.stop()


def test_no_display(display, args, font):
    """Without a display the program says so in one line of its own and exits 1."""
    env = dict(display.program_env)
    env.pop("DISPLAY", None)
    for what, name in (("DISPLAY unset", None), ("a display that is not there", ":" + "9" * 5)):
        if name:
            env["DISPLAY"] = name
        result = subprocess.run([args.quimbly], env=env, capture_output=True, text=True,
                                timeout=60)
        lines = result.stderr.splitlines()
        check(result.returncode == 1, f"{what}: exit status {result.returncode}")
        check(len(lines) == 1 and lines[0].startswith("quimbly: ") and
              "desktop session" in lines[0] and "freeglut" not in result.stderr,
              f"{what}: printed {result.stderr!r}")
        print(f"{what}: {lines[0]}")


def _box_rows(rows):
    return [row.strip("\u2551 ") for row in rows if "\u2551" in row]


def test_error_box(display, args, font):
    app = App(display, args, args.errors, args)
    try:
        # The box can show over the frame before the one with the program's first line, until
        # the next automatic frame (32 ms) brings that line in.
        rows = app.wait_rows(font, lambda rows: "Unhandled Error #5" in "".join(rows) and
                             rows[0].startswith("BEFORE THE FIRST ERROR"),
                             "the error box over the first line")
        inside = _box_rows(rows)
        check(inside[0] == "Unhandled Error #5", f"box title {inside[0]!r}")
        check(any(line.startswith("Line: ") and line[6:].isdigit() for line in inside),
              f"no statement number in {inside}")
        check("Illegal function call" in inside, f"no error text in {inside}")
        check(any("[ Yes ]" in line and "[ No ]" in line for line in inside), f"buttons {inside}")
        app.key("y")
        rows = app.wait_rows(font, lambda rows: rows[1].startswith("AFTER THE FIRST ERROR") and
                             "Unhandled Error #5" in "".join(rows), "the second error box")
        # The No button, clicked with the mouse, ends the program at once.
        row = next(i for i, text in enumerate(rows) if "[ No ]" in text)
        column = rows[row].index("[ No ]")
        app.xdotool("mousemove", "--sync", str(column * 8 + 12), str(row * 16 + 8))
        app.xdotool("click", "1")
        status = app.wait_exit(10.0)
        check(status == 1, f"exit status after No: {status}")
    finally:
        app.stop()


TESTS = {name[len("test_"):]: test for name, test in globals().items()
         if name.startswith("test_")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--case", required=True, choices=sorted(TESTS))
    parser.add_argument("--font", required=True)
    parser.add_argument("--echo", required=True)
    parser.add_argument("--errors", required=True)
    parser.add_argument("--quimbly", required=True)
    parser.add_argument("--close-window", dest="close_window", required=True)
    args = parser.parse_args()
    font = screen_reader.Font(args.font)
    try:
        with Display() as display:
            TESTS[args.case](display, args, font)
    except (Failure, ValueError) as failure:
        print(f"FAIL {args.case}: {failure}")
        return 1
    print(f"PASS {args.case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
