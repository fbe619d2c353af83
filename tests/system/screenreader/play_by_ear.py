#!/usr/bin/python3
"""A blind child plays the drill by ear: Orca, the screen reader, reads the program on a private desktop.

The test starts, in a PID, mount and network namespace of its own with a private /tmp, an X server
(Xvfb), a window manager (openbox), a session bus with its accessibility bus, and Orca with its debug log
read from a pseudo terminal (Orca writes it line by line there; speech goes nowhere, Orca has no speech
server). It then starts the built program, plays it with key presses sent to the X server, and reads what
Orca said from the SPEECH OUTPUT lines of the log. The card's numbers are read back through AT-SPI, as
any assistive tool reads them, to know what Orca should say.

  1. A round: the countdown box has the focus at start and is read "30"; Enter starts a 30-second game
     and the card is spoken; a right and a wrong answer typed in the answer box are each followed by
     the verdict, the counts and the new card, with the focus left in the answer box; Flip, reached with
     Shift+Tab and pressed with Enter, speaks the answer card, Back the card's front; the end of the timed
     game is read from its message box.
  2. The reward game: a two-second game with no answer ends all right; after the two messages the game
     window is read as a frame, the first shot is spoken, and so is the game's end.

Every process the test starts is ended by it and must be gone before it finishes; the namespace ends
whatever is left. Exit status 77 (skipped) when a tool is missing or namespaces cannot be made.

    play_by_ear.py <program>

With ZORBLY_ORCA_LOG set to a file name outside /tmp, Orca's whole debug log is kept there.
"""

import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

SKIP = 77
INSIDE = "ZORBLY_SCREENREADER_NAMESPACE"
TOOLS = ["Xvfb", "openbox", "dbus-daemon", "orca", "xdotool", "unshare", "mount"]
DEBIAN_PACKAGES = "xvfb openbox dbus-daemon orca at-spi2-core python3-pyatspi xdotool"

# Orca's debug log: "12:34:56.789012 - SPEECH OUTPUT: 'text'{voice}"; key echoes have a blank before the
# voice, a text of several parts a list of voices.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?[ \[]*\{")
# Orca 48 speaks the role of a notification or an alert and its text as two utterances, where Orca 43 says
# them as one ("notification 7 plus 5."): here they are one, as Orca 43 says them.
ROLES_SPOKEN_APART = ("notification", "alert")
# A button's role as Orca 43 says it ("push button") and as Orca 48 does ("button").
BUTTON = r"(?:push )?button"


def says(said, pattern):
    """Whether the utterance `said` is `pattern` (a regular expression) whole. Orca 48 leaves off the full
    stop with which Orca 43 ends some phrases (a window's title, a notification's text): a phrase said
    without it matches a pattern that ends with it."""
    rx = re.compile(pattern)
    return bool(rx.fullmatch(said) or (not said.endswith(".") and rx.fullmatch(said + ".")))


