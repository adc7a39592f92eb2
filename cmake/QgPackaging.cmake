# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build directory (or the
# `package` target) turns the install rules into a .deb for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadratic-graph)
set(CPACK_PACKAGE_VENDOR "quadratic-graph")
set(CPACK_PACKAGE_CONTACT "quadratic-graph maintainers <maintainers@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Explore quadratic functions on a graph (Japanese interface)")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-window tool for learning quadratic functions: enter y = ax²+bx+c or y = a(x-p)²+q, see the other form and the parabola on a square grid, step the coefficients, set a domain and mark the maximum and minimum.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's Japanese captions need a Japanese face; IPA Gothic is the one
# the program substitutes for the faces it asks for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QG_HOMEPAGE_URL}")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
