# SPDX-License-Identifier: GPL-3.0-or-later
# The program's icon has one source, the SVG in data/icons. At build time
# rsvg-convert turns it into a PNG for each size of the hicolor icon theme;
# the same files are installed into the theme and embedded in the program as
# a Qt resource, from which the window takes its icon.
find_program(QG_RSVG_CONVERT rsvg-convert REQUIRED)

set(QG_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/quadratic-graph.svg)
set(QG_ICON_SIZES 16 22 24 32 48 64 128 256)
# One file per size, <size>.png; the same names under the resource prefix.
set(QG_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(QG_ICON_RESOURCE_PREFIX /appicon)

# Renders the icon at every size and embeds the PNGs in `target`. Called in
# the folder of the target, so that the resource compiler's rule depends on
# the rendering rules directly.
function(qg_add_app_icon target)
  set(pngs)
  foreach(size IN LISTS QG_ICON_SIZES)
    set(png ${QG_ICON_DIR}/${size}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QG_ICON_DIR}
      COMMAND ${QG_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${QG_ICON_SVG}
      DEPENDS ${QG_ICON_SVG}
      COMMENT "Rendering the icon at ${size} px"
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  qt_add_resources(${target} qg_appicon PREFIX ${QG_ICON_RESOURCE_PREFIX} BASE ${QG_ICON_DIR}
                   FILES ${pngs})
  target_compile_definitions(${target} PRIVATE QG_ICON_RESOURCE_PREFIX="${QG_ICON_RESOURCE_PREFIX}")
endfunction()
