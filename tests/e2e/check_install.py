#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that an installed tree has the program and its desktop files where
a freedesktop desktop looks for them.

    check_install.py ROOT PREFIX APP_ID [--deb FILE] [--build-dir DIR]...

ROOT is the directory the files were installed or unpacked into, PREFIX the
install prefix inside it (/usr for the package). With --deb, the package's
control data is checked as well, and the hardening of its program and its
sound module (full RELRO with BIND_NOW, the stack protector, fortified
calls). Each --build-dir names a folder (the build tree, the sources) whose
path no installed file may hold, in UTF-8 or in UTF-16: a program that
carries the folder it was built in would look there, where anyone who can
write it could plant code.
"""

import argparse
import configparser
import datetime
import email.utils
import gzip
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

EXECUTABLE = "quadratic-graph"
# The sound output, loaded on the first play, below the prefix.
SOUND_MODULE = f"lib/{EXECUTABLE}/plugins/lib{EXECUTABLE}-sound.so"
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
# The menu entry's enlarged views for a projector, by their Japanese names.
ENLARGED_VIEWS = ["拡大表示（150%）", "拡大表示（200%）"]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def png_info(path):
    """Width, height and color type from a PNG's header."""
    with open(path, "rb") as f:
        head = f.read(26)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    width, height = struct.unpack(">II", head[16:24])
    return width, height, head[25]


def expected_files(prefix, app_id):
    share = f"{prefix}/share"
    files = {f"{prefix}/bin/{EXECUTABLE}",
             f"{prefix}/{SOUND_MODULE}",
             f"{share}/applications/{app_id}.desktop",
             f"{share}/metainfo/{app_id}.metainfo.xml",
             f"{share}/icons/hicolor/scalable/apps/{app_id}.svg",
             f"{share}/man/man1/{EXECUTABLE}.1.gz",
             f"{share}/doc/{EXECUTABLE}/copyright",
             f"{share}/doc/{EXECUTABLE}/changelog.gz"}
    for size in ICON_SIZES:
        files.add(f"{share}/icons/hicolor/{size}x{size}/apps/{app_id}.png")
    return files


def check_no_build_path(root, folders):
    """No installed file holds the path of a build folder."""
    patterns = []
    for folder in folders:
        path = os.path.realpath(folder)
        patterns += [(path, path.encode("utf-8")), (f"{path} (UTF-16)", path.encode("utf-16-le"))]
    for dirpath, _, names in os.walk(root):
        for name in names:
            file = os.path.join(dirpath, name)
            if os.path.islink(file):
                continue
            with open(file, "rb") as f:
                data = f.read()
            if file.endswith(".gz"):
                data = gzip.decompress(data)
            for shown, pattern in patterns:
                check(pattern not in data,
                      f"/{os.path.relpath(file, root)} holds the build path {shown}")


def check_hardening(binary):
    """What Debian's hardening leaves in an ELF file: every symbol bound at
    start (BIND_NOW, or NOW among the flags), RELRO, the stack protector's
    failure call and fortified library calls."""
    name = os.path.basename(binary)
    dynamic = subprocess.run(["readelf", "-d", binary], check=True, capture_output=True,
                             text=True).stdout
    check(re.search(r"\(BIND_NOW\)|\(FLAGS_1\).*\bNOW\b|\(FLAGS\).*\bBIND_NOW\b", dynamic),
          f"{name}: not linked with -z now (no BIND_NOW)")
    headers = subprocess.run(["readelf", "-lW", binary], check=True, capture_output=True,
                             text=True).stdout
    check("GNU_RELRO" in headers, f"{name}: no RELRO segment")
    symbols = subprocess.run(["readelf", "--dyn-syms", "-W", binary], check=True,
                             capture_output=True, text=True).stdout
    check("__stack_chk_fail" in symbols, f"{name}: no stack protector (__stack_chk_fail)")
    # As lintian judges it: a binary that calls a function glibc can
    # fortify has some fortified (__*_chk) call among its calls.
    imported = set(re.findall(r"\bUND\s+([\w.]+)", symbols))
    imported = {symbol.split("@")[0] for symbol in imported}
    fortifiable = imported & FORTIFIABLE
    fortified = {symbol for symbol in imported if symbol.endswith("_chk") and symbol != "__stack_chk_fail"}
    check(not fortifiable or fortified,
          f"{name}: no fortified calls (__*_chk) beside {', '.join(sorted(fortifiable))}")


