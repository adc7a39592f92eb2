# SPDX-License-Identifier: GPL-3.0-or-later
# Dates as the Debian changelog writes them (RFC 2822), from an ISO date.
include_guard(GLOBAL)

# Sets `out` to "Www, DD Mmm YYYY 00:00:00 +0000" for `iso_date`, YYYY-MM-DD.
# The weekday comes from Zeller's congruence, in which January and February
# count as months 13 and 14 of the year before.
function(qg_rfc2822_date out iso_date)
  if(NOT iso_date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "not a YYYY-MM-DD date: ${iso_date}")
  endif()
  set(day ${CMAKE_MATCH_3})
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR month_index "${month} - 1")
  set(zeller_year ${year})
  set(zeller_month ${month})
  if(month LESS 3)
    math(EXPR zeller_year "${year} - 1")
    math(EXPR zeller_month "${month} + 12")
  endif()
  math(EXPR weekday "(${day} + 13 * (${zeller_month} + 1) / 5 + ${zeller_year}
                      + ${zeller_year} / 4 - ${zeller_year} / 100 + ${zeller_year} / 400) % 7")
  # Zeller counts from Saturday.
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
