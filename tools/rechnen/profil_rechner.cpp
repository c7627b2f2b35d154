/*
 * Reads profiles of Name=Wert lines, computes them one by one and writes the results as text lines
 * or CSV. Verarbeiten collects lines up to a blank line or the end of input, then builds a fresh
 * Rechenplatz, sets the base profile, applies the lines in their written order, recalculates once
 * and prints. A line goes to the year or month choice, else to a control of the main window, else
 * to a member of the computation state. A refused line is reported with source and line number and
 * drops its whole profile, while the following ones still run. Programm reads the arguments and
 * turns the outcome into the exit code.
 */
#include "tools/rechnen/profil_rechner.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "core/rechnung/einmalentscheidung.hpp"
#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/rechenstand_felder.hpp"
#include "platform/forms/event.hpp"
#include "platform/forms/palette.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::rechnen {

using core::Rechenstand;
using platform::Currency;
using platform::Variant;

namespace {

const platform::Separators kPunkt{".", ""};  // member values and numeric results

// One line of a profile. nummer counts the input's lines from 1, comments and blank lines
// included, so that messages point at the right place; wert is everything behind the first '=',
// spaces included.
struct Zeile {
  int nummer;
  std::string name, wert;
};

// The default place: a computation copy of a window just built. Its warning colour is the
// main window's before any colour scheme is applied.
class Kopienplatz : public Rechenplatz {
 public:
  // These references are reached through kopie_, so they must not be used once the place is gone.
  core::Rechenstand& Stand() override { return kopie_.rs; }
  core::LohnBasis& Fenster() override { return kopie_.lohn; }
  core::Rechenkontext& Kontext() override { return kopie_.kontext(); }
  std::vector<std::string> Meldungen() const override { return kopie_.meldungen.Texts(); }

