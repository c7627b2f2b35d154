# The year tables of core/tarif/jahr_setzen.cpp hold exactly one row a year up to the last
# year the program offers, or the file does not compile. Over a copy of core/tarif, each plant
# fails with the assertions of the tables it spoils and of no other:
# - a further year begun as the old assertions allowed: kLetztesJahr one on in kalender.hpp
#   and a row for it in kJahreszeilen alone (the other three tables would read 0 for it);
# - each of the four tables one row short (its last year dropped);
# - a row for the year after the last in kSaetze alone.
# Only the compiler's front end runs (-fsyntax-only). Run with -DQUELLE=<source folder>
# -DCOMPILER=<C++ compiler> -DARBEIT=<scratch folder>.

cmake_minimum_required(VERSION 3.25)

set(tabellen kSaetze kBemessungsgrenzen kGeringgrenzen kJahreszeilen)
file(READ "${QUELLE}/core/tarif/jahr_setzen.cpp" original)
file(READ "${QUELLE}/core/tarif/kalender.hpp" kalender)
file(GLOB koepfe "${QUELLE}/core/tarif/*.hpp")

# The table `tabelle` of `inhalt`: sets `vorher` (the text up to its last row), `zeile` (that
# row, with the line break before it), `nachher` (the rest, from the table's end) and `jahr`
# (the last row's year).
function(letzte_zeile inhalt tabelle)
  string(FIND "${inhalt}" " ${tabelle}" anfang)
  if(anfang EQUAL -1)
    message(FATAL_ERROR "jahr_setzen.cpp defines no table ${tabelle}")
  endif()
  string(SUBSTRING "${inhalt}" ${anfang} -1 rest)
  string(FIND "${rest}" "\n}" ende)
  math(EXPR ende "${anfang} + ${ende}")
  string(SUBSTRING "${inhalt}" 0 ${ende} bis_ende)
  string(FIND "${bis_ende}" "\n  {" zeilenanfang REVERSE)
  math(EXPR laenge "${ende} - ${zeilenanfang}")
  string(SUBSTRING "${inhalt}" 0 ${zeilenanfang} v)
  string(SUBSTRING "${inhalt}" ${zeilenanfang} ${laenge} z)
  string(SUBSTRING "${inhalt}" ${ende} -1 n)
  string(REGEX MATCH "^\n  {([0-9]+)," treffer "${z}")
  set(vorher "${v}" PARENT_SCOPE)
  set(zeile "${z}" PARENT_SCOPE)
  set(nachher "${n}" PARENT_SCOPE)
  set(jahr "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# Drops the last row of `tabelle` from the variable `inhalt`.
function(zeile_weg inhalt_var tabelle)
  letzte_zeile("${${inhalt_var}}" ${tabelle})
  set(${inhalt_var} "${vorher}${nachher}" PARENT_SCOPE)
endfunction()

# Adds to `tabelle` in the variable `inhalt` a copy of its last row for the year after it.
function(zeile_dazu inhalt_var tabelle)
  letzte_zeile("${${inhalt_var}}" ${tabelle})
  math(EXPR naechstes "${jahr} + 1")
  string(REGEX REPLACE "^\n  {[0-9]+," "\n  {${naechstes}," neue_zeile "${zeile}")
  set(${inhalt_var} "${vorher}${zeile}${neue_zeile}${nachher}" PARENT_SCOPE)
endfunction()

# Compiles `inhalt` as jahr_setzen.cpp beside the headers of core/tarif, kalender.hpp written
# as `kalender_inhalt`; it must fail with the assertions of `erwartet`, and only those.
set(fehler)
function(pruefen fall inhalt kalender_inhalt erwartet)
  set(ordner "${ARBEIT}/${fall}/core/tarif")
  file(COPY ${koepfe} DESTINATION "${ordner}")
  file(WRITE "${ordner}/kalender.hpp" "${kalender_inhalt}")
  file(WRITE "${ordner}/jahr_setzen.cpp" "${inhalt}")
  execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only "-I${ARBEIT}/${fall}" "-I${QUELLE}"
                          "${ordner}/jahr_setzen.cpp" RESULT_VARIABLE ergebnis OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(ergebnis EQUAL 0)
    list(APPEND fehler "${fall}: builds")
  endif()
  foreach(tabelle ${tabellen})
    set(gemeldet FALSE)
    # gcc says "static assertion failed: <text>", clang "static_assert failed due to
    # requirement '...' "<text>"", each on one line.
    if("${o}${e}" MATCHES "static.assert[^\n]*${tabelle}: one row a year")
      set(gemeldet TRUE)
    endif()
    if(tabelle IN_LIST erwartet AND NOT gemeldet)
      list(APPEND fehler "${fall}: no assertion for ${tabelle}:\n${o}${e}")
    elseif(gemeldet AND NOT tabelle IN_LIST erwartet)
      list(APPEND fehler "${fall}: an assertion for ${tabelle}, which is whole")
    endif()
  endforeach()
  set(fehler "${fehler}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${ARBEIT}")

string(REGEX MATCH "kLetztesJahr = ([0-9]+);" treffer "${kalender}")
if(NOT treffer)
  message(FATAL_ERROR "kalender.hpp names no kLetztesJahr")
endif()
math(EXPR weiter "${CMAKE_MATCH_1} + 1")
string(REPLACE "${treffer}" "kLetztesJahr = ${weiter};" kalender_weiter "${kalender}")
set(inhalt "${original}")
zeile_dazu(inhalt kJahreszeilen)
pruefen(neues_jahr_halb "${inhalt}" "${kalender_weiter}" "kSaetze;kBemessungsgrenzen;kGeringgrenzen")

set(inhalt "${original}")
foreach(tabelle ${tabellen})
  zeile_weg(inhalt ${tabelle})
endforeach()
pruefen(je_eine_zeile_zu_wenig "${inhalt}" "${kalender}" "${tabellen}")

set(inhalt "${original}")
zeile_dazu(inhalt kSaetze)
pruefen(eine_zeile_zu_viel "${inhalt}" "${kalender}" "kSaetze")

file(REMOVE_RECURSE "${ARBEIT}")
if(fehler)
  string(REPLACE ";" "\n  " liste "${fehler}")
  message(FATAL_ERROR "the year tables:\n  ${liste}")
endif()
