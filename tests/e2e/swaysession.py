# SPDX-License-Identifier: GPL-3.0-or-later
"""A private sway session for driving the built program: sway on its
headless backend with the CPU renderer, in a runtime directory of its own,
driven through swaymsg and photographed with grim. sway refuses to run as
root, so under root it runs as the user nobody, who owns its runtime
directory; its clients may still run as root. Standard library only."""

import glob
import json
import os
import pwd
import shutil
import subprocess
import tempfile
import time

from xsession import Image, stop

START_TIMEOUT = 20


class Sway:
    """sway for the life of a with-block, one output of the given size, no
    bar, and the floating rule its defaults have for windows of one size."""

    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
        self.runtime_dir = None
        self.proc = None
        self.log = None
        self.socket = None
        self.ipc = None

    def __enter__(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="qg-sway-")
        os.chmod(self.runtime_dir, 0o700)
        config = os.path.join(self.runtime_dir, "config")
        with open(config, "w") as f:
            f.write(f"output HEADLESS-1 resolution {self.size[0]}x{self.size[1]}\n")
        command = ["sway", "--config", config]
        if os.getuid() == 0:
            nobody = pwd.getpwnam("nobody")
            for path in (self.runtime_dir, config):
                os.chown(path, nobody.pw_uid, nobody.pw_gid)
            command = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
                       "--clear-groups", *command]
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SWAYSOCK")}
        env.update(XDG_RUNTIME_DIR=self.runtime_dir, HOME=self.runtime_dir,
                   WLR_BACKENDS="headless", WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1")
        self.log = open(os.path.join(self.runtime_dir, "sway.log"), "w+")
        self.proc = subprocess.Popen(command, env=env, cwd=self.runtime_dir, stdout=self.log,
                                     stderr=subprocess.STDOUT)
        self._wait_for_sockets()
        return self

    def _wait_for_sockets(self):
        deadline = time.monotonic() + START_TIMEOUT
        while True:
            sockets = [p for p in glob.glob(os.path.join(self.runtime_dir, "wayland-*"))
                       if not p.endswith(".lock")]
            ipc = glob.glob(os.path.join(self.runtime_dir, "sway-ipc.*.sock"))
            if sockets and ipc:
                self.socket, self.ipc = os.path.basename(sockets[0]), ipc[0]
                return
            if self.proc.poll() is not None or time.monotonic() > deadline:
                output = self.output()
                self.__exit__()
                raise RuntimeError("sway did not start:\n" + output)
            time.sleep(0.05)

    def __exit__(self, *exc):
        stop(self.proc)
        if self.log:
            self.log.close()
            self.log = None
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def output(self):
        if not self.log:
            return ""
        self.log.flush()
        with open(self.log.name) as f:
            return f.read()

    def env(self, base=None):
        """The environment of a client of this sway, as westonsession's."""
        env = dict(os.environ if base is None else base)
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET", "XDG_CURRENT_DESKTOP",
                     "QT_WAYLAND_DECORATION"):
            env.pop(name, None)
        env.update(XDG_RUNTIME_DIR=self.runtime_dir, WAYLAND_DISPLAY=self.socket,
                   SWAYSOCK=self.ipc, XDG_SESSION_TYPE="wayland")
        return env

    def command(self, *args):
        """Runs a sway command through swaymsg; raises where sway refuses it."""
        done = subprocess.run(["swaymsg", *args], env=self.env(), capture_output=True, text=True,
                              timeout=20)
        replies = json.loads(done.stdout or "[]")
        if done.returncode != 0 or not all(r.get("success") for r in replies):
            raise RuntimeError(f"swaymsg {' '.join(args)}: {done.stdout}{done.stderr}")

    def version(self):
        """sway's version as (major, minor, patch)."""
        done = subprocess.run(["swaymsg", "-t", "get_version"], env=self.env(),
                              capture_output=True, text=True, check=True, timeout=20)
        reply = json.loads(done.stdout)
        return reply["major"], reply["minor"], reply["patch"]

    def window(self, app_id):
        """The node of the window with this application id in sway's tree,
        with "floating" set to whether it floats, or None."""
        done = subprocess.run(["swaymsg", "-t", "get_tree"], env=self.env(), capture_output=True,
                              text=True, check=True, timeout=20)

        def walk(node, floating):
            if node.get("app_id") == app_id:
                return dict(node, floating=floating)
            for child in node.get("nodes", []):
                found = walk(child, floating)
                if found:
                    return found
            for child in node.get("floating_nodes", []):
                found = walk(child, True)
                if found:
                    return found
            return None

        return walk(json.loads(done.stdout), False)

    def screenshot(self):
        """The output as an Image."""
        png = subprocess.run(["grim", "-t", "png", "-"], env=self.env(), check=True,
                             capture_output=True, timeout=20).stdout
        ppm = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=png, check=True,
                             capture_output=True).stdout
        return Image.from_ppm(ppm)
