# SPDX-License-Identifier: GPL-3.0-or-later
"""A private PulseAudio server for a test: one null sink, on a socket in a
runtime folder of its own, and a recording of what is played to it, taken
from the sink's monitor with parec. PulseAudio refuses to run as root
outside its system mode, so under root it runs as the user nobody, who
owns its runtime folder; its clients may still run as root. Standard
library only."""

import array
import os
import pwd
import subprocess
import sys
import tempfile
import time

from xsession import PrivateServer, stop

START_TIMEOUT = 20
SINK = "qg_null"
# What the recording holds: 16-bit signed little-endian stereo, L then R.
CHANNELS = 2
SAMPLE_BYTES = 2
# A client of this server never starts a server of its own when this one
# cannot be reached.
CLIENT_CONF = "autospawn = no\n"


class PulseAudio(PrivateServer):
    """PulseAudio with one null sink for the life of a with-block; .env()
    is a client's environment. The socket is named before the server runs
    (prepare()), so that a client can be started before it (start()) and
    find it later, and the server can be killed (kill()) and started again
    on the same socket."""

    def __init__(self):
        self.socket = None
        self.client_conf = None

    def __enter__(self):
        self.prepare()
        self.start()
        return self

    def prepare(self):
        """The runtime folder, the socket's path and the clients' settings,
        with no server yet."""
        if self.runtime_dir:
            return self
        self.runtime_dir = tempfile.mkdtemp(prefix="qg-pulse-")
        os.chmod(self.runtime_dir, 0o700)
        self.socket = os.path.join(self.runtime_dir, "native")
        self.client_conf = os.path.join(self.runtime_dir, "client.conf")
        with open(self.client_conf, "w") as f:
            f.write(CLIENT_CONF)
        if os.getuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(self.runtime_dir, nobody.pw_uid, nobody.pw_gid)
        # The log lies outside the runtime folder, which only nobody may enter
        # under root; the caller's own temporary folder holds it.
        self.log = tempfile.TemporaryFile(mode="w+")
        return self

    def start(self):
        """The server on the prepared socket, once it serves."""
        self.prepare()
        command = ["pulseaudio", "--daemonize=no", "--system=no", "--exit-idle-time=-1",
                   "--disallow-exit", "--use-pid-file=no", "--realtime=no", "--high-priority=no",
                   "--log-target=stderr", "-n",
                   f"--load=module-native-protocol-unix socket={self.socket} auth-anonymous=1",
                   f"--load=module-null-sink sink_name={SINK}"]
        if os.getuid() == 0:
            nobody = pwd.getpwnam("nobody")
            command = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
                       "--clear-groups", *command]
        # Its home, settings and state in the runtime folder; no display or
        # session bus of the caller's, which it would register with.
        env = {"PATH": os.environ.get("PATH", os.defpath), "HOME": self.runtime_dir,
               "XDG_RUNTIME_DIR": self.runtime_dir, "PULSE_RUNTIME_PATH": self.runtime_dir,
               "XDG_CONFIG_HOME": os.path.join(self.runtime_dir, "config"),
               "PULSE_STATE_PATH": os.path.join(self.runtime_dir, "state"),
               "LANG": "C.UTF-8"}
        self.proc = subprocess.Popen(command, env=env, cwd="/", stdin=subprocess.DEVNULL,
                                     stdout=self.log, stderr=subprocess.STDOUT)
        self._wait_until_serving()
        return self

    def kill(self):
        """Kills the server at once, as a crash would; its socket stays
        named for the next start()."""
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        # The socket file left behind: the next server would take it for
        # another's.
        if self.socket and os.path.exists(self.socket):
            os.remove(self.socket)

    def _wait_until_serving(self):
        deadline = time.monotonic() + START_TIMEOUT
        while True:
            if os.path.exists(self.socket) and self.ctl("info").returncode == 0:
                return
            if self.proc.poll() is not None or time.monotonic() > deadline:
                output = self.output()
                self.__exit__()
                raise RuntimeError("PulseAudio did not start:\n" + output)
            time.sleep(0.05)

    def env(self, base=None):
        """A client's environment: this server, and no other found or started."""
        env = dict(os.environ if base is None else base)
        env.update(PULSE_SERVER="unix:" + self.socket, PULSE_CLIENTCONFIG=self.client_conf)
        return env

    def ctl(self, *args):
        return subprocess.run(["pactl", *args], env=self.env(), stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=20)

    def record(self, path, rate):
        """A Recording of the sink's monitor into the file at path."""
        return Recording(self, path, rate)


class Recording:
    """What the null sink plays, recorded by parec for the life of a
    with-block: stereo 16-bit samples at `rate`, silence included, so
    that a position in the file is a time since the recording began."""

    def __init__(self, server, path, rate):
        self.server, self.path, self.rate = server, path, rate
        self.proc = None
        self.file = None

    def __enter__(self):
        self.file = open(self.path, "wb")
        self.proc = subprocess.Popen(
            ["parec", f"--device={SINK}.monitor", "--format=s16le", f"--rate={self.rate}",
             f"--channels={CHANNELS}", "--latency-msec=20", "--raw"],
            env=self.server.env(), stdin=subprocess.DEVNULL, stdout=self.file,
            stderr=subprocess.PIPE)
        # The monitor sends silence while nothing plays: the first bytes
        # tell that the recording runs.
        deadline = time.monotonic() + START_TIMEOUT
        while self.frames() == 0:
            if self.proc.poll() is not None or time.monotonic() > deadline:
                self.__exit__()
                raise RuntimeError("parec recorded nothing")
            time.sleep(0.02)
        return self

    def __exit__(self, *exc):
        stop(self.proc)
        if self.file:
            self.file.close()
            self.file = None

    def frames(self):
        """How many stereo frames are recorded so far."""
        return os.path.getsize(self.path) // (CHANNELS * SAMPLE_BYTES)

    def now(self):
        """The position in the recording, in seconds, of the present."""
        return self.frames() / self.rate

    def channels(self, start=0.0, end=None):
        """The left and the right channel from start to end seconds, as
        lists of samples in -1..1."""
        first = int(start * self.rate)
        last = self.frames() if end is None else min(self.frames(), int(end * self.rate))
        with open(self.path, "rb") as f:
            f.seek(first * CHANNELS * SAMPLE_BYTES)
            data = f.read(max(0, last - first) * CHANNELS * SAMPLE_BYTES)
        values = array.array("h", data)
        if sys.byteorder == "big":
            values.byteswap()
        scale = 1 / 32768
        return ([v * scale for v in values[0::2]], [v * scale for v in values[1::2]])
