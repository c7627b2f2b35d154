# The house words: what the code names once is written with its name everywhere else.
# - A rule that changed on a date reads as that date: production code compares a year code
#   only with JC(year) or through AbMonat(rs, year, month), and turns it into a calendar year
#   with Kalenderjahr(); the bare code (rs.JahrCode > 109, alterJahrCode >= 105, jahr <= 99,
#   rs.JahrCode + 1900) is refused, and so is a bare code given to a function whose parameter
#   is a year code (a parameter named `jahrCode` or `...JahrCode`: SatzZeile(99)).
#   core/tarif/kalender.hpp, which defines the words, is the one exception.
# - A colour is a name of platform/forms/palette.hpp: no colour value (0x00BBGGRR, 0xAARRGGBB,
#   RGB(...), QColor(r, g, b)) outside the palette and the places listed below.
# - A control row names what it sets beyond its place, caption, events and tab index
#   (Hidden, Disabled, WithFont, WithHint, WithPicture): no trailing placeholders such as
#   `{}, -1, {}, false` or `-1, std::nullopt, true, true, "hint"`.
# - The year's currency word is core::Waehrungswort (or core::Eurowort): no "DM", "EUR" or
#   "€" alone as a text outside it and the places listed below.
# Run with -DQUELLE=<source folder>. Every top folder with C++ files is read but two: the
# program's folders, the tools and the fuzz targets (they build states and windows as the
# program does); not tests/, whose expected values are written out on purpose, and not
# bench/, whose benchmarks are no part of the program and pick their states by number.

cmake_minimum_required(VERSION 3.20)

set(muster_vergleich "(^|[^A-Za-z0-9_])([A-Za-z0-9_]*[jJ]ahrCode|jahr)[ \t]*(<=|>=|==|!=|<|>)[ \t]*[0-9][0-9]?[0-9]?([^0-9.]|$)")
set(muster_umgekehrt "(^|[^A-Za-z0-9_.])[0-9][0-9]?[0-9]?[ \t]*(<=|>=|==|!=|<|>)[ \t]*[A-Za-z0-9_.>()-]*(JahrCode|jahrCode|jahr)([^A-Za-z0-9_]|$)")
set(muster_rechnung "(^|[^A-Za-z0-9_])(JahrCode|jahrCode|jahr)[ \t]*[-+][ \t]*[0-9][0-9]+|[0-9][0-9][0-9]+[ \t]*\\+[ \t]*[A-Za-z0-9_.>]*JahrCode")
# An index into a table by year: the year code, clamped, minus its first code.
set(muster_index "JahrCode[^,]*\\)[ \t]*-[ \t]*[0-9][0-9][0-9]?([^0-9.]|$)")
set(jahrcode_muster muster_vergleich muster_umgekehrt muster_rechnung muster_index)
# A function that takes a year code: its declaration names the parameter `jahrCode` or
# `...JahrCode`, read over the whole file (a declaration may span lines) for the function's
# name and the parameter's place (the commas before it).
set(muster_jahrcode_parameter "[A-Za-z_][A-Za-z0-9_]*\\([^(){},]*(,[^(){},]*)*[A-Za-z0-9_>][ \t\n&]+[A-Za-z0-9_]*[jJ]ahrCode[ \t\n]*[,)=]")
# One argument of a call, with at most one level of parentheses in it.
set(muster_argument "([^,()]|\\([^()]*\\))*")

