#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The GoogleTest executables name and print every case the same way at
every listing, in words: a case that prints as its bytes ("120-byte object
<B8-ED ...>", pointer values among them) would change its name from build to
build and break `ctest -R` by name and any history of test times.

  check_test_names.py EXECUTABLE...
"""
import re
import subprocess
import sys

BYTES = re.compile(r"\d+-byte object <")


def listing(executable: str) -> str:
    return subprocess.run([executable, "--gtest_list_tests"], check=True, capture_output=True,
                          text=True).stdout


def faults(executable: str) -> list[str]:
    first = listing(executable)
    found = [f"{executable}: {line.strip()}" for line in first.splitlines() if BYTES.search(line)]
    if listing(executable) != first:
        found.append(f"{executable}: two listings of its tests differ")
    return found


def main(executables: list[str]) -> int:
    if not executables:
        print("no executables named")
        return 1
    found = [fault for executable in executables for fault in faults(executable)]
    for fault in found:
        print(fault)
    print(f"{len(found)} cases without a stable readable name in {len(executables)} executables")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
