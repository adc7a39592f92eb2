# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server for driving the built program: Xvfb on a display
number it picks itself, window look-up, screenshots as pixel arrays, real
pointer events, and closing a window the way a window manager does.
Standard library only; xdotool, xwininfo and ImageMagick's import do the X
work that needs no code."""

import ctypes
import ctypes.util
import os
import shutil
import subprocess
import tempfile
import time


def stop(proc):
    """Ends a server started for a test: asked first, then killed."""
    if proc and proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def kill(proc):
    """Ends a program a test started that is still running, at once."""
    if proc.poll() is None:
        proc.kill()
        proc.wait()


class Xvfb:
    """An Xvfb server for the life of a with-block; .display is ":N"."""

    def __init__(self, width=1280, height=1024, depth=24):
        self.geometry = f"{width}x{height}x{depth}"
        self.proc = None
        self.display = None

    def __enter__(self):
        # -displayfd makes Xvfb pick a free display number and write it to
        # the pipe once it accepts connections: no guessing, no sleeping.
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.geometry,
             "-nolisten", "tcp", "-noreset"],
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
            self.proc.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *exc):
        stop(self.proc)

    def env(self, base=None):
        """An environment for a client of this server."""
        env = dict(os.environ if base is None else base)
        env["DISPLAY"] = self.display
        env["QT_QPA_PLATFORM"] = "xcb"
        env.pop("WAYLAND_DISPLAY", None)
        if "XDG_RUNTIME_DIR" not in env:
            runtime = tempfile.mkdtemp(prefix="qg-xdg-")
            os.chmod(runtime, 0o700)
            env["XDG_RUNTIME_DIR"] = runtime
        return env

    def run(self, *args, check=True):
        return subprocess.run(list(args), env=self.env(), check=check,
                              capture_output=True, text=True).stdout

    def find_window(self, name, timeout=30, alive=None):
        """The id of the first visible window called `name`; waits for it."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                                 env=self.env(), capture_output=True, text=True).stdout.split()
            if out:
                return int(out[0])
            if alive is not None and alive.poll() is not None:
                raise RuntimeError(f"the program ended with status {alive.returncode} before showing {name!r}")
            time.sleep(0.05)
        raise RuntimeError(f"no window {name!r} within {timeout} s")

    def geometry_of(self, window):
        """(x, y, width, height) of a window's client area on the screen."""
        info = {}
        for line in self.run("xwininfo", "-id", str(window)).splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def screenshot(self):
        """The whole screen as an Image."""
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env(),
                              check=True, capture_output=True).stdout
        return Image.from_ppm(data)

    def save_window(self, window, path):
        subprocess.run(["import", "-window", str(window), path], env=self.env(), check=True)

    def click(self, x, y, button=1):
        """A real pointer press and release at a screen position."""
        self.run("xdotool", "mousemove", "--sync", str(x), str(y))
        self.run("xdotool", "click", str(button))

    def close_window(self, window):
        """Asks the window to close, as a window manager's close box does:
        a WM_DELETE_WINDOW message under the WM_PROTOCOLS protocol."""
        xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                    ctypes.c_void_p]
        xlib.XFlush.argtypes = [ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

        class XEvent(ctypes.Union):
            _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

        dpy = xlib.XOpenDisplay(self.display.encode())
        if not dpy:
            raise RuntimeError(f"cannot open display {self.display}")
        try:
            event = XEvent()
            event.xclient.type = 33  # ClientMessage
            event.xclient.window = window
            event.xclient.message_type = xlib.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
            event.xclient.format = 32
            event.xclient.l[0] = xlib.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
            event.xclient.l[1] = 0  # CurrentTime
            if not xlib.XSendEvent(dpy, window, 0, 0, ctypes.byref(event)):
                raise RuntimeError("XSendEvent failed")
            xlib.XFlush(dpy)
        finally:
            xlib.XCloseDisplay(dpy)


class Image:
    """RGB pixels, row by row."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @classmethod
    def from_ppm(cls, blob):
        # P6 header: magic, width, height, maximum value, each after blanks.
        fields, pos = [], 0
        while len(fields) < 4:
            while blob[pos:pos + 1].isspace():
                pos += 1
            if blob[pos:pos + 1] == b"#":
                pos = blob.index(b"\n", pos)
                continue
            end = pos
            while not blob[end:end + 1].isspace():
                end += 1
            fields.append(blob[pos:end])
            pos = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise ValueError("expected an 8-bit binary PPM")
        width, height = int(fields[1]), int(fields[2])
        return cls(width, height, blob[pos + 1:pos + 1 + 3 * width * height])

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def crop(self, x, y, width, height):
        rows = [self.data[3 * ((y + r) * self.width + x):3 * ((y + r) * self.width + x + width)]
                for r in range(height)]
        return Image(width, height, b"".join(rows))


class PrivateServer:
    """What the tests' private servers (compositors, the sound server)
    share: a runtime directory of their own, the log of their output and
    their end. A subclass sets .runtime_dir, .proc and .log as it starts."""

    runtime_dir = None
    proc = None
    log = None

    def __exit__(self, *exc):
        stop(self.proc)
        if self.log:
            self.log.close()
            self.log = None
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
            self.runtime_dir = None

    def output(self):
        """What the server has logged so far."""
        if not self.log:
            return ""
        self.log.flush()
        self.log.seek(0)
        return self.log.read()
