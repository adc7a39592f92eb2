# SPDX-License-Identifier: GPL-3.0-or-later
"""A private Wayland session for driving the built program: a headless
Weston in its own runtime directory, the environment of a client of a
Wayland desktop, and screenshots of the compositor's output as pixel arrays.
Standard library only; weston-screenshooter and ImageMagick's convert do the
work that needs no code."""

import glob
import os
import shutil
import subprocess
import tempfile
import time

from xsession import Image, PrivateServer

SOCKET = "qg-wayland"
START_TIMEOUT = 20


def weston_options(backend="headless"):
    """The options that pick the backend (headless, or x11 for a window on
    an X server) with the CPU renderer, spelt as the installed Weston spells
    them: Weston 10 (Debian 12) takes headless-backend.so and --use-pixman,
    later ones headless and --renderer=pixman."""
    usage = subprocess.run(["weston", "--help"], capture_output=True, text=True).stdout
    module = f"{backend}-backend.so"
    renderer = "--renderer=pixman" if "--renderer" in usage else "--use-pixman"
    return [f"--backend={module if module in usage else backend}", renderer]


class Compositor(PrivateServer):
    """What a private compositor of these tests shares besides: the socket
    its clients reach it by, and their environment. A subclass sets .socket
    as it starts."""

    socket = None

    def env(self, base=None):
        """The environment of a client of a Wayland desktop session: the
        socket and the session type, and neither an X display nor a chosen
        Qt platform, so that a program picks Wayland by itself. Nor does it
        name another desktop: Qt 6.8 draws GNOME's own kind of title bar
        when XDG_CURRENT_DESKTOP says GNOME, and Qt's own elsewhere."""
        env = dict(os.environ if base is None else base)
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET", "XDG_CURRENT_DESKTOP",
                     "QT_WAYLAND_DECORATION"):
            env.pop(name, None)
        env.update(XDG_RUNTIME_DIR=self.runtime_dir, WAYLAND_DISPLAY=self.socket,
                   XDG_SESSION_TYPE="wayland")
        return env


class Weston(Compositor):
    """A headless Weston for the life of a with-block. .runtime_dir is the
    XDG_RUNTIME_DIR that holds its socket; the compositor has no config
    file unless given one, never blanks its output and, through --debug, lets a client take
    screenshots."""

    def __init__(self, width=1280, height=1024, x_display=None, config=None):
        """With x_display, Weston shows its output in a window on that X
        server and takes its keyboard and pointer from there; config is the
        text of a weston.ini to start with."""
        self.size = (width, height)
        self.x_display = x_display
        self.config = config
        self.socket = SOCKET

    def __enter__(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="qg-wayland-")
        os.chmod(self.runtime_dir, 0o700)
        self.log = open(os.path.join(self.runtime_dir, "weston.log"), "w+")
        width, height = self.size
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir)
        for name in ("WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DISPLAY"):
            env.pop(name, None)
        options = weston_options()
        if self.x_display:
            env["DISPLAY"] = self.x_display
            options = weston_options("x11")
        config = ["--no-config"]
        if self.config is not None:
            config = [f"--config={os.path.join(self.runtime_dir, 'weston.ini')}"]
            with open(config[0].split("=", 1)[1], "w") as f:
                f.write(self.config)
        self.proc = subprocess.Popen(
            ["weston", *options, f"--socket={SOCKET}", *config, "--idle-time=0",
             "--debug", f"--width={width}", f"--height={height}"],
            env=env, cwd=self.runtime_dir, stdout=self.log, stderr=subprocess.STDOUT)
        self._wait_for_socket()
        return self

    def _wait_for_socket(self):
        socket = os.path.join(self.runtime_dir, SOCKET)
        deadline = time.monotonic() + START_TIMEOUT
        while not os.path.exists(socket):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                self.__exit__()
                raise RuntimeError("Weston did not start:\n" + self.output())
            time.sleep(0.05)

    def screenshot(self):
        """The compositor's whole output as an Image."""
        shots = tempfile.mkdtemp(dir=self.runtime_dir, prefix="shot-")
        try:
            subprocess.run(["weston-screenshooter"], env=self.env(), cwd=shots, check=True,
                           capture_output=True, timeout=20)
            files = glob.glob(os.path.join(shots, "*.png"))
            if len(files) != 1:
                raise RuntimeError(f"weston-screenshooter left {files} in {shots}")
            ppm = subprocess.run(["convert", files[0], "-depth", "8", "ppm:-"], check=True,
                                 capture_output=True).stdout
            return Image.from_ppm(ppm)
        finally:
            shutil.rmtree(shots, ignore_errors=True)