 private:
  core::Rechenkopie kopie_{platform::kRed};
};

// The documented base profile on a fresh place: core::Grundprofil for January 2023 with the
// general health rate 14.6 % (before 2009 the rate comes from the rate scroll bar
// HBildlauf1, which a profile of those years sets), warnings off, the class, child and table
// options set; the base period goes through the year and month choice like any other.
void Grundprofil(Rechenplatz& platz) {
  core::Rechenstand& rs = platz.Stand();
  core::LohnBasis& lohn = platz.Fenster();
  core::Grundprofil(rs, lohn, core::JC(2023), 1, 14.6f);
  rs.WarnungenAus = 1;  // a batch run answers no warning
  lohn.Steuerklasse(1).SetValue(true);
  lohn.Kinder(0).SetValue(true);
  lohn.VorPausch(0).SetValue(true);
  // The option index is the year code less kErsterJahrCode, so this chooses kLetzterJahrCode;
  // Anwenden uses the same offset for JahrCode.
  lohn.Option3D1(core::kLetzterJahrCode - core::kErsterJahrCode).SetValue(true);
  lohn.Monatsgeber.SetValue(1);
}

// Reads with the point as decimal sign, whatever separators the state holds; the result is empty
// for a text that is no number.
std::optional<platform::DecimalDigits> Zahl(const std::string& text) {
  return platform::ParseLocaleNumber(text, kPunkt);
}

// Limits for whole-number members that have no range of their own; kInt16 also bounds the scroll
// bar values.
constexpr core::Wertebereich kInt16{-32768, 32767};
constexpr core::Wertebereich kInt32{INT32_MIN, INT32_MAX};

// A whole number within `bereich`, judged on its decimal digits before anything converts
// it, so a text far beyond every range (or beyond the double range) is refused like any
// other.
enum class Ganzzahlfehler { kein, keineZahl, nichtGanz, ausserhalb };

// wert counts only when fehler is kein; on a failure it is 0.
struct Ganzzahl {
  int32_t wert = 0;
  Ganzzahlfehler fehler = Ganzzahlfehler::kein;
};

// Example: "1200" is 0.12 x 10^4, two digits against pointPos 4, so it is whole; "12.5" is 0.125 x
// 10^2, three digits against 2, so it is not. The check for whole numbers comes first, so a huge
// number with a fraction is reported as not whole rather than out of range.
Ganzzahl GanzzahlLesen(const std::string& text, const platform::Separators& trenner, core::Wertebereich bereich) {
  const auto zahl = platform::ParseLocaleNumber(text, trenner);
  if (!zahl) return {0, Ganzzahlfehler::keineZahl};
  // value = 0.d1d2... x 10^pointPos without trailing zeros: whole when no digit lies behind
  // the point; more than ten whole digits lie beyond every 32-bit range.
  if (static_cast<int>(zahl->digits.size()) > zahl->pointPos) return {0, Ganzzahlfehler::nichtGanz};
  if (zahl->pointPos > 10) return {0, Ganzzahlfehler::ausserhalb};
  const double d = platform::ToDouble(*zahl);  // exact: at most ten digits
  // Ten digits can still exceed int32_t, as 9999999999 does, so the range is checked before the
  // cast.
  if (!bereich.Enthaelt(d)) return {0, Ganzzahlfehler::ausserhalb};
  return {static_cast<int32_t>(d), Ganzzahlfehler::kein};
}

// The default branch words ausserhalb; kein would land there too, so callers ask only after a
// failure.
std::string Grund(Ganzzahlfehler fehler) {
  switch (fehler) {
    case Ganzzahlfehler::keineZahl:
      return "keine Zahl";
    case Ganzzahlfehler::nichtGanz:
      return "keine ganze Zahl";
    default:
      return "außerhalb des Wertebereichs";
  }
}

std::string Bereichsmeldung(std::string_view name, core::Wertebereich bereich) {
  return std::string(name) + " muss zwischen " + std::to_string(bereich.von) + " und " + std::to_string(bereich.bis) +
         " liegen";
}

// Sets a member of the state from its "." text; returns the message for a refused value or
// nothing. A selector member takes only values of its range.
std::optional<std::string> MitgliedSetzen(Rechenstand& rs, const core::Feld& feld, size_t index,
                                          const std::string& zeilenname, const std::string& wert) {
  // ort is the address of the member, or of element `index` of an array member. Only feld.typ
  // tells its real type, so the cast in each branch below has to match that type.
  void* ort = feld.adresse(rs, index);
  const auto unlesbar = [&](const std::string& grund) {
    return "Wert „" + wert + "“ für " + zeilenname + " nicht lesbar (" + grund + ")";
  };
  // Text is stored as it stands, with its spaces, and is never refused.
  if (feld.typ == core::Feldtyp::Text) {
    *static_cast<std::string*>(ort) = wert;
    return std::nullopt;
  }
  if (feld.typ == core::Feldtyp::Int16 || feld.typ == core::Feldtyp::Int32) {
    const bool kurz = feld.typ == core::Feldtyp::Int16;
    // The member's own range comes first, else the limits of its type, so the narrowing cast below
    // keeps the value.
    const Ganzzahl g = GanzzahlLesen(wert, kPunkt, feld.bereich.value_or(kurz ? kInt16 : kInt32));
    // Only a member with its own range gets the message that names the limits; a value beyond the
    // plain type limits gets the general wording.
    if (g.fehler == Ganzzahlfehler::ausserhalb && feld.bereich) return Bereichsmeldung(feld.name, *feld.bereich);
    if (g.fehler != Ganzzahlfehler::kein) return unlesbar(Grund(g.fehler));
    if (kurz) {
      *static_cast<int16_t*>(ort) = static_cast<int16_t>(g.wert);
    } else {
      *static_cast<int32_t*>(ort) = g.wert;
    }
    return std::nullopt;
  }
  const auto zahl = Zahl(wert);
  // A Variant member may hold text, so what is no number is kept as a string instead of being
  // refused.
  if (feld.typ == core::Feldtyp::Variant && !zahl) {
    *static_cast<Variant*>(ort) = Variant(wert);
    return std::nullopt;
  }
  if (!zahl) return unlesbar("keine Zahl");
  // The conversion runs before the assignment, so when it throws, the member keeps its old value
  // and the line is refused.
  try {
    switch (feld.typ) {
      case core::Feldtyp::Variant:
        *static_cast<Variant*>(ort) = Variant(platform::ToDouble(*zahl));
        break;
      case core::Feldtyp::Single:
        *static_cast<float*>(ort) = platform::ToSingle(*zahl);
        break;
      case core::Feldtyp::Double:
        *static_cast<double*>(ort) = platform::ToDouble(*zahl);
        break;
      case core::Feldtyp::Currency:
        *static_cast<Currency*>(ort) = platform::ToCurrency(*zahl);
        break;
      default:
        break;
    }
  } catch (const std::exception&) {
    return unlesbar("außerhalb des Wertebereichs");
  }
  return std::nullopt;
}

// "Name(3)" -> ("Name", 3); a plain name has index -1, an unreadable index -2.
std::pair<std::string, int> NameUndIndex(const std::string& text) {
  // Example: in "Kinder(3)" the bracket is at 6 and the length is 9, so one character from
  // position 7 is read, "3". A text without the closing bracket counts as a plain name and is
  // looked up unchanged. Indices beyond 1000 count as unreadable.
  const size_t auf = text.find('(');
  if (auf == std::string::npos || text.back() != ')') return {text, -1};
  const Ganzzahl g = GanzzahlLesen(text.substr(auf + 1, text.size() - auf - 2), kPunkt, {0, 1000});
  if (g.fehler != Ganzzahlfehler::kein) return {text, -2};
  return {text.substr(0, auf), g.wert};
}

// Sets an input control of the main window through its value setter, so its events run.
// Returns nullopt when the name is no such control, else an error text or "".
std::optional<std::string> SteuerelementSetzen(Rechenplatz& platz, const std::string& name, int index,
                                               const std::string& wert) {
  core::LohnBasis& lohn = platz.Fenster();
  // Control values are read with the state's separators, whereas member values and indices use
  // kPunkt.
  const platform::Separators& de = platz.Stand().separators;
  auto regler = [&](platform::ScrollBar& bar) -> std::string {
    const Ganzzahl g = GanzzahlLesen(wert, de, kInt16);
    if (g.fehler != Ganzzahlfehler::kein) return Grund(g.fehler);
    bar.SetValue(static_cast<int16_t>(g.wert));
    return "";
  };
  // The index is checked first, so a wrong one is refused even with the value 0. The value 0
  // itself changes nothing and runs no event, so the earlier choice of the group stands.
  auto option = [&](auto& feld, int erstes, int letztes) -> std::string {
    if (index < erstes || index > letztes)
      return "Index außerhalb " + std::to_string(erstes) + " bis " + std::to_string(letztes);
    if (wert == "0") return "";
    feld(index).SetValue(true);
    return "";
  };
  // Whatever is wrong with the text, the message names the three accepted values instead of the
  // reason from Grund.
  auto haken = [&](platform::CheckBox& box) -> std::string {
    const Ganzzahl g = GanzzahlLesen(wert, de, {0, 2});
    if (g.fehler != Ganzzahlfehler::kein) return "0, 1 oder 2 erwartet";
    box.SetValue(static_cast<int16_t>(g.wert));
    return "";
  };
  // Plain names match only the single controls and indexed names only the groups below. "Kinder"
  // without an index or "ZTAB(0)" therefore returns nullopt, and Anwenden goes on to the member
  // lookup.
  if (index < 0) {
    if (name == "GeldEingabe") return regler(lohn.GeldEingabe);
    if (name == "PfgEingabe") return regler(lohn.PfgEingabe);
    if (name == "HBildlauf1") return regler(lohn.HBildlauf1);
    if (name == "Monatsgeber") return regler(lohn.Monatsgeber);
    if (name == "KVPLUSCmb") {
      lohn.KVPLUSCmb.SetText(wert);
      return "";
    }
    if (name == "PflegeKinderCmb") {
      lohn.PflegeKinderCmb.SetText(wert);
      // SetText has to come first: the index is read back from the box after it and then passed
      // through its own setter as well.
      lohn.PflegeKinderCmb.SetListIndex(lohn.PflegeKinderCmb.listIndex());
      return "";
    }
    if (name == "Faktorverf") {
      lohn.Faktorverf.SetText(wert);
      return "";
    }
    if (name == "MehrKind") {
      lohn.MehrKind.SetText(wert);
      return "";
    }
    if (name == "Kommentar") {
      lohn.Kommentar.SetText(wert);
      return "";
    }
    if (name == "ID") {
      lohn.ID.SetText(wert);
      return "";
    }
    if (name == "PVP") return haken(lohn.PVP);
    if (name == "Kindgeldwahl") return haken(lohn.Kindgeldwahl);
    if (name == "ZTAB") return haken(lohn.ZTAB);
    if (name == "OhnSol") return haken(lohn.OhnSol);
    return std::nullopt;
  }
  if (name == "Steuerklasse") return option(lohn.Steuerklasse, 1, 6);
  if (name == "Kinder") return option(lohn.Kinder, 0, 9);
  if (name == "VorPausch") return option(lohn.VorPausch, 0, 1);
  // Takes the year as an offset from kErsterJahrCode, while a JahrCode line takes the code itself.
  if (name == "Option3D1") return option(lohn.Option3D1, 0, 31);
  return std::nullopt;
}

// Applies one line; returns an error text, or nothing when it was applied.
std::optional<std::string> Anwenden(Rechenplatz& platz, const Zeile& z) {
  // Both names are members of the state too, but a direct write would bypass the events of the
  // controls. The code relies on the field table listing both names, each with a range.
  if (z.name == "JahrCode" || z.name == "RechenMonat") {
    // Through the year and month choice, within the member's range.
    const core::Feld& feld = *core::FeldSuchen(z.name);
    const Ganzzahl g = GanzzahlLesen(z.wert, kPunkt, *feld.bereich);
    if (g.fehler == Ganzzahlfehler::ausserhalb) return Bereichsmeldung(feld.name, *feld.bereich);
    if (g.fehler != Ganzzahlfehler::kein) return "Wert „" + z.wert + "“ für " + z.name + " ist keine ganze Zahl";
    if (z.name == "JahrCode") {
      // The code kErsterJahrCode gives option 0, the next one option 1.
      platz.Fenster().Option3D1(g.wert - core::kErsterJahrCode).SetValue(true);
    } else {
      platz.Fenster().Monatsgeber.SetValue(static_cast<int16_t>(g.wert));
    }
    return std::nullopt;
  }
  const auto [name, index] = NameUndIndex(z.name);
  if (index == -2) return "Index von „" + z.name + "“ nicht lesbar";
  // An empty string means that the control took the value, a text is the reason for a refusal, and
  // nullopt means no such control. A name that is both a control and a member therefore sets the
  // control.
  if (const auto fehler = SteuerelementSetzen(platz, name, index, z.wert)) {
    if (fehler->empty()) return std::nullopt;
    return "Wert „" + z.wert + "“ für " + z.name + ": " + *fehler;
  }
  const core::Feld* feld = core::FeldSuchen(name);
  if (!feld) return "unbekannter Name „" + name + "“";
  size_t i = 0;
  // An array member needs an index: with anzahl 8, 0 to 7 are accepted, and the -1 of a plain name
  // is refused.
  if (feld->anzahl > 1) {
    if (index < 0 || static_cast<size_t>(index) >= feld->anzahl) {
      return name + " braucht einen Index 0 bis " + std::to_string(feld->anzahl - 1);
    }
    i = static_cast<size_t>(index);
  } else if (index >= 0) {
    return name + " hat keinen Index";
  }
  return MitgliedSetzen(platz.Stand(), *feld, i, z.name, z.wert);
}

// Gives numeric results a decimal point regardless of the separators in the state, so that they
// can be read by other programs.
std::string Punktzahl(const Variant& v) { return platform::PlainNumberText(v, kPunkt); }

}  // namespace

