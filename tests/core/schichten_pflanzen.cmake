# The layer check refuses a main-window include in a window of tables/ or comparisons/ outside
# its registration, and in the report's page: over a copy of the sample tree (whose
# registrations and main-window printouts include the main window) it passes, and with one
# planted `#include "mainwindow/lohn.hpp"` in any of the files below it fails naming that file
# and nothing else. Run with -DBEISPIEL=<sample tree> -DPRUEFUNG=<check script>
# -DARBEIT=<scratch folder>.

set(gepflanzt tables/couples/paar.cpp tables/wagetax/tabschau.hpp comparisons/staffel/staffelfenster.cpp
              comparisons/variants/vergl_drucken.cpp comparisons/beforeafter/vornach2.hpp printing/druckseite.cpp
              printing/druckseite.hpp)

# Runs the check over a fresh copy of the sample tree, `datei` (when given) with the planted
# line; sets `ergebnis` (the exit code) and `ausgabe` (what it printed).
function(pruefen datei)
  file(REMOVE_RECURSE "${ARBEIT}")
  file(COPY "${BEISPIEL}/" DESTINATION "${ARBEIT}")
  if(datei)
    file(APPEND "${ARBEIT}/${datei}" "#include \"mainwindow/lohn.hpp\"\n")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DQUELLE=${ARBEIT} -P "${PRUEFUNG}" RESULT_VARIABLE r OUTPUT_VARIABLE o
                  ERROR_VARIABLE e)
  set(ergebnis ${r} PARENT_SCOPE)
  set(ausgabe "${o}${e}" PARENT_SCOPE)
endfunction()

set(fehler)
pruefen("")
if(NOT ergebnis EQUAL 0)
  list(APPEND fehler "the sample tree without a plant fails:\n${ausgabe}")
endif()
foreach(datei ${gepflanzt})
  pruefen(${datei})
  string(REGEX MATCHALL "[^ \n]+ includes [^ \n]+" gemeldet "${ausgabe}")
  if(ergebnis EQUAL 0)
    list(APPEND fehler "${datei}: the planted include passes")
  elseif(NOT gemeldet STREQUAL "${datei} includes mainwindow/lohn.hpp")
    list(APPEND fehler "${datei}: reported '${gemeldet}' instead of the planted include alone")
  endif()
endforeach()
file(REMOVE_RECURSE "${ARBEIT}")

if(fehler)
  string(REPLACE ";" "\n  " liste "${fehler}")
  message(FATAL_ERROR "the layer check misses a planted main-window include:\n  ${liste}")
endif()
