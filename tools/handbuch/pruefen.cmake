# Checks the companion files beside the built program: the manual is a PDF of several A4
# pages whose text carries the chapters, the bus names and the way to the hidden comparisons,
# and no word on how it is made; its text spans the page between 2 cm margins, and the key
# table keeps each menu name whole on its row; the readme is there.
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

# The key table's rows, each on one line with its menu name whole ("Einstellung" / "en" was
# broken inside the word when the text took 60 % of the page).
foreach(zeile "Strg\\+F1 +Einstellungen +Starteinstellungen" "Strg\\+D +Berechnungen +Direkteingabe Brutto"
              "Umschalt\\+F1 +Fernsteuerung +Einfügen: Brutto"
              "Strg\\+Umschalt\\+F12 +Berechnungen +Vergleich LAZ-Konto \\(gesamt\\)")
  if(NOT text MATCHES "${zeile}")
    message(FATAL_ERROR "Im Handbuch steht keine ganze Zeile: ${zeile}")
  endif()
endforeach()
# The text reaches near the right margin: some word ends beyond 85 % of the page's width
# (A4 less 2 cm ends at 90 %; the text once ended at 81 %).
execute_process(COMMAND ${PDFTOTEXT} -bbox ${PDF} - OUTPUT_VARIABLE kaesten RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "pdftotext -bbox: ${ergebnis}")
endif()
string(REGEX MATCH "<page width=\"([0-9]+)" seite "${kaesten}")
set(seitenbreite ${CMAKE_MATCH_1})
string(REGEX MATCHALL "xMax=\"[0-9.]+\"" enden "${kaesten}")
set(rechts 0)
foreach(ende ${enden})
  string(REGEX REPLACE "xMax=\"([0-9.]+)\"" "\\1" x "${ende}")
  if(x GREATER rechts)
    set(rechts ${x})
  endif()
endforeach()
math(EXPR grenze "${seitenbreite} * 85 / 100")
if(NOT rechts GREATER grenze)
  message(FATAL_ERROR "Der Text des Handbuchs endet bei ${rechts} von ${seitenbreite} Punkten Seitenbreite")
endif()
