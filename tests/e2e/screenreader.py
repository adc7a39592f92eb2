# SPDX-License-Identifier: GPL-3.0-or-later
"""A real screen reader for a test: Orca, speaking through speech-dispatcher
with its dummy output module, and what Orca spoke, read back from its debug
file. Everything runs in a private set of folders (home, settings, runtime)
that the caller makes, so no user's settings are read or written and no
sound device is opened. Standard library only."""

import os
import re
import shutil
import signal
import subprocess
import time

POLL = 0.05

# The dummy output module plays a fixed recording with the first of these
# players it finds; a private folder first on its PATH holds silent ones.
PLAYERS = ("play", "aplay", "paplay")

# speech-dispatcher opens an audio output for each module before it takes
# the module: ALSA's null device accepts the sound and plays nothing.
SPEECHD_CONF = """\
LogLevel 3
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
"""

# Orca writes its debug file through a buffered file, so the last lines
# could wait for the next few kilobytes of log. Orca runs this file of a
# user's customisations at start-up, after it opened the debug file: it
# makes the file flush each line, so a line is there as soon as it is said.
# It also notes in the file whether this Orca keeps the texts it generates
# for a control (its description, its text) and drops them all every two
# seconds, as Orca 48 of Debian 13 does (Orca 43 keeps none): until it drops
# them, it speaks the kept ones again.
TEXTS_KEPT = "QG-TEST: Orca keeps the texts it generates"
TEXTS_DROPPED = "GENERATOR: Clearing cache."
CUSTOMIZATIONS = f"""\
from orca import debug, generator

if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
    if hasattr(generator.Generator, "start_cache_clearing_thread"):
        debug.debugFile.write("{TEXTS_KEPT}\\n")
"""

# A line of the debug file begins with the time Orca wrote it; the lines
# of a text that holds line breaks go on after 18 blanks.
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ")
CONTINUATION = " " * 18
# The text Orca sent to speech, as Orca 43 writes it,
#   SPEECH OUTPUT: '終了 push button.'{'established': False}
#   SPEECH OUTPUT: 'tab ' {'established': False}
#   SPEECH OUTPUT: 'A' voice=uppercase{...}
# and as Orca 47 and later write it, with a blank before the voice:
#   SPEECH OUTPUT: '終了 push button.' {'established': False}
# The text may hold quotes itself: it ends at the first quote after which
# only the voice is left.
SPEECH = re.compile(r"SPEECH OUTPUT: '(?P<text>.*?)'(?: voice=[\w-]+)?\s*(?:\{.*\}|None)?\s*$", re.S)


def utterances(lines):
    """The texts Orca sent to speech, in order, from the lines of its debug
    file (without their line ends)."""
    found = []
    record = None
    for line in lines:
        if record is not None and line.startswith(CONTINUATION) and not STAMP.match(line):
            record.append(line[len(CONTINUATION):])
            continue
        if record is not None:
            found.append(record)
            record = None
        if STAMP.match(line) and "SPEECH OUTPUT: '" in line:
            record = [STAMP.sub("", line, count=1)]
    if record is not None:
        found.append(record)
    texts = []
    for record in found:
        match = SPEECH.search("\n".join(record))
        if match:
            texts.append(match.group("text"))
    return texts


