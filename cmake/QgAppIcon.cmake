# SPDX-License-Identifier: GPL-3.0-or-later
# The program's icon has one source, the SVG in data/icons. At build time
# rsvg-convert turns it into a PNG for each size of the hicolor icon theme;
# the same files are installed into the theme, and those up to 64 px are
# embedded in the program as a Qt resource, from which the window takes its
# icon. The window system is handed every size of the window's icon before
# the window first shows, so the larger ones, which only menus and
# launchers show and which they take from the theme, stay out of it.
find_program(QG_RSVG_CONVERT rsvg-convert REQUIRED)

set(QG_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/quadratic-graph.svg)
set(QG_ICON_SIZES 16 22 24 32 48 64 128 256)
set(QG_WINDOW_ICON_SIZES 16 22 24 32 48 64)
# One file per size, <size>.png; the same names under the resource prefix.
set(QG_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(QG_ICON_RESOURCE_PREFIX /appicon)

# Renders the icon at every size and embeds the window's sizes in `target`.
# Called in the folder of the target, so that the resource compiler's rule
# depends on the rendering rules directly.
function(qg_add_app_icon target)
  set(pngs)
  set(embedded)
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
    if(size IN_LIST QG_WINDOW_ICON_SIZES)
      list(APPEND embedded ${png})
    endif()
  endforeach()
  # The theme's sizes beyond the window's are built with the target too.
  add_custom_target(qg_theme_icons ALL DEPENDS ${pngs})
  qt_add_resources(${target} qg_appicon PREFIX ${QG_ICON_RESOURCE_PREFIX} BASE ${QG_ICON_DIR}
                   FILES ${embedded})
  target_compile_definitions(${target} PRIVATE QG_ICON_RESOURCE_PREFIX="${QG_ICON_RESOURCE_PREFIX}")
endfunction()