# A colour value: six or eight hex digits, or red, green and blue given to RGB or QColor.
set(muster_farbe "(^|[^A-Za-z0-9_])0[xX][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]([0-9A-Fa-f][0-9A-Fa-f])?[uU]?([^0-9A-Za-z_]|$)|(^|[^A-Za-z0-9_])(RGB|qRgb|QColor)[ \t]*\\([ \t]*[0-9]")
# The colours' own places, each with its reason.
set(farborte
    # the palette itself
    platform/forms/palette.hpp
    # the control kinds' and the drawing surface's defaults, below the palette (it includes
    # control.hpp)
    platform/forms/control.hpp platform/forms/form.hpp platform/forms/panel.hpp platform/forms/shape.hpp
    platform/forms/line.hpp platform/forms/text_box.hpp platform/forms/combo_box.hpp platform/canvas/canvas.hpp
    platform/canvas/pie_chart.hpp
    # the tariff library links only platform/numeric: the care-insurance label's black of
    # 1992-1994 is the year's value, applied by the window
    core/tarif/jahr_setzen.cpp
    # the chart's series colours (ARGB, as the chart takes them) and the drawn banknote's
    # shades: a picture's own colours, used nowhere else
    mainwindow/diagramm.cpp
    # the main window's colour schemes: five tables of twelve values, as tarvex.ini holds the
    # user's own, and the shading towards black or white that keeps a text readable
    mainwindow/farben.cpp mainwindow/kontrast.cpp
    # no colour: Unicode's last code point
    platform/ini/text_encoding.cpp)
# The renderer turns colour values into Qt's: masks, the system-colour flag, its own shades.
set(farbordner platform/qt/)

# A control row's positional placeholders, read over a row's lines joined: the tab index -1
# after the events, an empty font before visible/enabled, visible and enabled before a hint.
set(muster_platzhalter "}[ ]*,[ ]*-1[ ]*[,}]|[0-9][ ]*,[ ]*({}|std::nullopt)[ ]*,[ ]*(true|false)[ ]*[,}]|(true|false)[ ]*,[ ]*(true|false)[ ]*,[ ]*(\"|nullptr)")

# The currency word alone as a text.
set(muster_waehrung "\"[ ]*(DM|EUR|€)[ ]*\"")
# The places that write it, as file|word, each with its reason.
set(waehrungsorte
    # the function itself, beside the amounts' three-character suffixes
    "core/tarif/betragstext.cpp|DM" "core/tarif/betragstext.cpp|EUR" "core/tarif/betragstext.cpp|€"
    # the unit beside the gross scroll bar at design, before a year is chosen
    "core/rechnung/lohn_basis.cpp|DM"
    # the program start shows amounts with the euro sign (EuroAlsText 0) until a year is chosen
    "mainwindow/lohn_start.cpp|€"
    # the euro button's symbol and the banknote's sign: pictures, not a year's currency
    "mainwindow/anordnung.cpp|€" "mainwindow/diagramm.cpp|€"
    # the settings dialog's design captions; loading writes the year's word (op_laden.cpp)
    "dialogs/op_steuerelemente.cpp|DM" "dialogs/op_steuerelemente.cpp|EUR"
    # the exchange rate reads "... DM" (to the euro) whatever the year
    "dialogs/op_laden.cpp|DM"
    # a profile's refusal names the currencies of the file it reads, before there is a state
    "storage/formate/profil.cpp|DM"
    # the mini-job band's sentence, in euros from 2013 on
    "dialogs/gering.cpp|€"
    # the start settings' chamber limits are euros
    "settingseditor/setupform_steuerelemente.cpp|EUR"
    # recognises the suffix of a DM amount text to cut it off
    "comparisons/variants/vergl_drucken.cpp|DM"
    # the page layer keeps every currency sign a report line may carry with its amount,
    # whatever the year and the choice of sign
    "printing/druckseite.cpp|DM" "printing/druckseite.cpp|EUR" "printing/druckseite.cpp|€"
    # the Kindergeld of the statistics in euros, as an amount text with its suffix for the
    # columns' reader
    "tables/statistics/statistiklauf.cpp|€"
    # the profile's keys naming the currency a gross was typed in, whatever the file's year
    "storage/formate/profil.cpp|DM" "storage/formate/profil.cpp|EUR")