// Only reads the window and the state, so it has to run after the recalculation. The order of the
// calls below is the order of the output lines and of the CSV columns. Captions are taken over as
// the window shows them, while the numeric values further down go through Punktzahl.
Profilergebnis Ergebnis(const core::LohnBasis& l, const core::Rechenstand& rs) {
  Profilergebnis e;
  auto text = [&](const std::string& name, const std::string& wert) { e.werte.emplace_back(name, wert); };
  for (const platform::Panel* p : {&l.BruttoEinkommen,
                                   &l.VorteilsGeld,
                                   &l.Steuern,
                                   &l.SoliBei,
                                   &l.KirchSteuer,
                                   &l.PauschAnz,
                                   &l.KrankBei,
                                   &l.RentBei,
                                   &l.ArbeitslosBei,
                                   &l.PflegeBei,
                                   &l.VermLeistu,
                                   &l.SonstigZuegli,
                                   &l.NettoE,
                                   &l.NettoP,
                                   &l.VL,
                                   &l.Prozent,
                                   &l.AlterWert,
                                   &l.SonstFreiBetrag,
                                   &l.Kinderfreibetraege,
                                   &l.Vorsorgepauschale,
                                   &l.Sonderausgaben,
                                   &l.Werbungskosten,
                                   &l.Haushaltsfreibetrag,
                                   &l.Grundfreibetrag,
                                   &l.SummeFreibetraege}) {
    text(p->name(), p->caption());
  }
  for (int i = 0; i <= 7; ++i) {
    if (l.Einmal(i).visible) text(l.Einmal(i).name(), l.Einmal(i).caption());
  }
  // Keeps its entry when hidden, with an empty value, unlike the Einmal fields above, which are
  // then left out.
  text("Gleittext", l.Gleittext.visible ? l.Gleittext.caption() : "");
  text("SteuernDDE", l.SteuernDDE.text());
  text("DDESoli", l.DDESoli.text());
  text("DDEKi", l.DDEKi.text());
  text("LStMonat", Punktzahl(l.LStMonat));
  text("SoliMonat", Punktzahl(l.SoliMonat));
  text("KiStMonat", Punktzahl(l.KiStMonat));
  text("ANBeitragKV", Punktzahl(l.ANBeitragKV));
  text("ANBeitragRV", Punktzahl(l.ANBeitragRV));
  text("ANBeitragAV", Punktzahl(l.ANBeitragAV));
  text("ANBeitragPV", Punktzahl(l.ANBeitragPV));
  text("NettoAuszahlung", Punktzahl(l.NettoAuszahlung));
  // The four employer shares and PersKosten are kept in the state, not in the window.
  text("AGAnteilKV", Punktzahl(rs.AGAnteilKV));
  text("AGAnteilRV", Punktzahl(rs.AGAnteilRV));
  text("AGAnteilAV", Punktzahl(rs.AGAnteilAV));
  text("AGAnteilPV", Punktzahl(rs.AGAnteilPV));
  text("AGSVSumme", Punktzahl(l.AGSVSumme));
  text("PersKosten", Punktzahl(rs.PersKosten));
  text("JahresArbeitslohn", Punktzahl(l.JahresArbeitslohn));
  text("ZvEJahr", Punktzahl(l.ZvEJahr));
  return e;
}

