"""Faults of the real game in its window, on a private Xvfb: closing the window and
Ctrl+Break end it with status 0 within a second in every state where it waits for the
player, and a flood of key events at the command line neither crashes it nor scrambles
what reaches the line.

    fault_test.py --case STATE.ACTION|flood_at_command_line --font F.psf.gz \
        --quimbly QUIMBLY --close-window CLOSE_WINDOW --key-flood KEY_FLOOD"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "window"))
import screen_reader  # noqa: E402
from window_test import END_PROMPT, App, Display, Failure, check  # noqa: E402

ROUTE_TO_WEREWOLF = ["E", "S", "E", "S", "E", "S", "S", "W", "S", "S", "E"]
FLOOD_PAIRS = 10_000  # 20,000 events, of which key_event_queue keeps 8,192


def prompt_text(rows):
    """The text after the prompt on a turn screen, None when no prompt is shown."""
    return next((row.rstrip()[2:] for row in rows[19:29] if row.startswith("> ")), None)


def at_command_line(rows):
    # The clock shows only once the line reader runs: keys typed from then on reach it.
    return prompt_text(rows) == "" and rows[1][31:42].strip() != ""


def press_any_key(rows):
    return any("PRESS ANY KEY" in row for row in rows)


class Game:
    def __init__(self, display, args, font):
        self.app = App(display, args, args.quimbly, args)
        self.font = font

    def wait(self, predicate, what, timeout=20):
        return self.app.wait_rows(self.font, predicate, what, timeout)

    def command(self, line, then, what):
        self.app.xdotool("type", "--delay", "40", line)
        self.app.key("Return")
        return self.wait(then, what)

    def start(self):
        self.wait(lambda rows: rows[2].startswith("After a hard day at work"), "the introduction")
        self.app.key("space")
        return self.wait(at_command_line, "the first command line")


# Each state: how to reach it from a fresh game.

def introduction(game):
    game.wait(lambda rows: rows[6].startswith("relaxing night"), "the introduction")


def command_line(game):
    game.start()


def help_no_key(game):
    game.start()
    game.command("HELP", press_any_key, "the help screen")


def help_one_key(game):
    help_no_key(game)
    game.app.key("space")
    time.sleep(0.5)
    rows = game.app.rows(game.font)
    check(press_any_key(rows), "the help screen took one key and went")


def inventory(game):
    game.start()
    game.command("INVENTORY", press_any_key, "the inventory screen")


def encounter(game):
    game.start()
    game.command("EXAMINE DAGGER", lambda rows: rows[0].startswith("A gift from your"),
                 "the dagger's screen")


def at_werewolf(game):
    game.start()
    for move in ROUTE_TO_WEREWOLF:
        game.command(move, at_command_line, f"the turn after {move}")


def ending(words, first_line):
    def reach(game):
        at_werewolf(game)
        game.command(words, lambda rows: rows[0].startswith(first_line) and
                     rows[29] == END_PROMPT, f"the text after {words}")
    return reach


def end_prompt(game):
    game.start()
    game.command("QUIT", lambda rows: rows[29] == END_PROMPT, "the end-of-program prompt")


STATES = {
    "introduction": introduction,
    "command_line": command_line,
    "help_no_key": help_no_key,
    "help_one_key": help_one_key,
    "inventory": inventory,
    "encounter": encounter,
    "victory": ending("USE DAGGER", "You quickly draw"),
    "death": ending("REASON WITH IT", "In some attempt to reason"),
    "end_prompt": end_prompt,
}

ACTIONS = {
    "close_window": lambda app: app.close_window(),
    "ctrl_break": lambda app: app.key("ctrl+Pause"),
}


def ends_within_a_second(app, action, what):
    # Timed from the moment the X server has the request: the start-up of the tool that sends
    # it (itself built with the sanitizers in those builds) is not the game's time.
    action(app)
    start = time.monotonic()
    status = app.wait_exit(2.0)
    took = time.monotonic() - start
    check(status == 0, f"{what}: exit status {status}; output: {app.printed()!r}")
    check(took < 1.0, f"{what}: the game took {took:.2f} s to end")
    print(f"{what}: ended in {took:.3f} s")
    check(app.printed() == "", f"{what}: the game printed {app.printed()!r}")


def run_fault(display, args, font, state, action):
    game = Game(display, args, font)
    try:
        STATES[state](game)
        ends_within_a_second(game.app, ACTIONS[action], f"{action} at {state}")
    finally:
        game.app.stop()


def typed_line(rows):
    """The letters typed at the command line, wrapped onto the rows below the prompt."""
    row = next((i for i in range(19, 29) if rows[i].startswith("> ")), None)
    return None if row is None else "".join(rows[row:29])[2:].replace(" ", "")


def breaks(text):
    """Where the letters of a text stop following each other from a to z (cyclic)."""
    return [i for i in range(1, len(text)) if (ord(text[i]) - ord(text[i - 1])) % 26 != 1]


def flood_at_command_line(display, args, font):
    game = Game(display, args, font)
    try:
        game.start()
        subprocess.run([args.key_flood, str(FLOOD_PAIRS)], env=display.env, check=True,
                       timeout=60)
        check(game.app.process.poll() is None, "the game ended under the flood")
        first = game.wait(lambda rows: len(typed_line(rows) or "") >= 10, "the flood's letters")
        time.sleep(2.0)
        second = game.wait(lambda rows: typed_line(rows) is not None, "the command line")
        before, after = typed_line(first), typed_line(second)
        check(after.startswith(before) and len(after) >= len(before) + 20,
              f"the line did not grow in two seconds: {before!r} then {after!r}")
        check(second[1][31:42] != first[1][31:42], "the clock stopped")
        # While the flood came, each frame took the oldest event left and the full queue
        # dropped the oldest ones under it: the line jumps ahead there. When that happens, and
        # whether a frame took the flood's first key before, depends on how fast the flood
        # reaches the window against the frames (a slow build may see none of the oldest), so
        # the line is watched until it shows where the newest events begin. From the last jump
        # on (or from the start, with none), the line takes the newest 8,192 events in order:
        # pairs 5,904 on ("C", pair 5,904 from "A"), or from one pair earlier if a frame took
        # an event just before the flood's last one.
        def newest_shown(rows):
            line = typed_line(rows)
            return bool(line) and (bool(breaks(line)) or line[0] != "A")

        line = typed_line(game.wait(newest_shown, "the line to jump to the newest events", 60))
        jumps = breaks(line)
        start = line[jumps[-1] if jumps else 0]
        check(start in "BC", f"the newest events start at {start!r}, not at C: {line!r}")
        ends_within_a_second(game.app, ACTIONS["close_window"], "closing after the flood")
    finally:
        game.app.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--case", required=True)
    parser.add_argument("--font", required=True)
    parser.add_argument("--quimbly", required=True)
    parser.add_argument("--close-window", dest="close_window", required=True)
    parser.add_argument("--key-flood", dest="key_flood", required=True)
    args = parser.parse_args()
    font = screen_reader.Font(args.font)
    try:
        with Display() as display:
            if args.case == "flood_at_command_line":
                flood_at_command_line(display, args, font)
            else:
                state, action = args.case.split(".")
                run_fault(display, args, font, state, action)
    except (Failure, ValueError) as failure:
        print(f"FAIL {args.case}: {failure}")
        return 1
    print(f"PASS {args.case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
