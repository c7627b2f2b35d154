# The house-words check finds what it is for: over a small source tree of one planted file
# each, it fails with the planted year codes (beside a name ending in the year code's, and
# given to a function that takes a year code), the planted colour literal, the planted
# placeholder rows and the planted currency word named at their lines, and it passes a tree that writes the house words and
# the allowed places. Run with -DPRUEFUNG=<hauswoerter_pruefen.cmake> -DARBEIT=<empty folder>.

cmake_minimum_required(VERSION 3.20)

set(fehler)

# Writes `inhalt` as `datei` into a fresh tree `fall` and runs the check over it; `erwartet`
# is the message it must fail with, or empty when it must pass.
function(gegenprobe fall datei inhalt erwartet)
  set(baum "${ARBEIT}/${fall}")
  file(REMOVE_RECURSE "${baum}")
  file(WRITE "${baum}/${datei}" "${inhalt}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DQUELLE=${baum} -P "${PRUEFUNG}"
                  RESULT_VARIABLE ergebnis
                  OUTPUT_VARIABLE ausgabe
                  ERROR_VARIABLE meldung)
  # The message wraps long lines; the places are compared on one line.
  string(REGEX REPLACE "[ \n]+" " " meldung "${meldung}")
  if(erwartet STREQUAL "")
    if(NOT ergebnis EQUAL 0)
      list(APPEND fehler "${fall}: refused a tree written in house words: ${meldung}")
    endif()
  elseif(ergebnis EQUAL 0)
    list(APPEND fehler "${fall}: passed the planted ${datei}")
  elseif(NOT meldung MATCHES "${erwartet}")
    list(APPEND fehler "${fall}: expected \"${erwartet}\", got: ${meldung}")
  endif()
  set(fehler "${fehler}" PARENT_SCOPE)
endfunction()

# A year code beside a name that only ends in `JahrCode`.
gegenprobe(jahrcode_name core/gepflanzt.cpp [=[
void BAVSchritt(Rechenstand& rs, int16_t alterJahrCode) {
  if (rs.JahrCode != JC(2005) || alterJahrCode >= 105) return;
}
]=] "1 bare year code\\(s\\) .*core/gepflanzt.cpp:2: alterJahrCode >= 105")

# A year code given where a function's parameter is one, on a line of its own and after
# other arguments (one with a comma inside parentheses), and the function declared over two
# lines; a number given in another parameter's place and year codes written as JC(year) pass.
gegenprobe(jahrcode_argument core/gepflanzt.cpp [=[
const Saetze& SatzZeile(int16_t jahrCode) { return kSaetze[Jahrestabellen::JahrIndex(jahrCode)]; }
float Geringgrenze(const Rechenstand& rs, int16_t monat,
                   int16_t jahrCode);
void Setzen(Rechenstand& rs) {
  rs.BeitrSatzRV = SatzZeile(JC(1999)).rv.Wert(rs.RechenMonat);
  rs.BeitrSatzRV = SatzZeile(99).rv.Wert(rs.RechenMonat);
  rs.GeringGrenze = Geringgrenze(rs, 10, JC(2022)) + Geringgrenze(rs, std::min(rs.RechenMonat, 9), 122);
  rs.GeringGrenze = Geringgrenze(rs, 10, rs.JahrCode);
}
]=] "2 bare year code\\(s\\) .*core/gepflanzt.cpp:6: SatzZeile\\(99 .*core/gepflanzt.cpp:7: Geringgrenze\\(rs, std::min\\(rs.RechenMonat, 9\\), 122")

gegenprobe(farbe tables/gepflanzt.cpp [=[
void Gepflanzt::Form_Load() {
  Bezeichnung1.foreColour = pf::kBlue;
  Bezeichnung2.foreColour = 0x000000FF;
}
]=] "1 colour literal\\(s\\) outside the palette .*tables/gepflanzt.cpp:3: 0x000000FF")

gegenprobe(rgb dialogs/gepflanzt.cpp [=[
void Gepflanzt::Form_Load() { Shape1.backColour = RGB(255, 255, 192); }
]=] "1 colour literal\\(s\\) outside the palette .*dialogs/gepflanzt.cpp:1: RGB")

# A row written out over several lines, as clang-format lays a long one, and a row on one line.
gegenprobe(platzhalter tables/gepflanzt.cpp [=[
  const std::vector<pf::ControlRow> tabelle{
      {&Bezeichnung1, &Frame1, {120, 150, 1500, 420}, "Bruttolohn"},
      {&Bezeichnung2,
       &Frame1,
       {120, 600, 1500, 420},
       "Kirchensteuer?",
       {},
       -1,
       {},
       false},
      {&Text1, nullptr, {0, 0, 900, 285}, nullptr, {}, -1, std::nullopt, true, true, "Ein Hinweis"},
  };
]=] "2 control row\\(s\\) ending in positional placeholders .*tables/gepflanzt.cpp:8: }, -1, .*tables/gepflanzt.cpp:11: }, -1,")

gegenprobe(waehrung comparisons/gepflanzt.cpp [=[
std::string Frage(const Rechenstand& rs) {
  const std::string w = rs.JahrCode < JC(2002) ? core::Waehrungswort(rs) : "EUR";
  return "Betrag in " + w;
}
]=] "1 currency word\\(s\\) written out .*comparisons/gepflanzt.cpp:2: \"EUR\"")

# The house words, comments and sentences that name a currency, and an allowed place.
gegenprobe(erlaubt tables/gepflanzt.cpp [=[
// Red (0x000000FF) when the sum is the best; the caption ends in "DM" or "EUR".
void Gepflanzt::Form_Load() {
  Summe(0).foreColour = pf::kBestSum;
  Bezeichnung3.SetCaption("Bruttolohn in " + core::Waehrungswort(rs));
  meldungen.MsgBox("Bitte geben Sie den Betrag in DM ein!", msg::kExclamation, "DM-Betrag");
  tabelle.push_back(pf::Hidden({&Bezeichnung4, &Frame1, {120, 600, 1500, 420}, "Summe:", {}}));
  if (rs.JahrCode >= JC(2002)) return {{}, true};
}
]=] "")
gegenprobe(erlaubter_ort core/tarif/betragstext.cpp [=[
std::string Waehrungswort(const Rechenstand& rs) { return rs.JahrCode < JC(2002) ? "DM" : Eurowort(rs); }
]=] "")

if(fehler)
  string(REPLACE ";" "\n  " liste "${fehler}")
  message(FATAL_ERROR "The house-words check missed its plants:\n  ${liste}")
endif()