file(GLOB ordner LIST_DIRECTORIES true RELATIVE "${QUELLE}" "${QUELLE}/*")
set(dateien)
foreach(o ${ordner})
  if(IS_DIRECTORY "${QUELLE}/${o}" AND NOT o MATCHES "^(\\.|build|bench$|doc$|tests$)")
    file(GLOB_RECURSE gefunden RELATIVE "${QUELLE}" "${QUELLE}/${o}/*.cpp" "${QUELLE}/${o}/*.hpp")
    list(APPEND dateien ${gefunden})
  endif()
endforeach()
list(SORT dateien)

# The functions that take a year code, as name|place; `jahrcode_funktionen` matches a call of
# any of them, so that only such lines are read for the place.
set(jahrcode_parameter)
set(jahrcode_namen)
foreach(datei ${dateien})
  if(datei STREQUAL "core/tarif/kalender.hpp")
    continue()
  endif()
  file(READ "${QUELLE}/${datei}" inhalt)
  string(REGEX REPLACE "//[^\n]*" "" inhalt "${inhalt}")
  string(REPLACE ";" "{" inhalt "${inhalt}")
  string(REGEX MATCHALL "${muster_jahrcode_parameter}" erklaerungen "${inhalt}")
  foreach(erklaerung ${erklaerungen})
    string(REGEX REPLACE "^([A-Za-z0-9_]+)\\(.*" "\\1" name "${erklaerung}")
    string(REGEX MATCHALL "," kommas "${erklaerung}")
    list(LENGTH kommas stelle)
    if(erklaerung MATCHES ",$")
      math(EXPR stelle "${stelle} - 1")
    endif()
    list(APPEND jahrcode_parameter "${name}|${stelle}")
    list(APPEND jahrcode_namen "${name}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES jahrcode_parameter)
list(REMOVE_DUPLICATES jahrcode_namen)
string(REPLACE ";" "|" jahrcode_funktionen "${jahrcode_namen}")
set(jahrcode_funktionen "(^|[^A-Za-z0-9_])(${jahrcode_funktionen})\\(")

set(jahrcodes)
set(farben)
set(platzhalter)
set(waehrungen)
foreach(datei ${dateien})
  file(READ "${QUELLE}/${datei}" inhalt)
  # A CMake list splits at ";" only outside square brackets and after no backslash.
  string(REPLACE "\\" "/" inhalt "${inhalt}")
  string(REPLACE "[" "(" inhalt "${inhalt}")
  string(REPLACE "]" ")" inhalt "${inhalt}")
  string(REPLACE ";" "," inhalt "${inhalt}")
  string(REPLACE "\n" ";" zeilen "${inhalt}")
  set(farben_erlaubt FALSE)
  if(datei IN_LIST farborte OR datei MATCHES "^${farbordner}")
    set(farben_erlaubt TRUE)
  endif()
  set(nummer 0)
  set(vorher "")
  foreach(zeile IN LISTS zeilen)
    math(EXPR nummer "${nummer} + 1")
    # Comments and texts may name any number; a text may hold "//".
    string(REGEX REPLACE "\"[^\"]*\"" "\"\"" code "${zeile}")
    string(REGEX REPLACE "//.*$" "" code "${code}")
    string(REGEX REPLACE "^(([^\"/]|\"[^\"]*\"|/[^/\"])*)//.*$" "\\1" mit_texten "${zeile}")

    if(NOT datei STREQUAL "core/tarif/kalender.hpp")
      foreach(muster ${jahrcode_muster})
        if(code MATCHES "${${muster}}")
          string(REGEX MATCH "${${muster}}" stelle "${code}")
          string(REGEX REPLACE "^[^A-Za-z0-9]|[^A-Za-z0-9]$" "" stelle "${stelle}")
          list(APPEND jahrcodes "${datei}:${nummer}: ${stelle}")
          break()
        endif()
      endforeach()
      if(jahrcode_namen AND code MATCHES "${jahrcode_funktionen}")
        foreach(eintrag ${jahrcode_parameter})
          string(REPLACE "|" ";" eintrag "${eintrag}")
          list(GET eintrag 0 name)
          list(GET eintrag 1 stelle)
          string(REPEAT "${muster_argument}," ${stelle} davor)
          set(muster_aufruf "(^|[^A-Za-z0-9_])${name}\\([ \t]*${davor}[ \t]*[0-9][0-9]?[0-9]?[ \t]*[,)]")
          if(code MATCHES "${muster_aufruf}")
            string(REGEX MATCH "${muster_aufruf}" stelle "${code}")
            string(REGEX REPLACE "^[^A-Za-z0-9]|[^A-Za-z0-9]$" "" stelle "${stelle}")
            list(APPEND jahrcodes "${datei}:${nummer}: ${stelle}")
          endif()
        endforeach()
      endif()
    endif()

    if(NOT farben_erlaubt AND code MATCHES "${muster_farbe}")
      string(REGEX MATCH "${muster_farbe}" stelle "${code}")
      string(REGEX REPLACE "^[^A-Za-z0-9]|[^A-Za-z0-9]$" "" stelle "${stelle}")
      list(APPEND farben "${datei}:${nummer}: ${stelle}")
    endif()

    # A row's placeholders may stand on the lines after its events: the last lines are read
    # with this one, and a find is reported at the line that completes it.
    string(REGEX REPLACE "[ \t]+" " " knapp "${code}")
    string(STRIP "${knapp}" knapp)
    set(fenster "${vorher} ${knapp}")
    if(fenster MATCHES "${muster_platzhalter}" AND NOT vorher MATCHES "${muster_platzhalter}")
      string(REGEX MATCH "${muster_platzhalter}" stelle "${fenster}")
      list(APPEND platzhalter "${datei}:${nummer}: ${stelle}")
      set(fenster "")
    endif()
    string(LENGTH "${fenster}" laenge)
    if(laenge GREATER 120)
      math(EXPR anfang "${laenge} - 120")
      string(SUBSTRING "${fenster}" ${anfang} 120 fenster)
    endif()
    set(vorher "${fenster}")

    set(rest "${mit_texten}")
    while(rest MATCHES "${muster_waehrung}")
      string(REGEX MATCH "${muster_waehrung}" stelle "${rest}")
      string(REGEX REPLACE "^\"[ ]*|[ ]*\"$" "" wort "${stelle}")
      if(NOT "${datei}|${wort}" IN_LIST waehrungsorte)
        list(APPEND waehrungen "${datei}:${nummer}: ${stelle}")
      endif()
      string(FIND "${rest}" "${stelle}" stelle_bei)
      string(LENGTH "${stelle}" stelle_laenge)
      math(EXPR weiter "${stelle_bei} + ${stelle_laenge}")
      string(SUBSTRING "${rest}" ${weiter} -1 rest)
    endwhile()
  endforeach()
endforeach()

set(bericht "")
function(melden liste ueberschrift)
  if(${liste})
    list(LENGTH ${liste} anzahl)
    string(REPLACE ";" "\n  " zeilen "${${liste}}")
    set(bericht "${bericht}${anzahl} ${ueberschrift}:\n  ${zeilen}\n" PARENT_SCOPE)
  endif()
endfunction()
melden(jahrcodes "bare year code(s) (write JC(year), AbMonat(rs, year, month) or Kalenderjahr(code))")
melden(farben "colour literal(s) outside the palette (name the colour in platform/forms/palette.hpp)")
melden(platzhalter
       "control row(s) ending in positional placeholders (write Hidden, Disabled, WithFont, WithHint or WithPicture)")
melden(waehrungen "currency word(s) written out (write core::Waehrungswort(rs) or core::Eurowort(rs))")
if(bericht)
  message(FATAL_ERROR "${bericht}")
endif()
