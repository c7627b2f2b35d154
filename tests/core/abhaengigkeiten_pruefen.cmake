# Dependencies point downwards: nothing below the main window includes one of its headers
# (nor do the windows of hourly/, tables/ and comparisons/ outside their registrations, nor
# the report's page), the main window none of the folders above it, the golden-profile
# program none of them,
# the storage windows include neither the settings dialog nor the renderer,
# the tariff library includes only itself and the number rules, the shared start-settings
# keys only the platform below them, and the file formats only what a program without the
# main window links; no program or library includes a test
# helper. A file's includes count in both forms, and with them everything the project headers
# it includes reach: a header that includes the main window carries it into every file that
# includes the header. Run with -DQUELLE=<source folder>.

cmake_minimum_required(VERSION 3.25)

# A list already worked out for `name` (kept as a global property `<art>:<name>`): set as the
# variable `art` in the caller of the function that asks, which then returns.
macro(gemerkte_liste art name)
  get_property(bekannt GLOBAL PROPERTY "${art}:${name}" SET)
  if(bekannt)
    get_property(liste GLOBAL PROPERTY "${art}:${name}")
    set(${art} ${liste} PARENT_SCOPE)
    return()
  endif()
endmacro()

# The project files `name` (relative to the source folder) includes itself: every
# `#include "…"` (the house writes its own headers so, found or not) and every `#include <…>`
# that names a file of the source tree, beside the source folder or the including file;
# other angle includes are the system's and the packages'. Sets `direkt` in the caller.
function(direkte_includes name)
  gemerkte_liste(direkt "${name}")
  set(liste)
  if(EXISTS "${QUELLE}/${name}" AND NOT IS_DIRECTORY "${QUELLE}/${name}")
    get_filename_component(ordner "${name}" DIRECTORY)
    file(STRINGS "${QUELLE}/${name}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(zeile ${zeilen})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"].*" "\\1" form "${zeile}")
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"].*" "\\2" pfad "${zeile}")
      set(neben "${ordner}/${pfad}")
      cmake_path(NORMAL_PATH neben)
      if(EXISTS "${QUELLE}/${pfad}" AND NOT IS_DIRECTORY "${QUELLE}/${pfad}")
        list(APPEND liste "${pfad}")
      elseif(ordner AND EXISTS "${QUELLE}/${neben}" AND NOT IS_DIRECTORY "${QUELLE}/${neben}")
        list(APPEND liste "${neben}")
      elseif(form STREQUAL "\"")
        list(APPEND liste "${pfad}")
      endif()
    endforeach()
  endif()
  set_property(GLOBAL PROPERTY "direkt:${name}" ${liste})
  set(direkt ${liste} PARENT_SCOPE)
endfunction()

# Every project file `name` reaches through its includes, its own and those of the headers it
# includes, to the end. Sets `erreicht` in the caller.
function(erreichte_includes name)
  gemerkte_liste(erreicht "${name}")
  direkte_includes("${name}")
  # A header met again on its own path (a cycle of includes) adds what it includes itself.
  set_property(GLOBAL PROPERTY "erreicht:${name}" ${direkt})
  set(liste ${direkt})
  foreach(kopf ${direkt})
    erreichte_includes("${kopf}")
    list(APPEND liste ${erreicht})
  endforeach()
  list(REMOVE_DUPLICATES liste)
  set_property(GLOBAL PROPERTY "erreicht:${name}" ${liste})
  set(erreicht ${liste} PARENT_SCOPE)
endfunction()

# Collects every include a file in `ordner` reaches, itself or through the project headers it
# includes, whose path starts with none of ERLAUBT (when given) or with one of VERBOTEN; the
# files named in AUSSER (relative to the source folder) are left out, and with NUR only the
# files named there (relative to `ordner`) are read. An include reached through a header is
# reported with the header the file includes itself.
function(includes_pruefen ordner)
  cmake_parse_arguments(ARG "" "" "ERLAUBT;VERBOTEN;AUSSER;NUR" ${ARGN})
  if(ARG_NUR)
    set(dateien)
    foreach(name ${ARG_NUR})
      if(EXISTS "${QUELLE}/${ordner}/${name}")
        list(APPEND dateien "${QUELLE}/${ordner}/${name}")
      endif()
    endforeach()
  else()
    file(GLOB_RECURSE dateien "${QUELLE}/${ordner}/*.hpp" "${QUELLE}/${ordner}/*.cpp")
  endif()
  foreach(ausnahme ${ARG_AUSSER})
    list(REMOVE_ITEM dateien "${QUELLE}/${ausnahme}")
  endforeach()
  foreach(datei ${dateien})
    file(RELATIVE_PATH name "${QUELLE}" "${datei}")
    erreichte_includes("${name}")
    foreach(pfad ${erreicht})
      set(passt TRUE)
      if(ARG_ERLAUBT)
        set(passt FALSE)
      endif()
      foreach(anfang ${ARG_ERLAUBT})
        string(FIND "${pfad}" "${anfang}" stelle)
        if(stelle EQUAL 0)
          set(passt TRUE)
        endif()
      endforeach()
      foreach(anfang ${ARG_VERBOTEN})
        string(FIND "${pfad}" "${anfang}" stelle)
        if(stelle EQUAL 0)
          set(passt FALSE)
        endif()
      endforeach()
      if(NOT passt)
        direkte_includes("${name}")
        if(pfad IN_LIST direkt)
          list(APPEND verstoesse "${name} includes ${pfad}")
        else()
          foreach(kopf ${direkt})
            erreichte_includes("${kopf}")
            if(pfad IN_LIST erreicht)
              list(APPEND verstoesse "${name} includes ${pfad} through ${kopf}")
              break()
            endif()
          endforeach()
        endif()
      endif()
    endforeach()
  endforeach()
  set(verstoesse ${verstoesse} PARENT_SCOPE)