class Failure(Exception):
    pass


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def namespace_command(inner):
    """The unshare command that runs `inner` as the first process of new namespaces, or None."""
    base = ["unshare", "--pid", "--fork", "--kill-child", "--mount-proc", "--net"]
    for extra in ([], ["--user", "--map-root-user"]):
        probe = subprocess.run(base + extra + ["mount", "-t", "tmpfs", "probe", "/tmp"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if probe.returncode == 0:
            return base + extra + inner
    return None


def outside(program):
    for tool in TOOLS:
        if not shutil.which(tool):
            skip(f"{tool} is not installed (Debian: {DEBIAN_PACKAGES})")
    try:
        import importlib.util
        if importlib.util.find_spec("pyatspi") is None:
            raise ImportError
    except ImportError:
        skip(f"pyatspi is missing for {sys.executable} (Debian: python3-pyatspi)")
    command = namespace_command([sys.executable, os.path.abspath(__file__), program])
    if command is None:
        skip("cannot make PID, mount and network namespaces here (unshare)")
    env = dict(os.environ, **{INSIDE: "1"})
    return subprocess.run(command, env=env).returncode


class Desktop:
    """The private desktop: X server, window manager, buses, Orca; and the program under test."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        self.lines = []  # Orca's debug log
        self.speech = []  # (index into lines, text spoken)
        self.lock = threading.Lock()
        self.program = None
        self.program_gone_at = None  # the length of Orca's log as the last program was ended
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("DBUS_", "AT_SPI", "QT_", "XDG_", "WAYLAND", "DISPLAY", "SPEECHD"))}
        for name in ("home", "runtime", "config", "cache", "data", "orca"):
            os.makedirs(os.path.join(folder, name), mode=0o700)
        env.update(
            HOME=f"{folder}/home", XDG_RUNTIME_DIR=f"{folder}/runtime", XDG_CONFIG_HOME=f"{folder}/config",
            XDG_CACHE_HOME=f"{folder}/cache", XDG_DATA_HOME=f"{folder}/data", GSETTINGS_BACKEND="memory",
            # No speech server: Orca logs what it would say and says nothing.
            SPEECHD_CMD="/bin/false", SPEECHD_ADDRESS=f"unix_socket:{folder}/runtime/no-speech",
            NO_AT_BRIDGE="1")
        self.env = env

    def start(self, name, argv, env=None, **kwargs):
        log = open(os.path.join(self.folder, f"{name}.log"), "w")
        process = subprocess.Popen(argv, env=env or self.env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, **kwargs)
        process.name = name
        self.processes.append(process)
        return process

    def log_of(self, name):
        try:
            with open(os.path.join(self.folder, f"{name}.log"), errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def wait_until(self, what, condition, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            result = condition()
            if result:
                return result
            for process in self.processes:
                if process.poll() is not None:
                    raise Failure(
                        f"{process.name} ended with status {process.returncode} while waiting for {what}")
            time.sleep(0.05)
        raise Failure(f"timed out after {seconds} s waiting for {what}")

    def up(self):
        display_file = os.path.join(self.folder, "display")
        with open(display_file, "w") as display:
            # Xvfb writes its display number there once it takes clients.
            self.start("xvfb", ["Xvfb", "-displayfd", str(display.fileno()), "-screen", "0", "1024x768x24",
                                "-nolisten", "tcp"], pass_fds=(display.fileno(),))

        def display_number():
            with open(display_file) as f:
                text = f.read()
            return text.strip() if text.endswith("\n") else None

        self.env["DISPLAY"] = ":" + self.wait_until("the X server", display_number, 60)
        self.start("openbox", ["openbox", "--sm-disable"])
        address_file = os.path.join(self.folder, "bus")
        with open(address_file, "w") as address:
            self.start("dbus", ["dbus-daemon", "--session", "--nofork", f"--print-address={address.fileno()}"],
                       pass_fds=(address.fileno(),))

        def bus_address():
            with open(address_file) as f:
                text = f.read()
            return text.strip() if text.endswith("\n") else None

        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.wait_until("the session bus", bus_address, 60)

        # Orca opens its debug file for writing: on a terminal, Python writes it line by line.
        # The terminal stays open here too: a terminal no process holds open reads as ended.
        self.orca_log, self.orca_terminal = pty.openpty()
        tty.setraw(self.orca_terminal)
        threading.Thread(target=self.read_orca_log, daemon=True).start()
        self.start("orca",
                   ["orca", "--debug-file", os.ttyname(self.orca_terminal), "-u", f"{self.folder}/orca"])
        # Orca listens once its event loop runs: "Starting ATSPI registry" in Orca 43 (Debian 12), "Starting
        # Atspi main event loop" in Orca 48 (Debian 13).
        self.wait_until("Orca to start", lambda: self.find_line("ORCA: Starting ATSPI registry")
                        or self.find_line("ORCA: Starting Atspi main event loop"), 120)
        self.wait_until("Orca to speak", lambda: self.said_since(0, r"Screen reader on\."), 60)

    def read_orca_log(self):
        pending = b""
        while True:
            try:
                data = os.read(self.orca_log, 65536)
            except OSError:
                return
            if not data:
                return
            pending += data
            *complete, pending = pending.split(b"\n")
            with self.lock:
                for raw in complete:
                    line = raw.decode("utf-8", "replace")
                    match = SPEECH.search(line)
                    if match and self.speech and self.speech[-1][1] in ROLES_SPOKEN_APART:
                        index, role = self.speech.pop()
                        self.speech.append((index, f"{role} {match.group(1)}"))
                    elif match:
                        self.speech.append((len(self.lines), match.group(1)))
                    self.lines.append(line)

    def find_line(self, text):
        with self.lock:
            return any(text in line for line in self.lines)

    def line_since(self, start, text):
        """The index after the first line of Orca's log from `start` on that holds `text`, or None."""
        with self.lock:
            for i in range(start, len(self.lines)):
                if text in self.lines[i]:
                    return i + 1
        return None

    def mark(self):
        """A place in what Orca said: expectations look after it."""
        with self.lock:
            return len(self.speech)

    def said_since(self, mark, pattern):
        """The index of the first utterance from `mark` on that matches `pattern` whole, or None."""
        with self.lock:
            for i in range(mark, len(self.speech)):
                if says(self.speech[i][1], pattern):
                    return i + 1  # never 0, so that it reads as found
        return None

    def expect(self, mark, pattern, seconds=30):
        """Waits until Orca says something matching `pattern` after `mark`; returns the mark after it."""
        return self.wait_until(f"Orca to say {pattern!r}", lambda: self.said_since(mark, pattern), seconds)

    def spoken(self, start=0):
        with self.lock:
            return [text for _, text in self.speech[start:]]

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "80", *keys], env=self.env, check=True)

    def hold(self, key, down):
        """Presses `key` down and leaves it held (`down`), or lets it go."""
        subprocess.run(["xdotool", "keydown" if down else "keyup", key], env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "80", text], env=self.env, check=True)

    def let_orca_forget_the_dead(self):
        """Orca 48 keeps a list of the objects it has found dead, by the address of the proxy it made for
        each, and clears it once a minute. When a program is started again at once, a proxy of the new
        program can get the address of a dead one: Orca then takes it for dead as well and ignores its
        events (the new window's focus went unspoken). So the next program starts only once Orca, having
        seen the last one go, has cleared that list. Orca 43 keeps no such list and never logs its
        clearing; it has nothing to wait for. (The object cache is cleared at each change in a running
        program's children too, so an Orca 48 has logged it since the first program started.)"""
        if self.program_gone_at is None or not self.find_line("AXObject: Clearing local cache"):
            return
        gone = self.wait_until(
            "Orca to see the program go",
            lambda: self.line_since(self.program_gone_at, "object:children-changed:remove for [desktop frame"), 30)
        self.wait_until("Orca to clear its list of dead objects",
                        lambda: self.line_since(gone, "AXObject: Clearing local cache"), 90)

    def start_program(self, path):
        self.let_orca_forget_the_dead()
        env = dict(self.env)
        del env["NO_AT_BRIDGE"]
        # Leaks are the other tests' business; the program is ended by a signal here.
        env.update(QT_QPA_PLATFORM="xcb", ASAN_OPTIONS="detect_leaks=0:abort_on_error=1")
        self.program = self.start("program", [path], env=env)

    def stop_program(self):
        program, self.program = self.program, None
        if program.poll() is not None:
            raise Failure(f"the program ended by itself with status {program.returncode}")
        with self.lock:
            self.program_gone_at = len(self.lines)
        program.terminate()
        program.wait(60)
        self.processes.remove(program)

    def down(self):
        """Ends every process the test started, the last started first, and the ones they started."""
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(30)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []


