# tarvex_bindung_pruefen(<library>): the link check of a library, the executable
# `bindung_<library>`: an empty main() that takes every object of the library, used or not,
# and beside it only what the library's own link line names. It links only when each of the
# library's objects finds what it uses in the libraries it declares; a library that uses
# another without naming it fails here, though a program that links both for other reasons
# links fine. Only the link is work: the main() is compiled once for all.
function(tarvex_bindung_pruefen bibliothek)
  if(NOT TARGET tarvex_bindung_main)
    add_library(tarvex_bindung_main OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/leer.cpp)
  endif()
  add_executable(bindung_${bibliothek} $<TARGET_OBJECTS:tarvex_bindung_main>)
  target_link_libraries(bindung_${bibliothek} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${bibliothek}>")
endfunction()
