"""Faults of the real game in its window, on a private Xvfb: closing the window and
Ctrl+Break end it with status 0 in every state where it waits for the player (bench/run
measures how fast), and a flood of key events at the command line neither crashes it nor
scrambles what reaches the line.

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
# The flood's last pairs, typed as the letters n to z (the others a to m): the newest 8,192
# events are its last 4,096 pairs, or one pair more if a frame took an event just before the
# flood's last one.
NEWEST_PAIRS = 4_097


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

    def wait(self, predicate, what, timeout=30):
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


def ends_cleanly(app, action, what):
    # Within a second is the target, which bench/run measures; the bound here only ends a
    # hang, since a loaded machine (and a sanitizer) can take longer. Timed from the moment
    # the X server has the request: the start-up of the tool that sends it (itself built with
    # the sanitizers in those builds) is not the game's time.
    action(app)
    start = time.monotonic()
    status = app.wait_exit(10.0)
    took = time.monotonic() - start
    print(f"{what}: ended in {took:.3f} s")
    check(status == 0, f"{what}: exit status {status}; output: {app.printed()!r}")
    check(app.printed() == "", f"{what}: the game printed {app.printed()!r}")


def run_fault(display, args, font, state, action):
    game = Game(display, args, font)
    try:
        STATES[state](game)
        ends_cleanly(game.app, ACTIONS[action], f"{action} at {state}")
    finally:
        game.app.stop()


def typed_line(rows):
    """The letters typed at the command line, wrapped onto the rows below the prompt."""
    row = next((i for i in range(19, 29) if rows[i].startswith("> ")), None)
    return None if row is None else "".join(rows[row:29])[2:].replace(" ", "")


def in_turn(text, first, count):
    """Whether the letters of a text follow each other in turn over `count` letters from
    `first` (cyclic)."""
    return all((ord(b) - ord(a)) % count == 1 for a, b in zip(text, text[1:])) and \
        all(0 <= ord(ch) - ord(first) < count for ch in text)


def flood_at_command_line(display, args, font):
    game = Game(display, args, font)
    try:
        game.start()
        subprocess.run([args.key_flood, str(FLOOD_PAIRS), str(NEWEST_PAIRS)], env=display.env,
                       check=True, timeout=60)
        check(game.app.process.poll() is None, "the game ended under the flood")
        first = game.wait(lambda rows: len(typed_line(rows) or "") >= 10, "the flood's letters")
        before = typed_line(first)
        # The frames go on taking the flood's keys, one each, and the clock runs: however slow
        # the machine, the line grows by 20 letters and the clock moves.
        second = game.wait(lambda rows: len(typed_line(rows) or "") >= len(before) + 20 and
                           rows[1][31:42] != first[1][31:42],
                           "the line to grow by 20 letters and the clock to move", timeout=60)
        after = typed_line(second)
        check(after.startswith(before), f"the line changed as it grew: {before!r} then {after!r}")
        # While the flood came, each frame took the oldest event left and the full queue
        # dropped the oldest ones under it, so the line jumps ahead among the oldest letters
        # (a to m). How many of them frames took before the flood was in depends on how fast
        # it reaches the window against the frames (a slow build may take none); after them
        # come the newest 8,192 events in order: the letters n to z from the first of the
        # flood's last pairs, N (or O).
        line = typed_line(game.wait(lambda rows: any(ch >= "N" for ch in typed_line(rows) or ""),
                                    "the newest events on the line"))
        split = next(i for i, ch in enumerate(line) if ch >= "N")
        oldest, newest = line[:split], line[split:]
        check(all("A" <= ch <= "M" for ch in oldest), f"not the flood's oldest keys: {line!r}")
        check(in_turn(newest, "N", 13) and newest[0] in "NO",
              f"the newest events do not start at N or O, in turn: {line!r}")
        ends_cleanly(game.app, ACTIONS["close_window"], "closing after the flood")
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