def reap():
    """Collects the processes left to the namespace's first process once their parents ended."""
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def others():
    """The processes of the namespace besides this one, as "pid command"."""
    reap()
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) != os.getpid():
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    command = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
            except OSError:
                continue
            found.append(f"{entry} {command}")
    return found


class AtSpi:
    """The program as AT-SPI shows it, read in this process."""

    def __init__(self, env):
        os.environ["DISPLAY"] = env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        import pyatspi
        self.pyatspi = pyatspi

    def frame(self, title):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "Zorbly Math Flashcards":
                continue
            for window in app:
                if window is not None and window.name == title:
                    return window
        return None

    def text_of(self, window, name):
        found = self.pyatspi.findDescendant(window, lambda o: o is not None and o.name == name)
        if found is None:
            raise Failure(f"no object named {name!r} in the drill window")
        return found.queryText().getText(0, -1)

    def showing(self, window, name):
        found = self.pyatspi.findDescendant(window, lambda o: o is not None and o.name == name)
        return found is not None and found.getState().contains(self.pyatspi.STATE_SHOWING)

    def focused(self, window):
        """The name of the object of `window` that has the keyboard focus, or None."""
        found = self.pyatspi.findDescendant(
            window, lambda o: o is not None and o.getState().contains(self.pyatspi.STATE_FOCUSED))
        return found.name if found is not None else None


def card_in_words(atspi, window):
    top = atspi.text_of(window, "Top number")
    op = atspi.text_of(window, "Operator")
    bottom = atspi.text_of(window, "Bottom number")
    return top, op, bottom


