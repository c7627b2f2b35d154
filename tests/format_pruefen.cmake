# Every C++ file of the repository is laid out as its .clang-format says, so a diff shows
# changes, not reformatting. Run with -DQUELLE=<source folder> -DCLANG_FORMAT=<program>.

# The folders are found, not listed: every top folder of the repository that holds C++
# files, but hidden folders and build trees (build, build-check, build-fuzz, ...).
set(dateien)
file(GLOB ordner LIST_DIRECTORIES true RELATIVE "${QUELLE}" "${QUELLE}/*")
foreach(o ${ordner})
  if(IS_DIRECTORY "${QUELLE}/${o}" AND NOT o MATCHES "^(\\.|build)")
    file(GLOB_RECURSE gefunden "${QUELLE}/${o}/*.cpp" "${QUELLE}/${o}/*.hpp")
    list(APPEND dateien ${gefunden})
  endif()
endforeach()
list(SORT dateien)
if(NOT dateien)
  message(FATAL_ERROR "No C++ file found under ${QUELLE}")
endif()

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror --style=file ${dateien}
                WORKING_DIRECTORY "${QUELLE}"
                RESULT_VARIABLE ergebnis
                ERROR_VARIABLE meldungen)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "Not formatted as .clang-format says (run clang-format -i on these files):\n${meldungen}")
endif()
