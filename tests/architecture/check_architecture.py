#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The shape of the source tree, checked on every test run.

- An include of a header from another folder of src/ follows the direction
  of the libraries: model and surface at the bottom, plotframe (on surface)
  <- markers (also on model) <- plot <- ui <- ui/qt, surface/qt beside them:
  a folder includes only from the folders below it and from itself.
- Qt is included only in the qt/ folders.
- Nothing starts a thread or asks for work off the one thread.
- No number type wider than double.
- No two source files share a name, and every folder is a CMake library.
- Every source file carries its licence's SPDX line.
"""
import re
import sys
from pathlib import Path

# What each folder may include from, itself included.
ALLOWED = {
    "model": {"model"},
    "surface": {"surface"},
    "surface/qt": {"surface", "surface/qt"},
    "plotframe": {"surface", "plotframe"},
    "markers": {"model", "surface", "plotframe", "markers"},
    "plot": {"model", "surface", "plotframe", "markers", "plot"},
    "ui": {"model", "surface", "plotframe", "markers", "plot", "ui"},
    "ui/qt": {"model", "surface", "surface/qt", "plotframe", "markers", "plot", "ui", "ui/qt"},
}
SOURCE_SUFFIXES = {".h", ".cpp", ".ui"}
LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.M)
QT_HEADER = re.compile(r"^(Q[A-Z]\w*|Qt\w*/.*|q\w+\.h)$")
THREADS = re.compile(
    r"std::(j?thread|async|future|promise|packaged_task)\b|\bQThread\b|QtConcurrent|"
    r"\bpthread_create\b|QThreadPool|QRunnable")
THREAD_HEADERS = {"thread", "future", "QThread", "QtConcurrent", "QThreadPool", "QRunnable"}
WIDE_NUMBERS = re.compile(r"__float128|\blong\s+double\b|_Float128|__ibm128")


def folder_of(path: Path, src: Path) -> str:
    return path.parent.relative_to(src).as_posix()


def header_folder(include: str) -> str:
    return include.rsplit("/", 1)[0] if "/" in include else ""


def check(src: Path) -> list[str]:
    faults = []
    names: dict[str, Path] = {}
    for path in sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES):
        folder = folder_of(path, src)
        rel = path.relative_to(src).as_posix()
        if folder not in ALLOWED:
            faults.append(f"{rel}: folder {folder} is not one of the libraries")
            continue
        if path.name in names:
            faults.append(f"{rel}: same name as {names[path.name].relative_to(src).as_posix()}")
        names[path.name] = path
        text = path.read_text(encoding="utf-8")
        if "SPDX-License-Identifier: GPL-3.0-or-later" not in text[:300]:
            faults.append(f"{rel}: no SPDX line at its start")
        for include in LOCAL_INCLUDE.findall(text):
            target = header_folder(include)
            if not target:
                continue  # generated files beside the source (ui_*.h, *.moc)
            if target not in ALLOWED:
                faults.append(f"{rel}: includes {include} from outside the libraries")
            elif target not in ALLOWED[folder]:
                faults.append(f"{rel}: includes {include}, which lies above {folder}")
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
    for folder in ALLOWED:
        cmake = src / folder / "CMakeLists.txt"
        if not cmake.is_file() or "add_library(" not in cmake.read_text(encoding="utf-8"):
            faults.append(f"{folder}: no CMakeLists.txt that makes its library")
        elif "SPDX-License-Identifier: GPL-3.0-or-later" not in cmake.read_text(encoding="utf-8")[:300]:
            faults.append(f"{folder}/CMakeLists.txt: no SPDX line at its start")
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