# Functions of glibc with a fortified form (_FORTIFY_SOURCE), as lintian
# counts them.
FORTIFIABLE = {"memcpy", "memmove", "mempcpy", "memset", "stpcpy", "stpncpy", "strcat", "strcpy",
               "strncat", "strncpy", "sprintf", "snprintf", "vsprintf", "vsnprintf", "printf",
               "fprintf", "vprintf", "vfprintf", "dprintf", "fgets", "fread", "read", "pread",
               "recv", "recvfrom", "readlink", "realpath", "getcwd", "wcscpy", "wcsncpy",
               "mbstowcs", "wcstombs", "wmemcpy", "wmemmove", "wmemset", "poll", "ppoll"}


def command_words(exec_value):
    """The program an Exec line starts, past env and its assignments."""
    words = exec_value.split()
    if words[:1] == ["env"]:
        words = [w for w in words[1:] if "=" not in w]
    return words


def check_enlarged_views(entry):
    """Each enlarged view is a desktop action listed in Actions, with an
    English and the Japanese name, that starts the program itself."""
    listed = [a for a in entry.get("Desktop Entry", "Actions", fallback="").split(";") if a]
    names = {}
    for action in listed:
        section = f"Desktop Action {action}"
        if not check(entry.has_section(section), f"Actions names {action}, which has no group"):
            continue
        group = entry[section]
        names[group.get("Name[ja]")] = action
        check(bool(group.get("Name")), f"{section} has no English name")
        check(command_words(group.get("Exec", ""))[:1] == [EXECUTABLE],
              f"{section} does not start {EXECUTABLE}: {group.get('Exec')!r}")
    for name in ENLARGED_VIEWS:
        check(name in names, f"no desktop action named {name}: {sorted(filter(None, names))}")


def check_tree(root, prefix, app_id):
    def at(path):
        return os.path.join(root, path.lstrip("/"))

    installed = set()
    for dirpath, _, names in os.walk(root):
        for name in names:
            installed.add("/" + os.path.relpath(os.path.join(dirpath, name), root))
    expected = expected_files(prefix, app_id)
    for path in sorted(expected - installed):
        failures.append(f"missing: {path}")
    for path in sorted(installed - expected):
        failures.append(f"not expected in the install: {path}")

    exe = at(f"{prefix}/bin/{EXECUTABLE}")
    if os.path.exists(exe):
        check(os.access(exe, os.X_OK), f"{exe} is not executable")
        with open(exe, "rb") as f:
            check(f.read(4) == b"\x7fELF", f"{exe} is not an ELF executable")

    desktop = at(f"{prefix}/share/applications/{app_id}.desktop")
    if os.path.exists(desktop):
        entry = configparser.ConfigParser(interpolation=None, strict=False)
        entry.optionxform = str
        entry.read(desktop, encoding="utf-8")
        group = entry["Desktop Entry"] if entry.has_section("Desktop Entry") else {}
        check(group.get("Exec", "").split()[:1] == [EXECUTABLE],
              f"Exec does not start {EXECUTABLE}: {group.get('Exec')!r}")
        check(group.get("Icon") == app_id, f"Icon is not the themed icon {app_id}: {group.get('Icon')!r}")
        check(group.get("Name[ja]") == "２次関数のグラフ", f"Japanese name: {group.get('Name[ja]')!r}")
        check(bool(group.get("Name")), "no English name")
        # A window program: the menu opens no terminal for it.
        check(group.get("Terminal") == "false", f"Terminal: {group.get('Terminal')!r}")
        categories = group.get("Categories", "").split(";")
        check("Education" in categories and "Math" in categories, f"categories: {categories}")
        check_enlarged_views(entry)

    for size in ICON_SIZES:
        png = at(f"{prefix}/share/icons/hicolor/{size}x{size}/apps/{app_id}.png")
        if os.path.exists(png):
            info = png_info(png)
            check(info is not None and info[:2] == (size, size), f"{png}: size {info and info[:2]}, want {size}")
            check(info is not None and info[2] == 6, f"{png}: no alpha channel")

    svg = at(f"{prefix}/share/icons/hicolor/scalable/apps/{app_id}.svg")
    if os.path.exists(svg):
        try:
            check(ET.parse(svg).getroot().tag == "{http://www.w3.org/2000/svg}svg", f"{svg} is no SVG")
        except ET.ParseError as e:
            failures.append(f"{svg}: {e}")

    metainfo = at(f"{prefix}/share/metainfo/{app_id}.metainfo.xml")
    if os.path.exists(metainfo):
        component = ET.parse(metainfo).getroot()
        check(component.findtext("id") == app_id, f"AppStream id: {component.findtext('id')!r}")
        check(component.findtext("launchable[@type='desktop-id']") == f"{app_id}.desktop",
              "the AppStream launchable does not name the desktop entry")
        check(component.findtext("provides/binary") == EXECUTABLE, "the AppStream metadata does not provide the binary")
        check(component.findtext("project_license") == "GPL-3.0-or-later",
              f"AppStream project_license: {component.findtext('project_license')!r}")
        image = component.find("screenshots/screenshot/image")
        check(image is not None and (image.text or "").startswith("https://"), "no screenshot reference")
        release = component.find("releases/release")
        changelog = at(f"{prefix}/share/doc/{EXECUTABLE}/changelog.gz")
        if check(release is not None, "no AppStream release") and os.path.exists(changelog):
            check_changelog_date(changelog, release.get("date", ""))


