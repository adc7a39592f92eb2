# SPDX-License-Identifier: GPL-3.0-or-later
# Compressed documentation as Debian ships it: gzip -9n, the best
# compression and neither the file's name nor its time in the header, so the
# same text always gives the same bytes.
include_guard(GLOBAL)
find_program(QG_GZIP gzip REQUIRED)

# Builds `file`.gz beside `file` with the default target.
function(qg_gzip file)
  get_filename_component(name ${file} NAME)
  string(MAKE_C_IDENTIFIER ${name} target)
  add_custom_command(
    OUTPUT ${file}.gz
    COMMAND ${QG_GZIP} -9nkf ${file}
    DEPENDS ${file}
    COMMENT "Compressing ${name}"
    VERBATIM)
  add_custom_target(qg_gzip_${target} ALL DEPENDS ${file}.gz)
endfunction()