namespace {

// Quotes a field only when it holds the separator, a quote or a line break, and doubles the quotes
// inside: a;"b" becomes "a;""b""". A decimal comma needs no quotes, because the separator is the
// semicolon.
std::string CsvFeld(const std::string& text) {
  if (text.find_first_of(";\"\n") == std::string::npos) return text;
  std::string aus = "\"";
  for (char c : text) {
    if (c == '"') aus += '"';
    aus += c;
  }
  return aus + "\"";
}

// Works on its own copy, so the caller's text stays unchanged.
std::string Ohne(std::string text, char weg) {
  std::erase(text, weg);
  return text;
}

}  // namespace

// Verarbeiten asks for a new place for each profile it computes, so that no setting of one profile
// carries over into the next.
std::unique_ptr<Rechenplatz> Profilrechner::PlatzAnlegen() { return std::make_unique<Kopienplatz>(); }

// The text form writes messages first, then the values, and closes the block with a blank line,
// just as a blank line ends a profile in the input. The CSV form writes one row of values and no
// messages.
void Profilrechner::Ausgeben(const Profilergebnis& ergebnis, std::ostream& aus, bool csv) {
  if (!csv) {
    // Line breaks inside a message are removed, so that it stays on one line and cannot look like
    // the end of the block.
    for (const auto& meldung : ergebnis.meldungen) aus << "Meldung=" << Ohne(Ohne(meldung, '\r'), '\n') << '\n';
    for (const auto& [name, wert] : ergebnis.werte) aus << name << '=' << wert << '\n';
    aus << '\n';
    return;
  }
  // The flag belongs to the object, not to the call, so several files read through one
  // Profilrechner share a single head row.
  if (!kopfGeschrieben_) {
    for (size_t i = 0; i < ergebnis.werte.size(); ++i) aus << (i ? ";" : "") << CsvFeld(ergebnis.werte[i].first);
    aus << '\n';
    kopfGeschrieben_ = true;
  }
  for (size_t i = 0; i < ergebnis.werte.size(); ++i) aus << (i ? ";" : "") << CsvFeld(ergebnis.werte[i].second);
  aus << '\n';
}

