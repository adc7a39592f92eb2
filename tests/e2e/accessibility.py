# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's accessibility bus, as a screen reader uses it: a private
D-Bus session with the AT-SPI bus on it, the applications registered there,
their controls found by accessible name and role, and a control's action
performed. Standard library only; gdbus makes the D-Bus calls."""

import os
import re
import subprocess
import time

REGISTRY = "org.a11y.atspi.Registry"
ROOT = "/org/a11y/atspi/accessible/root"
ACCESSIBLE = "org.a11y.atspi.Accessible"
# A reference to an accessible object as gdbus prints it: (bus name, path),
# the path marked "objectpath" only where the array's type is first shown.
REFERENCE = re.compile(r"\('([^']*)', (?:objectpath )?'([^']*)'\)")
STRING = re.compile(r"^\(<?'(.*)'>?,\)$")
ROLE = re.compile(r"^\(uint32 (\d+),\)$")
# AT-SPI's numbers of the roles a screen reader presents by (AtspiRole).
ROLE_IMAGE = 27
ROLE_SPIN_BUTTON = 52
NUMBER = re.compile(r"^\(<(?:double )?([-+0-9.eE]+|nan|inf|-inf)>,\)$")


class SessionBus:
    """A D-Bus session bus for the life of a with-block, with the AT-SPI
    accessibility bus launched on it before any client starts, so that a
    toolkit finds it as on a desktop; .env() is a client's environment."""

    def __init__(self, runtime_dir):
        self.runtime_dir = runtime_dir
        self.proc = None
        self.address = None
        self.a11y_address = None

    def __enter__(self):
        # --print-address writes the address to the pipe once the bus
        # accepts connections.
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", f"--print-address={write_fd}"],
            pass_fds=(write_fd,), env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            self.address = pipe.readline().strip()
        if not self.address:
            self.__exit__()
            raise RuntimeError("dbus-daemon did not start")
        reply = self.call(self.address, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
        self.a11y_address = string_of(reply)
        return self

    def __exit__(self, *exc):
        # The accessibility bus's launcher ends with the session bus.
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait()

    def env(self, base):
        """A client's environment: this session bus, and no accessibility
        bus named outside it, which a toolkit would take instead."""
        env = dict(base)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        return env

    def call(self, address, destination, path, method, *args):
        out = subprocess.run(
            ["gdbus", "call", "--address", address, "--dest", destination, "--object-path", path,
             "--method", method, *args],
            env=self.env(dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir)),
            capture_output=True, text=True, timeout=20)
        if out.returncode != 0:
            raise RuntimeError(f"{method} on {destination} {path}: {out.stderr.strip()}")
        return out.stdout.strip()

    def a11y(self, destination, path, method, *args):
        return self.call(self.a11y_address, destination, path, method, *args)

    def applications(self):
        """The bus names of the applications registered on the AT-SPI bus."""
        reply = self.a11y(REGISTRY, ROOT, f"{ACCESSIBLE}.GetChildren")
        return [name for name, _ in REFERENCE.findall(reply)]

    def wait_for_application(self, timeout=30, alive=None):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            names = self.applications()
            if names:
                return names[0]
            if alive is not None and alive.poll() is not None:
                raise RuntimeError(f"the program ended with status {alive.returncode} "
                                   "before it joined the accessibility bus")
            time.sleep(0.1)
        raise RuntimeError(f"no application on the accessibility bus within {timeout} s")

    def children(self, app, path):
        return [p for _, p in REFERENCE.findall(self.a11y(app, path, f"{ACCESSIBLE}.GetChildren"))]

    def name_of(self, app, path):
        return string_of(self.a11y(app, path, "org.freedesktop.DBus.Properties.Get", ACCESSIBLE, "Name"))

    def role_of(self, app, path):
        return string_of(self.a11y(app, path, f"{ACCESSIBLE}.GetRoleName"))

    def role_number_of(self, app, path):
        """The AT-SPI role by which screen readers present the control; the
        role name is the toolkit's own word for it."""
        reply = self.a11y(app, path, f"{ACCESSIBLE}.GetRole")
        match = ROLE.match(reply)
        if not match:
            raise RuntimeError(f"not a role reply: {reply!r}")
        return int(match.group(1))

    def description_of(self, app, path):
        return string_of(self.a11y(app, path, "org.freedesktop.DBus.Properties.Get", ACCESSIBLE,
                                   "Description"))

    def value_of(self, app, path):
        """The current value of a control with the Value interface."""
        reply = self.a11y(app, path, "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Value",
                          "CurrentValue")
        match = NUMBER.match(reply)
        if not match:
            raise RuntimeError(f"not a number reply: {reply!r}")
        return float(match.group(1))

    def find(self, app, name, role):
        """The path of the first control, breadth first, with this accessible
        name and role name (such as "push button")."""
        queue = [ROOT]
        while queue:
            path = queue.pop(0)
            if path != ROOT and self.name_of(app, path) == name and self.role_of(app, path) == role:
                return path
            queue.extend(self.children(app, path))
        raise RuntimeError(f"no {role} named {name!r} on the accessibility bus")

    def do_action(self, app, path, action):
        """Performs the named action (such as "Press") of a control."""
        reply = self.a11y(app, path, "org.a11y.atspi.Action.GetActions")
        names = re.findall(r"\('([^']*)', '[^']*', '[^']*'\)", reply)
        if action not in names:
            raise RuntimeError(f"{path} has no action {action!r}, only {names}")
        done = self.a11y(app, path, "org.a11y.atspi.Action.DoAction", str(names.index(action)))
        if done != "(true,)":
            raise RuntimeError(f"the action {action!r} of {path} answered {done}")


def string_of(reply):
    """The string in a one-value reply as gdbus prints it, e.g. (<'終了'>,)."""
    match = STRING.match(reply)
    if not match:
        raise RuntimeError(f"not a string reply: {reply!r}")
    return match.group(1)
