# The link check finds an undeclared dependency: in the small project of -DPROJEKT, built in
# -DARBEIT with the build's generator and compiler, the check of the library that names what it
# uses links, the check of the same library without it fails on the missing symbol, and a
# program that links both libraries links all the same.

# Builds `ziel` of the planted project; sets `ergebnis` (the exit code) and `ausgabe`.
function(bauen ziel)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${ARBEIT}" --target ${ziel} RESULT_VARIABLE r OUTPUT_VARIABLE o
                  ERROR_VARIABLE e)
  set(ergebnis ${r} PARENT_SCOPE)
  set(ausgabe "${o}${e}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${ARBEIT}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${PROJEKT}" -B "${ARBEIT}" -G "${GENERATOR}"
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=Release
                RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "the planted project does not configure:\n${o}${e}")
endif()

set(fehler)
bauen(bindung_oben_mit)
if(NOT ergebnis EQUAL 0)
  list(APPEND fehler "the library that names what it uses fails its link check:\n${ausgabe}")
endif()
bauen(programm)
if(NOT ergebnis EQUAL 0)
  list(APPEND fehler "the program that links both libraries does not link:\n${ausgabe}")
endif()
bauen(bindung_oben_ohne)
if(ergebnis EQUAL 0)
  list(APPEND fehler "the library that does not name what it uses passes its link check")
elseif(NOT ausgabe MATCHES "undefined reference to `Unten\\(\\)'")
  list(APPEND fehler "the link check fails for another reason than the missing symbol:\n${ausgabe}")
endif()
file(REMOVE_RECURSE "${ARBEIT}")

if(fehler)
  string(REPLACE ";" "\n  " liste "${fehler}")
  message(FATAL_ERROR "the link check:\n  ${liste}")
endif()
