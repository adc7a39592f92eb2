#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The shape of the source tree, checked on every test run. The layers
themselves are told in src/CMakeLists.txt; this reads them from the links.

- Every folder of src/ that holds sources is one CMake library, and the
  libraries' target_link_libraries form a graph without cycles.
- An include of a header from another folder of src/ follows that graph: a
  folder includes from itself and from the folders of the libraries its
  targets link, directly or through the PUBLIC links of those.
- Qt is included, and linked, only in the qt/ folders.
- Nothing starts a thread or asks for work off the one thread.
- No number type wider than double.
- No two source files share a name.
- Every source file and every CMakeLists.txt carries its licence's SPDX line.
"""
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

SPDX = "SPDX-License-Identifier: GPL-3.0-or-later"
SOURCE_SUFFIXES = {".h", ".cpp", ".ui"}
LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.M)
QT_HEADER = re.compile(r"^(Q[A-Z]\w*|Qt\w*/.*|q\w+\.h)$")
QT_TARGET = re.compile(r"^Qt\d*::")
THREADS = re.compile(
    r"std::(j?thread|async|future|promise|packaged_task)\b|\bQThread\b|QtConcurrent|"
    r"\bpthread_create\b|QThreadPool|QRunnable")
THREAD_HEADERS = {"thread", "future", "QThread", "QtConcurrent", "QThreadPool", "QRunnable"}
WIDE_NUMBERS = re.compile(r"__float128|\blong\s+double\b|_Float128|__ibm128")

CMAKE_COMMENT = re.compile(r"#[^\n]*")
CMAKE_COMMAND = re.compile(r"\b(add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)",
                           re.I)
# Link items after these keywords reach the targets that link this one too.
PASSED_ON = {"PUBLIC", "INTERFACE", "LINK_PUBLIC", "LINK_INTERFACE_LIBRARIES"}
KEPT = {"PRIVATE", "LINK_PRIVATE"}


@dataclass
class Target:
    folder: str
    is_library: bool
    links: set[str] = field(default_factory=set)  # every target it links
    passed_on: set[str] = field(default_factory=set)  # those its users link too


def read_targets(src: Path) -> tuple[dict[str, Target], list[str]]:
    """The targets made by src/**/CMakeLists.txt, with the links each names."""
    targets: dict[str, Target] = {}
    faults = []
    links: list[tuple[str, list[str], str]] = []
    for cmake in sorted(src.rglob("CMakeLists.txt")):
        folder = cmake.parent.relative_to(src).as_posix()
        text = cmake.read_text(encoding="utf-8")
        rel = cmake.relative_to(src).as_posix()
        if SPDX not in text[:300]:
            faults.append(f"{rel}: no SPDX line at its start")
        for command, arguments in CMAKE_COMMAND.findall(CMAKE_COMMENT.sub("", text)):
            words = arguments.split()
            if not words:
                continue
            if command.lower() == "target_link_libraries":
                links.append((words[0], words[1:], rel))
            else:
                targets[words[0]] = Target(folder, command.lower() == "add_library")
    for name, items, rel in links:
        if name not in targets:
            faults.append(f"{rel}: links {name}, which no CMakeLists.txt of src/ makes")
            continue
        passed_on = True  # the plain signature passes every link on
        for item in items:
            if item in PASSED_ON | KEPT:
                passed_on = item in PASSED_ON
                continue
            targets[name].links.add(item)
            if passed_on:
                targets[name].passed_on.add(item)
    return targets, faults


def closure(name: str, targets: dict[str, Target], passed_on_only: bool) -> set[str]:
    """The targets reached from a target's links, following only what each
    passes on to its users, or every link."""
    seen: set[str] = set()
    pending = list(targets[name].links)
    while pending:
        link = pending.pop()
        if link in seen:
            continue
        seen.add(link)
        if link in targets:
            target = targets[link]
            pending.extend(target.passed_on if passed_on_only else target.links)
    return seen


def reachable(name: str, targets: dict[str, Target]) -> set[str]:
    """The targets a target's sources compile against: those it links, what
    those pass on, and so forth."""
    return closure(name, targets, passed_on_only=True)


def cycle_faults(targets: dict[str, Target]) -> list[str]:
    return [f"{target.folder}: {name} links itself through its libraries"
            for name, target in sorted(targets.items())
            if name in closure(name, targets, passed_on_only=False)]


def folder_graph(targets: dict[str, Target]) -> tuple[dict[str, set[str]], list[str]]:
    """For each folder that makes a library, the folders its sources may
    include from."""
    allowed: dict[str, set[str]] = {}
    faults = []
    for target in targets.values():
        if target.is_library:
            allowed.setdefault(target.folder, {target.folder})
    for name, target in sorted(targets.items()):
        if target.folder not in allowed:
            continue  # a folder without a library is reported with its sources
        for link in sorted(reachable(name, targets)):
            if link in targets:
                allowed[target.folder].add(targets[link].folder)
            elif QT_TARGET.match(link) and not target.folder.endswith("qt"):
                faults.append(f"{target.folder}: {name} links {link} outside a qt/ folder")
    return allowed, faults


def folder_of(path: Path, src: Path) -> str:
    return path.parent.relative_to(src).as_posix()


def header_folder(include: str) -> str:
    return include.rsplit("/", 1)[0] if "/" in include else ""


def source_faults(path: Path, src: Path, allowed: dict[str, set[str]]) -> list[str]:
    faults = []
    folder = folder_of(path, src)
    rel = path.relative_to(src).as_posix()
    text = path.read_text(encoding="utf-8")
    if SPDX not in text[:300]:
        faults.append(f"{rel}: no SPDX line at its start")
    for include in LOCAL_INCLUDE.findall(text):
        target = header_folder(include)
        if not target:
            continue  # generated files beside the source (ui_*.h, *.moc)
        if target not in allowed:
            faults.append(f"{rel}: includes {include} from outside the libraries")
        elif target not in allowed[folder]:
            faults.append(f"{rel}: includes {include}, but {folder} does not link {target}")
    qt_folder = folder.endswith("qt")
    for include in SYSTEM_INCLUDE.findall(text):
        if QT_HEADER.match(include) and not qt_folder:
            faults.append(f"{rel}: includes Qt's <{include}> outside a qt/ folder")
        if include in THREAD_HEADERS:
            faults.append(f"{rel}: includes <{include}>")
    for line_number, line in enumerate(text.splitlines(), 1):
        if THREADS.search(line):
            faults.append(f"{rel}:{line_number}: work off the one thread: {line.strip()}")
        if WIDE_NUMBERS.search(line):
            faults.append(f"{rel}:{line_number}: a number type wider than double")
    return faults


def check(src: Path) -> list[str]:
    targets, faults = read_targets(src)
    faults += cycle_faults(targets)
    allowed, link_faults = folder_graph(targets)
    faults += link_faults
    names: dict[str, Path] = {}
    for path in sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES):
        folder = folder_of(path, src)
        rel = path.relative_to(src).as_posix()
        if folder not in allowed:
            faults.append(f"{rel}: folder {folder} makes no library")
            continue
        if path.name in names:
            faults.append(f"{rel}: same name as {names[path.name].relative_to(src).as_posix()}")
        names[path.name] = path
        faults += source_faults(path, src, allowed)
    return faults


def main() -> int:
    src = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "src"
    faults = check(src)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} faults in {src}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
