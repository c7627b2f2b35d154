cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh folder and checks what lands there: exactly the programs
# and their companion files in the program folder, the links that call them by name, the
# desktop entries, the file type of income profiles and the program's picture, where the
# desktops look for them; nothing of the tests.
file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${ZIEL}"
                RESULT_VARIABLE ergebnis OUTPUT_QUIET)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${ergebnis}")
endif()

set(erwartet
    bin/tarvex
    bin/tarvexset
    lib/tarvex/LIESMICH.TXT
    lib/tarvex/TARVEX.PDF
    lib/tarvex/tarvex
    lib/tarvex/tarvexset
    share/applications/tarvex.desktop
    share/applications/tarvexset.desktop
    share/icons/hicolor/scalable/apps/tarvex.svg
    share/mime/packages/tarvex.xml)
file(GLOB_RECURSE installiert LIST_DIRECTORIES false RELATIVE "${ZIEL}" "${ZIEL}/*")
list(SORT installiert)
if(NOT installiert STREQUAL erwartet)
  message(FATAL_ERROR "installed:\n  ${installiert}\nexpected:\n  ${erwartet}")
endif()

# bin/ holds relative links, so the programs find their folder wherever the prefix lies.
foreach(programm tarvex tarvexset)
  if(NOT IS_SYMLINK "${ZIEL}/bin/${programm}")
    message(FATAL_ERROR "bin/${programm} is no link")
  endif()
  file(READ_SYMLINK "${ZIEL}/bin/${programm}" ziel)
  file(REAL_PATH "${ZIEL}/bin/${programm}" aufgeloest)
  file(REAL_PATH "${ZIEL}/lib/tarvex/${programm}" programmdatei)
  if(IS_ABSOLUTE "${ziel}" OR NOT aufgeloest STREQUAL programmdatei)
    message(FATAL_ERROR "bin/${programm} -> ${ziel} does not lead to lib/tarvex/${programm}")
  endif()
endforeach()

# A double-click on a profile opens it in Tarvex: the entry names the type and passes the
# file, the type takes both spellings of the ending.
function(enthaelt datei)
  file(READ "${ZIEL}/${datei}" inhalt)
  foreach(teil IN LISTS ARGN)
    string(FIND "${inhalt}" "${teil}" stelle)
    if(stelle EQUAL -1)
      message(FATAL_ERROR "${datei} lacks ${teil}")
    endif()
  endforeach()
endfunction()
enthaelt(share/applications/tarvex.desktop "\nExec=tarvex %f\n" "\nMimeType=application/x-tarvex-profil\;\n")
enthaelt(share/mime/packages/tarvex.xml [[type="application/x-tarvex-profil"]] [[pattern="*.ein"]] [[pattern="*.EIN"]])
file(REMOVE_RECURSE "${ZIEL}")
