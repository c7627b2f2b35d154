# Installs the build into a fresh folder and checks that the menu entry and the program's
# picture land where the desktops look for them.
file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${ZIEL}"
                RESULT_VARIABLE ergebnis OUTPUT_QUIET)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${ergebnis}")
endif()
foreach(datei share/applications/tarvex.desktop share/icons/hicolor/scalable/apps/tarvex.svg)
  if(NOT EXISTS "${ZIEL}/${datei}")
    message(FATAL_ERROR "not installed: ${datei}")
  endif()
endforeach()
file(REMOVE_RECURSE "${ZIEL}")