def answer_of(top, op, bottom):
    a, b = int(top), int(bottom)
    return {"plus": a + b, "minus": a - b, "times": a * b, "divided by": a // b if b else 0}[op]


def sentence(text):
    """Orca ends a phrase that ends in a letter or digit with a full stop."""
    return re.escape(text + ("." if text[-1].isalnum() else ""))


def play_a_round(desktop, atspi, program):
    desktop.start_program(program)
    spoken = desktop.expect(0, r"Zorbly Math Flashcards 1\.0 frame\.", 90)
    # The countdown has the focus and is read whole.
    spoken = desktop.expect(spoken, r"Countdown text\.")
    spoken = desktop.expect(spoken, r"30\.")
    window = desktop.wait_until(
        "the drill window on AT-SPI", lambda: atspi.frame("Zorbly Math Flashcards 1.0"), 30)

    # Enter in the countdown box starts a timed game with a card.
    started = desktop.mark()
    desktop.key("Return")
    spoken = desktop.expect(spoken, r"notification \d+ (plus|minus|times|divided by) \d+\.")
    top, op, bottom = card_in_words(atspi, window)
    if not says(desktop.spoken(spoken - 1)[0], re.escape(f"notification {top} {op} {bottom}.")):
        raise Failure(
            f"the first card was spoken {desktop.spoken(spoken - 1)[0]!r}, the card is {top} {op} {bottom}")

    desktop.key("Tab")
    spoken = desktop.expect(spoken, r"Your answer text\.")
    results = [("Good job..you got it right!!", "1 right, 0 wrong."),
               ("Oops..you missed that one.", "1 right, 1 wrong.")]
    for verdict, counts in results:
        right = answer_of(top, op, bottom)
        desktop.type(str(right if verdict.startswith("Good") else right + 1))
        desktop.key("Return")
        said = desktop.expect(spoken, r"notification " + re.escape(f"{verdict} {counts} ") + r".*")
        top, op, bottom = card_in_words(atspi, window)
        expected = f"notification {verdict} {counts} {top} {op} {bottom}."
        if not says(desktop.spoken(said - 1)[0], re.escape(expected)):
            raise Failure(f"after the answer Orca said {desktop.spoken(said - 1)[0]!r}, not {expected!r}")
        spoken = said
        if atspi.focused(window) != "Your answer":
            raise Failure(f"the focus left the answer box for {atspi.focused(window)!r}")

    # Flip lies a few steps back from the answer box, Enter presses it, and the focus goes to Back. The
    # feedback message takes the focus on the way while it is shown, and hiding a few seconds after the
    # answer, sends the focus on to the countdown box: it is let go first.
    desktop.wait_until("the feedback message to go", lambda: not atspi.showing(window, "Feedback message"), 30)
    start = desktop.mark()
    for _ in range(12):
        before = atspi.focused(window)
        desktop.key("shift+Tab")
        desktop.wait_until("the focus to move", lambda: atspi.focused(window) != before, 10)
        if atspi.focused(window) == "Flip":
            break
    else:
        raise Failure("Shift+Tab never reached Flip")
    spoken = desktop.expect(start, rf"Flip {BUTTON}\.")
    pressed = desktop.mark()
    desktop.key("Return")
    answer = answer_of(top, op, bottom)
    spoken = desktop.expect(spoken, sentence(f"notification Answer card: {top} {op} {bottom} equals {answer}"))
    desktop.expect(pressed, rf"Back, under the card {BUTTON}\.")
    desktop.key("Return")
    spoken = desktop.expect(spoken, sentence(f"notification {top} {op} {bottom}"))
    if desktop.said_since(started, r"alert .*"):
        raise Failure("the 30-second game ended before the round was played: the keys came too slowly")

    # The end of the timed game, with one wrong answer.
    spoken = desktop.expect(spoken, r"alert Game Over\.", 90)
    desktop.expect(spoken, re.escape("Your score is:   1 Right and 1 Wrong."))
    desktop.key("Return")
    desktop.stop_program()


def play_the_reward_game(desktop, atspi, program):
    start = desktop.mark()
    desktop.start_program(program)
    spoken = desktop.expect(start, r"Countdown text\.", 90)
    spoken = desktop.expect(spoken, r"30\.")
    desktop.key("ctrl+a")
    desktop.type("2")
    desktop.key("Return")
    spoken = desktop.expect(spoken, r"alert Game Over\.", 60)
    spoken = desktop.expect(
        spoken, re.escape("Great Job! You got them all right! Your score is:  0 Right and 0 Wrong."))
    spoken = desktop.expect(spoken, rf"OK {BUTTON}\.")
    desktop.key("Return")
    spoken = desktop.expect(spoken, r"alert Are you ready to play Vortalon\?")
    spoken = desktop.expect(spoken, rf"OK {BUTTON}\.")
    # Up held down while the message is closed: a new game takes the keys as they are when it starts (a
    # press already let go is not its own), so its first step shoots, before the enemy's beam can end the
    # game on a slow machine.
    desktop.hold("Up", True)
    try:
        desktop.key("Return")
        # Orca may take the shot's notification before the window's coming to the front. On a busy machine
        # it comes to the game late, after the held key has fired a few shots or all of them: any shot will
        # do, and the window's frame may go unspoken when Orca first meets the game at its end message.
        desktop.expect(spoken, r"notification Shot \d+\.", 90)
    finally:
        desktop.hold("Up", False)
    # The game ends after its shots or when the beam meets the ship; either end is read from its message.
    # Up is pressed until the program shows the message, whenever Orca comes to say it.
    for _ in range(40):
        if atspi.frame("Thanks for playing Vortalon") or desktop.said_since(
                spoken, r"alert Thanks for playing Vortalon\."):
            break
        desktop.key("Up")
        time.sleep(0.7)
    else:
        raise Failure("the reward game did not end")
    end = desktop.expect(spoken, r"alert Thanks for playing Vortalon\.", 90)
    desktop.expect(end, r"(Game Over! You hit the spaceship \d+% of the time|You blew up! .*)\.?", 60)
    desktop.key("Return")
    desktop.stop_program()


def inside(program):
    # Orca follows a game that plays in real time, as a screen reader on a desktop in use does: the private
    # desktop and the program run ahead of whatever else keeps the machine busy. Only root may raise a
    # priority; elsewhere they keep the one they were given.
    try:
        os.nice(-10)
    except OSError:
        pass
    folder = tempfile.mkdtemp(prefix="orca-")
    desktop = Desktop(folder)
    status = 0
    try:
        desktop.up()
        atspi = AtSpi(desktop.env)
        play_a_round(desktop, atspi, program)
        round_end = desktop.mark()
        play_the_reward_game(desktop, atspi, program)
        print("What Orca said, the round:")
        for text in desktop.spoken(0)[:round_end]:
            print(f"  {text}")
        print("What Orca said, the reward game:")
        for text in desktop.spoken(round_end):
            print(f"  {text}")
    except Failure as failure:
        status = 1
        print(f"FAIL: {failure}")
        print("--- what Orca said")
        for text in desktop.spoken(0):
            print(f"  {text}")
        for name in ("program", "orca", "xvfb", "openbox", "dbus"):
            log = desktop.log_of(name).strip()
            if log:
                print(f"--- {name} output (last lines)")
                print("\n".join(log.splitlines()[-30:]))
    finally:
        desktop.down()
        keep = os.environ.get("ZORBLY_ORCA_LOG")
        if keep:  # Orca's whole debug log, for a look at how it took each event
            with open(keep, "w") as log:
                log.write("\n".join(desktop.lines))
    # Everything the test started, and what those started in turn, has ended.
    deadline = time.monotonic() + 30
    while others() and time.monotonic() < deadline:
        time.sleep(0.2)
    left = others()
    if left:
        status = 1
        print("FAIL: processes left running: " + "; ".join(left))
    return status


def private_tmp(program):
    """Mounts an empty /tmp, then puts back the folder of /tmp that holds the program and this script
    (a checkout under /tmp), so that they can still be run."""
    kept = set()
    for path in (program, os.path.abspath(__file__)):
        parts = os.path.normpath(path).split(os.sep)
        if len(parts) > 3 and parts[1] == "tmp":
            kept.add(parts[2])
    old_tmp = os.open("/tmp", os.O_RDONLY | os.O_DIRECTORY)
    try:
        subprocess.run(["mount", "-t", "tmpfs", "-o", "mode=1777", "zorbly-orca", "/tmp"], check=True)
        for name in sorted(kept):
            os.mkdir(os.path.join("/tmp", name))
            # The descriptor still reaches the /tmp the new one covers; mount must take that path as
            # given, not resolve it again to the new /tmp.
            covered = f"/proc/{os.getpid()}/fd/{old_tmp}/{name}"
            subprocess.run(["mount", "--no-canonicalize", "--bind", covered, os.path.join("/tmp", name)],
                           check=True)
    finally:
        os.close(old_tmp)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    if os.environ.get(INSIDE) != "1":
        return outside(program)
    # The first process of the namespaces: a /tmp of its own, gone with the namespace.
    private_tmp(program)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    return inside(program)


if __name__ == "__main__":
    sys.exit(main())
