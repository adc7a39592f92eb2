# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build directory (or the
# `package` target) turns the install rules into a .deb for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadratic-graph)
set(CPACK_PACKAGE_VENDOR "quadratic-graph")
set(CPACK_PACKAGE_CONTACT "quadratic-graph maintainers <maintainers@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "explore quadratic functions on a graph (Japanese interface)")
# One line of the control file each; Debian wants them within 80 columns.
# A blank line starts a paragraph.
set(CPACK_PACKAGE_DESCRIPTION [[
A single-window tool, with a Japanese interface, for learning quadratic
functions. Type the coefficients of y = ax² + bx + c (general form) or of
y = a(x − p)² + q (vertex form): the program computes the other form and
draws the parabola on a fixed grid from −10 to 10 on both axes.

Spin buttons step each coefficient, so that the curve can be watched as it
moves. A domain can be set, shifted and shaded, and the maximum and the
minimum can be marked and their path kept while a coefficient changes.
It is meant for students of secondary school and for their teachers.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's Japanese captions need a Japanese face; IPA Gothic is the one
# the program substitutes for the faces it asks for. Qt's Wayland plugin
# lets the window open natively in a Wayland session (without it Qt falls
# back to X11), and Qt's Japanese translation gives Qt's own texts, such as
# a text box's menu, in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QG_HOMEPAGE_URL}")

# What Debian wants in /usr/share/doc/<package> of every package: the
# machine-readable copyright file and the compressed changelog.
include(${CMAKE_CURRENT_LIST_DIR}/QgGzip.cmake)
configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in changelog @ONLY)
qg_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
