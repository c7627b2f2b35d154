# A rule that changed on a date reads as that date: production code compares a year code
# only with JC(year) or through AbMonat(rs, year, month), and turns it into a calendar year
# with Kalenderjahr(); the bare code (rs.JahrCode > 109, jahr <= 99, rs.JahrCode + 1900) is
# refused. core/tarif/kalender.hpp, which defines the words, is the one exception.
# Run with -DQUELLE=<source folder>; every folder in it but the tests, benchmarks and the
# build tree is production code.

set(muster_vergleich "(^|[^A-Za-z0-9_])(JahrCode|jahrCode|jahr)[ \t]*(<=|>=|==|!=|<|>)[ \t]*[0-9][0-9]?[0-9]?([^0-9.]|$)")
set(muster_umgekehrt "(^|[^A-Za-z0-9_.])[0-9][0-9]?[0-9]?[ \t]*(<=|>=|==|!=|<|>)[ \t]*[A-Za-z0-9_.>()-]*(JahrCode|jahrCode|jahr)([^A-Za-z0-9_]|$)")
set(muster_rechnung "(^|[^A-Za-z0-9_])(JahrCode|jahrCode|jahr)[ \t]*[-+][ \t]*[0-9][0-9]+|[0-9][0-9][0-9]+[ \t]*\\+[ \t]*[A-Za-z0-9_.>]*JahrCode")
# An index into a table by year: the year code, clamped, minus its first code.
set(muster_index "JahrCode[^,]*\\)[ \t]*-[ \t]*[0-9][0-9][0-9]?([^0-9.]|$)")

file(GLOB ordner LIST_DIRECTORIES true RELATIVE "${QUELLE}" "${QUELLE}/*")
set(dateien)
foreach(o ${ordner})
  if(IS_DIRECTORY "${QUELLE}/${o}" AND NOT o MATCHES "^(\\.|build|bench$|doc$|tests$|fuzz$)")
    file(GLOB_RECURSE gefunden RELATIVE "${QUELLE}" "${QUELLE}/${o}/*.cpp" "${QUELLE}/${o}/*.hpp")
    list(APPEND dateien ${gefunden})
  endif()
endforeach()
list(REMOVE_ITEM dateien core/tarif/kalender.hpp)
list(SORT dateien)

set(verstoesse)
foreach(datei ${dateien})
  file(READ "${QUELLE}/${datei}" inhalt)
  # A CMake list splits at ";" only outside square brackets and after no backslash.
  string(REPLACE "\\" "/" inhalt "${inhalt}")
  string(REPLACE "[" "(" inhalt "${inhalt}")
  string(REPLACE "]" ")" inhalt "${inhalt}")
  string(REPLACE ";" "," inhalt "${inhalt}")
  string(REPLACE "\n" ";" zeilen "${inhalt}")
  set(nummer 0)
  foreach(zeile IN LISTS zeilen)
    math(EXPR nummer "${nummer} + 1")
    # Comments and texts may name any number.
    string(REGEX REPLACE "\"[^\"]*\"" "\"\"" code "${zeile}")
    string(REGEX REPLACE "//.*$" "" code "${code}")
    foreach(muster muster_vergleich muster_umgekehrt muster_rechnung muster_index)
      if(code MATCHES "${${muster}}")
        string(REGEX MATCH "${${muster}}" stelle "${code}")
        string(REGEX REPLACE "^[^A-Za-z0-9]|[^A-Za-z0-9]$" "" stelle "${stelle}")
        list(APPEND verstoesse "${datei}:${nummer}: ${stelle}")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(verstoesse)
  list(LENGTH verstoesse anzahl)
  string(REPLACE ";" "\n  " liste "${verstoesse}")
  message(FATAL_ERROR "${anzahl} bare year code(s) (write JC(year), AbMonat(rs, year, month) or Kalenderjahr(code)):\n  ${liste}")
endif()