// Returns the number of profiles left out because of an error; quelle serves only as the name in
// messages. profil and fehlerhaft describe the profile being read and are reset by abschliessen.
int Profilrechner::Verarbeiten(std::istream& ein, const std::string& quelle, std::ostream& aus, std::ostream& fehler,
                               bool csv) {
  int uebersprungen = 0;
  int nummer = 0;
  std::vector<Zeile> profil;
  bool fehlerhaft = false;
  // Ends the current profile: computes it if it has lines and no error, counts it if it failed,
  // then clears the state for the next. With nothing collected it does nothing, so several blank
  // lines in a row are harmless.
  auto abschliessen = [&] {
    if (!profil.empty() && !fehlerhaft) {
      try {
        const std::unique_ptr<Rechenplatz> platz = PlatzAnlegen();
        // A failure inside an event handler ends the profile's computation, reported as a
        // failed profile, not as a message of the window.
        const platform::EventFailureReporter abbrechen{
            [](const std::string& meldung) { throw std::runtime_error(meldung); }};
        // Runs after the reporter is in place, since its setters already fire events, and before
        // the lines, so that they replace the base values.
        Grundprofil(*platz);
        // The written order matters: the events of a later line act on what the earlier ones have
        // set.
        for (const Zeile& z : profil) {
          // Applying a line runs the controls' events; what fails there belongs to that line.
          std::optional<std::string> f;
          // Caught here, a failure is reported at its own line; the outer handler knows only the
          // first line of the profile.
          try {
            f = Anwenden(*platz, z);
          } catch (const std::exception& e) {
            f = "Wert „" + z.wert + "“ für " + z.name + " nicht anwendbar (" + e.what() + ")";
          }
          if (f) {
            fehler << quelle << ":" << z.nummer << ": " << *f << '\n';
            fehlerhaft = true;
            // The first refused line ends the profile, so the lines after it are not tried.
            break;
          }
        }
        if (!fehlerhaft) {
          // The lines' one-off values are the profile's own, the previous year's under its
          // flag, as those of a file read.
          core::EinmalwerteEinesProfils(platz->Stand());
          // The one-off values must be settled before this computation uses them; Berechnet then
          // gets the computed place before the results are read from it.
          core::Neuberechnung(platz->Kontext());
          Berechnet(*platz);
          Profilergebnis ergebnis = Ergebnis(platz->Fenster(), platz->Stand());
          // Read after the computation, so that the messages it raised are included.
          ergebnis.meldungen = platz->Meldungen();
          Ausgeben(ergebnis, aus, csv);
        }
      } catch (const std::exception& e) {
        // A failure not tied to one line, such as one in the recalculation, is reported at the
        // profile's first line.
        fehler << quelle << ":" << profil.front().nummer << ": Berechnung nicht möglich (" << e.what() << ")\n";
        fehlerhaft = true;
      }
    }
    // Counts the profile once, however many of its lines were faulty.
    if (fehlerhaft) ++uebersprungen;
    profil.clear();
    fehlerhaft = false;
  };
  std::string zeile;
  while (std::getline(ein, zeile)) {
    ++nummer;
    // Files are opened in binary mode, so the carriage return of a Windows line end is still there
    // and would otherwise become part of the value.
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    const size_t start = zeile.find_first_not_of(" \t");
    // A line of only spaces and tabs ends the profile like an empty one.
    if (start == std::string::npos) {
      abschliessen();
      continue;
    }
    // A comment line does not end the profile, so comments may stand between its lines.
    if (zeile[start] == '#') continue;
    // The first '=' divides the line, so the value may contain more of them.
    const size_t gleich = zeile.find('=');
    if (gleich == std::string::npos) {
      fehler << quelle << ":" << nummer << ": „Name=Wert“ erwartet\n";
      // Reading goes on after a malformed line, so further ones in the same profile are reported
      // too, but abschliessen will not compute it.
      fehlerhaft = true;
      continue;
    }
    // Spaces and tabs around the name are dropped, those of the value stay: "  Kinder(2) = 1"
    // gives the name "Kinder(2)" and the value " 1".
    std::string name = zeile.substr(start, gleich - start);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    if (name.empty()) {
      fehler << quelle << ":" << nummer << ": Name fehlt\n";
      fehlerhaft = true;
      continue;
    }
    profil.push_back({nummer, name, zeile.substr(gleich + 1)});
  }
  // The last profile needs no blank line behind it.
  abschliessen();
  return uebersprungen;
}