class DebugFile:
    """Orca's debug file as it grows: the texts spoken so far."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.lines = []
        self.partial = b""

    def spoken(self):
        """Every text spoken so far, first to last."""
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                chunk = f.read()
        except FileNotFoundError:
            return []
        self.offset += len(chunk)
        parts = (self.partial + chunk).split(b"\n")
        self.partial = parts.pop()
        self.lines.extend(p.decode(errors="replace") for p in parts)
        return utterances(self.lines)


class SpeechDispatcher:
    """speech-dispatcher on a private socket with the dummy output module,
    for the life of a with-block; .address is for SPEECHD_ADDRESS."""

    def __init__(self, folder, env):
        self.folder = folder
        self.env = dict(env)
        self.socket = os.path.join(folder, "speechd.sock")
        self.address = "unix_socket:" + self.socket
        self.proc = None

    def __enter__(self):
        conf = os.path.join(self.folder, "conf")
        players = os.path.join(self.folder, "players")
        os.makedirs(conf)
        os.makedirs(players)
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        for name in PLAYERS:
            player = os.path.join(players, name)
            with open(player, "w") as f:
                f.write("#!/bin/sh\nexit 0\n")
            os.chmod(player, 0o755)
        env = dict(self.env, PATH=players + os.pathsep + self.env.get("PATH", os.defpath))
        # Single mode in the foreground, never ending for want of clients.
        with open(self.log_path(), "w") as log:
            self.proc = subprocess.Popen(
                ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", conf,
                 "--socket-path", self.socket, "--log-dir", self.folder,
                 "--pid-file", os.path.join(self.folder, "speechd.pid")],
                env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                start_new_session=True)
        deadline = time.monotonic() + 20
        while not os.path.exists(self.socket):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                self.__exit__()
                raise RuntimeError("speech-dispatcher did not start:\n" + self.output())
            time.sleep(POLL)
        return self

    def log_path(self):
        return os.path.join(self.folder, "speechd.out")

    def output(self):
        with open(self.log_path(), errors="replace") as f:
            return f.read()

    def __exit__(self, *exc):
        end_group(self.proc)


class Orca:
    """Orca with its debug file, for the life of a with-block. It runs in a
    PID namespace of its own where that can be had: Orca refuses to start
    beside another Orca of the same user, which it looks for among all
    processes (`pgrep -u <uid> -x orca`), so the developer's own Orca would
    stop the test. In the namespace it sees only itself, and never touches
    an Orca outside."""

    def __init__(self, folder, env):
        self.folder = folder
        self.env = dict(env)
        self.debug = DebugFile(os.path.join(folder, "orca-debug.out"))
        self.proc = None

    def __enter__(self):
        prefs = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(CUSTOMIZATIONS)
        command = pid_namespace() + ["orca", "--debug-file", self.debug.path]
        # A session of its own, so that the namespace's first process and
        # Orca in it end together.
        with open(self.log_path(), "w") as log:
            self.proc = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL, stdout=log,
                                         stderr=subprocess.STDOUT, start_new_session=True)
        return self

    def log_path(self):
        return os.path.join(self.folder, "orca.out")

    def output(self):
        with open(self.log_path(), errors="replace") as f:
            return f.read()

    def __exit__(self, *exc):
        end_group(self.proc)

    def spoken(self):
        return self.debug.spoken()

    def wait_for_fresh_texts(self, timeout=30):
        """On an Orca that keeps the texts it generated, waits until it has
        dropped those it holds now, as it logs, so that it reads what it
        says next from the program; an Orca that keeps none reads it afresh
        anyway."""
        self.debug.spoken()
        if not any(TEXTS_KEPT in line for line in self.debug.lines):
            return
        seen = len(self.debug.lines)
        deadline = time.monotonic() + timeout
        while not any(TEXTS_DROPPED in line for line in self.debug.lines[seen:]):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("Orca did not drop the texts it generated within the time allowed")
            time.sleep(POLL)
            self.debug.spoken()

    def wait(self, matches, since=0, timeout=30, what="speech"):
        """Waits until the texts spoken after the first `since` ones satisfy
        `matches`; returns them. Fails, with what was spoken, on a timeout or
        when Orca ended."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.spoken()[since:]
            if matches(said):
                return said
            if self.proc.poll() is not None:
                raise RuntimeError(f"Orca ended with status {self.proc.returncode} while waiting for "
                                   f"{what}; it said {said!r}; its output:\n{self.output()}")
            if time.monotonic() > deadline:
                raise SpeechTimeout(what, said)
            time.sleep(POLL)


class SpeechTimeout(RuntimeError):
    def __init__(self, what, said):
        super().__init__(f"Orca did not speak {what} within the time allowed; it said {said!r}")
        self.said = said


def pid_namespace():
    """The command that runs a program in a PID namespace with its own
    /proc, or none where unshare cannot make one (in a container that may
    not make namespaces, on a kernel without user namespaces for a user, for
    a user in a chroot): then Orca runs beside the other processes. Root
    makes the namespace itself; a user makes it inside a user namespace of
    their own, mapped onto their own user, so that the bus still knows them.
    In a chroot whose root folder is no mount point, unshare cannot make
    every mount of the new mount namespace private, as it does before it
    mounts the new /proc; root then makes only /proc's copy private there,
    so that the new /proc reaches no other mount namespace, and mounts it."""
    if shutil.which("unshare") is None:
        return []
    if os.geteuid() == 0:
        commands = (["unshare", "--pid", "--fork", "--mount-proc"],
                    ["unshare", "--pid", "--fork", "--mount", "--propagation", "unchanged", "--",
                     "sh", "-c", 'mount --make-rprivate /proc && mount -t proc proc /proc && exec "$@"',
                     "sh"])
    else:
        commands = (["unshare", "--user", "--map-current-user", "--pid", "--fork", "--mount-proc"],)
    for command in commands:
        probe = subprocess.run(command + ["true"], stdin=subprocess.DEVNULL, capture_output=True)
        if probe.returncode == 0:
            return command
    return []


def end_group(proc):
    """Ends a process started in a session of its own, and whatever it
    started there: asked first, then killed."""
    if proc is None or proc.poll() is not None:
        return
    try:
        os.killpg(proc.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()
