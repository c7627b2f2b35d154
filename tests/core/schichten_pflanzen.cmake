# The layer check refuses a main-window include in a window of tables/ or comparisons/ outside
# its registration, and in the report's page, in each form: over a copy of the sample tree
# (whose registrations and main-window printouts include the main window) it passes, and with
# one planted `#include "mainwindow/lohn.hpp"`, `#include <mainwindow/lohn.hpp>` or
# `#include "printing/form7.hpp"` (a printout that includes the main window) in any of the
# files below it fails naming that file and nothing else; the first two reported as the
# file's own include, the third as reached through the printout. Run with
# -DBEISPIEL=<sample tree> -DPRUEFUNG=<check script> -DARBEIT=<scratch folder>.

set(gepflanzt tables/couples/paar.cpp tables/wagetax/tabschau.hpp comparisons/staffel/staffelfenster.cpp
              comparisons/variants/vergl_drucken.cpp comparisons/beforeafter/vornach2.hpp printing/druckseite.cpp
              printing/druckseite.hpp)

# Runs the check over a fresh copy of the sample tree, `datei` (when given) with the planted
# line; sets `ergebnis` (the exit code) and `ausgabe` (what it printed).
function(pruefen datei zeile)
  file(REMOVE_RECURSE "${ARBEIT}")
  file(COPY "${BEISPIEL}/" DESTINATION "${ARBEIT}")
  if(datei)
    file(APPEND "${ARBEIT}/${datei}" "${zeile}\n")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DQUELLE=${ARBEIT} -P "${PRUEFUNG}" RESULT_VARIABLE r OUTPUT_VARIABLE o
                  ERROR_VARIABLE e)
  set(ergebnis ${r} PARENT_SCOPE)
  set(ausgabe "${o}${e}" PARENT_SCOPE)
endfunction()

set(fehler)
pruefen("" "")
if(NOT ergebnis EQUAL 0)
  list(APPEND fehler "the sample tree without a plant fails:\n${ausgabe}")
endif()
foreach(datei ${gepflanzt})
  foreach(zeile "#include \"mainwindow/lohn.hpp\"" "#include <mainwindow/lohn.hpp>" "#include \"printing/form7.hpp\"")
    pruefen(${datei} "${zeile}")
    string(REGEX MATCHALL "[^ \n]+ includes [^ \n]+( through [^ \n]+)?" gemeldet "${ausgabe}")
    if(zeile MATCHES "form7")
      # The report's page may not include the printout itself either: that is reported too.
      set(erwartet "${datei} includes mainwindow/lohn.hpp through printing/form7.hpp")
      list(REMOVE_ITEM gemeldet "${datei} includes printing/form7.hpp")
    else()
      set(erwartet "${datei} includes mainwindow/lohn.hpp")
    endif()
    # A planted header is reported too for each file that reaches the plant through it.
    set(eigene ${gemeldet})
    list(FILTER eigene INCLUDE REGEX "^${datei} ")
    list(FILTER gemeldet EXCLUDE REGEX "^${datei} ")
    list(FILTER gemeldet EXCLUDE REGEX " through ${datei}$")
    if(ergebnis EQUAL 0)
      list(APPEND fehler "${datei}: the planted ${zeile} passes")
    elseif(NOT eigene STREQUAL erwartet OR gemeldet)
      list(APPEND fehler "${datei}: ${zeile} reported as '${eigene};${gemeldet}' instead of '${erwartet}'")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${ARBEIT}")

if(fehler)
  string(REPLACE ";" "\n  " liste "${fehler}")
  message(FATAL_ERROR "the layer check misses a planted main-window include:\n  ${liste}")
endif()