def check_changelog_date(changelog, release_date):
    """The changelog's entry is dated as Debian writes dates, on the day of
    the release the AppStream metadata names."""
    with gzip.open(changelog, "rt", encoding="utf-8") as f:
        trailer = re.search(r"^ -- .+?  (.+)$", f.read(), re.M)
    if not check(trailer is not None, "the changelog's entry has no trailer line"):
        return
    try:
        day = datetime.datetime.strptime(release_date, "%Y-%m-%d")
    except ValueError:
        failures.append(f"AppStream release date: {release_date!r}")
        return
    want = email.utils.format_datetime(day.replace(tzinfo=datetime.timezone.utc))
    check(trailer.group(1) == want, f"changelog date {trailer.group(1)!r}, want {want!r}")


def needed_libraries(executable):
    """The shared libraries an executable names in its dynamic section."""
    out = subprocess.run(["readelf", "-d", executable], check=True, capture_output=True,
                         text=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)


def packages_of_library(name):
    """The packages that hold a shared library of that name on this system
    (one for each architecture or library folder)."""
    out = subprocess.run(["dpkg", "-S", f"*/{name}"], capture_output=True, text=True).stdout
    packages = set()
    for line in out.splitlines():
        owners, path = line.split(": ", 1)
        if os.path.basename(path) == name:
            packages |= {owner.strip().split(":")[0] for owner in owners.split(",")}
    return packages


def depends_names(depends):
    """The package names in a Depends field, alternatives included."""
    return {re.split(r"[\s(]", alternative.strip())[0]
            for item in depends.split(",") for alternative in item.split("|")}


def check_deb(deb, executable):
    fields = {}
    out = subprocess.run(["dpkg-deb", "-f", deb], check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        if ":" in line and not line.startswith(" "):
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    check(fields.get("Package") == EXECUTABLE, f"package name: {fields.get('Package')!r}")
    # dpkg-shlibdeps must have found the Qt libraries the program links.
    depends = fields.get("Depends", "")
    for lib in ("libqt6widgets6", "libqt6gui6", "libqt6core6"):
        check(lib in depends, f"Depends lacks {lib}: {depends!r}")
    # And every other library it links, such as GMP's.
    names = depends_names(depends)
    for library in needed_libraries(executable):
        packages = packages_of_library(library)
        if check(packages, f"no package holds {library}, which the program needs"):
            check(packages & names,
                  f"Depends lacks {' or '.join(sorted(packages))} for {library}: {depends!r}")
    # The Japanese face, Qt's Wayland plugin and Qt's Japanese texts.
    recommends = [r.strip() for r in fields.get("Recommends", "").split(",")]
    for package in ("fonts-ipafont-gothic", "qt6-wayland", "qt6-translations-l10n"):
        check(package in recommends, f"Recommends lacks {package}: {recommends!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("prefix")
    parser.add_argument("app_id")
    parser.add_argument("--deb")
    parser.add_argument("--build-dir", action="append", default=[])
    args = parser.parse_args()
    check_tree(args.root, args.prefix, args.app_id)
    check_no_build_path(args.root, args.build_dir)
    prefix = os.path.join(args.root, args.prefix.lstrip("/"))
    if args.deb:
        check_deb(args.deb, os.path.join(prefix, "bin", EXECUTABLE))
        for binary in (os.path.join(prefix, "bin", EXECUTABLE), os.path.join(prefix, SOUND_MODULE)):
            if os.path.exists(binary):
                check_hardening(binary)
    for f in failures:
        print("FAIL:", f)
    if not failures:
        print("install layout ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
