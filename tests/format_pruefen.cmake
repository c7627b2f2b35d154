# Every C++ file of the repository is laid out as its .clang-format says, so a diff shows
# changes, not reformatting. Run with -DQUELLE=<source folder> -DCLANG_FORMAT=<program>.

set(dateien)
foreach(ordner bench core dialogs hourly mainwindow platform printing settingseditor startsettings storage tests tools)
  file(GLOB_RECURSE gefunden "${QUELLE}/${ordner}/*.cpp" "${QUELLE}/${ordner}/*.hpp")
  list(APPEND dateien ${gefunden})
endforeach()
list(SORT dateien)

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror --style=file ${dateien}
                WORKING_DIRECTORY "${QUELLE}"
                RESULT_VARIABLE ergebnis
                ERROR_VARIABLE meldungen)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "Not formatted as .clang-format says (run clang-format -i on these files):\n${meldungen}")
endif()
