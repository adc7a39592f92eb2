# SPDX-License-Identifier: GPL-3.0-or-later
"""A private GNOME compositor for driving the built program: mutter as a
Wayland compositor nested in a window on a private X server, which gives
it its keyboard and pointer and shows its output, with a D-Bus session bus
of its own (mutter needs one) and its settings in a key file of its own
runtime directory. Standard library only."""

import os
import subprocess
import tempfile
import time

from westonsession import Compositor
from xsession import stop

START_TIMEOUT = 30


class Mutter(Compositor):
    """mutter for the life of a with-block, its output of the given size
    at the top-left corner of the X server's screen; keybindings maps
    names of org.gnome.desktop.wm.keybindings to the keys that do them,
    in GSettings' spelling ("<Super>f")."""

    def __init__(self, x_display, width=1200, height=900, keybindings=None):
        self.x_display = x_display
        self.size = (width, height)
        self.keybindings = keybindings or {}
        self.bus = None

    def __enter__(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="qg-mutter-")
        os.chmod(self.runtime_dir, 0o700)
        # A socket named after the runtime directory, unique to this run.
        self.socket = os.path.basename(self.runtime_dir)
        self.log = open(os.path.join(self.runtime_dir, "mutter.log"), "w+")
        env = {name: value for name, value in os.environ.items()
               if name not in ("WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DBUS_SESSION_BUS_ADDRESS")}
        env.update(XDG_RUNTIME_DIR=self.runtime_dir, HOME=self.runtime_dir, DISPLAY=self.x_display,
                   XDG_CONFIG_HOME=self._write_settings(), GSETTINGS_BACKEND="keyfile",
                   MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{self.size[0]}x{self.size[1]}")
        try:
            env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus(env)
        except RuntimeError:
            self.__exit__()
            raise
        self.proc = subprocess.Popen(
            ["mutter", "--nested", "--wayland", "--no-x11", f"--wayland-display={self.socket}"],
            env=env, cwd=self.runtime_dir, stdout=self.log, stderr=subprocess.STDOUT)
        self._wait_for_socket()
        return self

    def _write_settings(self):
        """The configuration directory whose key file holds the settings."""
        config = os.path.join(self.runtime_dir, "config")
        os.makedirs(os.path.join(config, "glib-2.0", "settings"))
        lines = ["[org/gnome/desktop/wm/keybindings]"]
        lines += [f"{name}=['{keys}']" for name, keys in self.keybindings.items()]
        with open(os.path.join(config, "glib-2.0", "settings", "keyfile"), "w") as f:
            f.write("\n".join(lines) + "\n")
        return config

    def _start_bus(self, env):
        read_fd, write_fd = os.pipe()
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", f"--print-address={write_fd}"],
            pass_fds=(write_fd,), env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            address = pipe.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        return address

    def _wait_for_socket(self):
        socket = os.path.join(self.runtime_dir, self.socket)
        deadline = time.monotonic() + START_TIMEOUT
        while not os.path.exists(socket):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                output = self.output()
                self.__exit__()
                raise RuntimeError("mutter did not start:\n" + output)
            time.sleep(0.05)

    def __exit__(self, *exc):
        super().__exit__(*exc)
        stop(self.bus)