// Returns 0 when nothing was left out, 1 when at least one profile was, and 2 when an input could
// not be read, which outweighs 1. The help option returns at once, before anything is computed; an
// argument that is no known option is taken as a file name.
int Programm(const std::vector<std::string>& argumente, std::istream& ein, std::ostream& aus, std::ostream& fehler) {
  bool csv = false;
  std::vector<std::string> dateien;
  for (const std::string& arg : argumente) {
    if (arg == "--csv") {
      csv = true;
    } else if (arg == "--help" || arg == "-h") {
      aus << "Aufruf: tarvex-rechnen [--csv] [Datei ...]\n"
             "Berechnet Profile aus Name=Wert-Zeilen (eine Leerzeile beendet ein Profil).\n";
      return 0;
    } else {
      dateien.push_back(arg);
    }
  }
  // One object for the whole run, so the CSV head row appears once even with several files.
  Profilrechner rechner;
  int uebersprungen = 0;
  // A stream that fails before its end (a folder, a read error) is no profile file.
  const auto lesen = [&](std::istream& quelle, const std::string& name) {
    uebersprungen += rechner.Verarbeiten(quelle, name, aus, fehler, csv);
    // The normal end of input sets only eofbit and failbit, so bad() singles out a real read
    // error. Results of the profiles read before it have already been written.
    if (quelle.bad()) {
      fehler << name << ": Datei kann nicht gelesen werden\n";
      return false;
    }
    return true;
  };
  // Standard input is read only when no file is named.
  if (dateien.empty() && !lesen(ein, "<stdin>")) return 2;
  for (const auto& datei : dateien) {
    std::error_code fehlercode;
    std::ifstream datei_ein;
    // On some systems a folder can be opened as a stream, so it is ruled out first. The error code
    // keeps the check from throwing; for a missing file it yields false, and the open then fails.
    if (!std::filesystem::is_directory(datei, fehlercode)) datei_ein.open(datei, std::ios::binary);
    if (!datei_ein.is_open()) {
      fehler << datei << ": Datei kann nicht gelesen werden\n";
      // Stops at the first unreadable file: the output of earlier files stays, and later ones are
      // not read.
      return 2;
    }
    if (!lesen(datei_ein, datei)) return 2;
  }
  return uebersprungen > 0 ? 1 : 0;
}

}  // namespace tarvex::rechnen