endfunction()

set(alle)
includes_pruefen(core/tarif ERLAUBT core/tarif/ platform/numeric/)
list(APPEND alle ${verstoesse})
# Both programs link the start-settings keys, so they stand on the platform alone.
includes_pruefen(startsettings ERLAUBT startsettings/ platform/ini/ platform/numeric/)
list(APPEND alle ${verstoesse})
includes_pruefen(storage/formate ERLAUBT storage/formate/ startsettings/ core/tarif/ platform/ini/ platform/numeric/ platform/services/)
list(APPEND alle ${verstoesse})
foreach(ordner core platform startsettings storage/formate)
  includes_pruefen(${ordner} VERBOTEN mainwindow/)
  list(APPEND alle ${verstoesse})
endforeach()
# The main window stands below every folder of windows and below the program's composition:
# it reaches them only through the interfaces it declares and the window registry.
includes_pruefen(mainwindow VERBOTEN app/ dialogs/ storage/ printing/ comparisons/ tables/ hourly/ settingseditor/
                 platform/qt/)
list(APPEND alle ${verstoesse})
# The composition stands on top: nothing includes it.
foreach(ordner core platform startsettings storage mainwindow dialogs printing comparisons tables hourly
        settingseditor tools)
  includes_pruefen(${ordner} VERBOTEN app/)
  list(APPEND alle ${verstoesse})
endforeach()
# The storage layer's windows stand beside the settings dialog: they reach it only through
# the main window's registry.
includes_pruefen(storage VERBOTEN dialogs/ platform/qt/)
list(APPEND alle ${verstoesse})
# Report printing draws on the canvas; the desktop's printers are the renderer's.
includes_pruefen(printing VERBOTEN dialogs/ platform/qt/ tests/)
list(APPEND alle ${verstoesse})
# The report's page (library tarvex_druckseite) stands below the main window: the comparisons
# print on it without the main window. Its lines read the snapshot's record, never the window.
includes_pruefen(printing NUR berichtszeilen.hpp berichtszeilen.cpp druckseite.hpp druckseite.cpp berichtsstand.hpp
                 ERLAUBT core/ platform/ printing/berichtszeilen.hpp printing/druckseite.hpp printing/berichtsstand.hpp)
list(APPEND alle ${verstoesse})
# The hourly wage calculator is a window like the storage layer's.
includes_pruefen(hourly VERBOTEN dialogs/ platform/qt/ printing/ tests/)
list(APPEND alle ${verstoesse})
# It stands on the calculation state and the services: only its registration knows the
# main window.
includes_pruefen(hourly VERBOTEN mainwindow/ AUSSER hourly/registrieren.cpp hourly/registrieren.hpp)
list(APPEND alle ${verstoesse})
# The golden-profile program computes on the computation copy: no main window, no window
# above it.
includes_pruefen(tools/rechnen VERBOTEN mainwindow/ dialogs/ storage/ printing/ hourly/ tables/ comparisons/
                 settingseditor/ platform/qt/)
list(APPEND alle ${verstoesse})
# The couples' comparison and the wage-tax tables are windows like the hourly calculator's;
# only their registration knows the main window.
includes_pruefen(tables VERBOTEN dialogs/ platform/qt/ printing/ hourly/ tests/)
list(APPEND alle ${verstoesse})
includes_pruefen(tables VERBOTEN mainwindow/ AUSSER tables/registrieren.cpp tables/registrieren.hpp)
list(APPEND alle ${verstoesse})
# The comparisons compute on the computation copy and print on the report's page; their
# result arrays stand on the computation alone, so the statistics can share them.
includes_pruefen(comparisons VERBOTEN dialogs/ platform/qt/ hourly/ tables/ tests/)
list(APPEND alle ${verstoesse})
# Only their registrations know the main window.
includes_pruefen(comparisons VERBOTEN mainwindow/
                 AUSSER comparisons/registrieren.cpp comparisons/registrieren.hpp comparisons/staffel/registrieren.cpp
                        comparisons/staffel/registrieren.hpp comparisons/variants/registrieren.cpp
                        comparisons/variants/registrieren.hpp)
list(APPEND alle ${verstoesse})
includes_pruefen(comparisons/arrays ERLAUBT comparisons/arrays/ core/ platform/)
list(APPEND alle ${verstoesse})
# The amount prompt, which the comparison window's drivers and the before/after comparisons
# share, stands on the platform alone.
includes_pruefen(comparisons NUR betragsfrage.hpp betragsfrage.cpp ERLAUBT comparisons/betragsfrage.hpp platform/)
list(APPEND alle ${verstoesse})
# The settings editor stands beside the main program: it shares the INI layer and the
# start-settings table, never a window of the main program; only its main() shows it.
includes_pruefen(settingseditor VERBOTEN mainwindow/ dialogs/ storage/ printing/ hourly/ core/ tests/)
list(APPEND alle ${verstoesse})
# The test doubles and fixtures stay out of every program and library.
foreach(ordner core platform startsettings storage mainwindow app tools)
  includes_pruefen(${ordner} VERBOTEN tests/)
  list(APPEND alle ${verstoesse})
endforeach()

if(alle)
  list(REMOVE_DUPLICATES alle)
  string(REPLACE ";" "\n  " liste "${alle}")
  message(FATAL_ERROR "includes against the layers:\n  ${liste}")
endif()
