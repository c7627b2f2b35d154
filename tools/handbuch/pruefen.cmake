# Checks the companion files beside the built program: the manual is a PDF of several A4
# pages whose text carries the chapters, the bus names and the way to the hidden comparisons,
# and no word on how it is made; the readme is there.
foreach(datei ${PDF} ${LIESMICH})
  if(NOT EXISTS ${datei})
    message(FATAL_ERROR "fehlt: ${datei}")
  endif()
endforeach()

execute_process(COMMAND ${PDFTOTEXT} -layout ${PDF} - OUTPUT_VARIABLE text RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "pdftotext: ${ergebnis}")
endif()
foreach(erwartet "Tarvex – Handbuch" "Das Hauptfenster" "Fernsteuerung: Verknüpfungen mit anderen Programmen"
                 "de.tarvex.Tarvex.Form1" "SteuernDDE" "[Verweise]" "Tastenkürzel"
                 "Strg+Alt+Umschalt+F2" "LAZ-Vergleich ausblenden")
  string(FIND "${text}" "${erwartet}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "Im Handbuch fehlt: ${erwartet}")
  endif()
endforeach()
foreach(verboten "handbuch.html" "beim Bau des Programms")
  string(FIND "${text}" "${verboten}" stelle)
  if(NOT stelle EQUAL -1)
    message(FATAL_ERROR "Im Handbuch steht: ${verboten}")
  endif()
endforeach()
# Pages are separated by form feeds.
string(REGEX MATCHALL "\f" seiten "${text}")
list(LENGTH seiten anzahl)
if(anzahl LESS 3)
  message(FATAL_ERROR "Das Handbuch hat nur ${anzahl} Seiten")
endif()
