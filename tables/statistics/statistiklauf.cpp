#include "tables/statistics/statistiklauf.hpp"

#include <array>
#include <optional>
#include <string>

#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/versorgung_kindergeld.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"
#include "tables/statistics/statistikindex.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;
namespace msg = tarvex::platform::msg;
using core::JC;
using core::kErstesJahr;
using pf::Variant;

namespace {

// The series as published, one value per year from 1992.
constexpr std::array<float, kStatistikjahre> kKVSatz{12.74f, 13.41f, 13.26f, 13.24f, 13.48f, 13.51f, 13.56f, 13.54f,
                                                     13.52f, 13.56f, 14.02f, 14.3f,  14.2f,  14.2f,  13.3f,  14.3f};
constexpr float kKVSatz2005AbJuli = 13.3f;
constexpr std::array<float, kStatistikjahre> kTarifIndex{100.0f, 104.1f, 105.6f, 108.7f, 112.5f, 114.1f,
                                                         116.3f, 119.2f, 121.9f, 124.7f, 127.5f, 130.2f,
                                                         134.4f, 139.5f, 144.2f, 146.3f};
constexpr std::array<float, kStatistikjahre> kPreisIndex{100.0f, 104.4f, 107.2f, 109.1f, 110.7f, 112.8f,
                                                         113.8f, 114.5f, 116.1f, 118.5f, 120.1f, 121.3f,
                                                         123.4f, 125.3f, 127.3f, 130.2f};

// The bars' limit: no year's gross may exceed it.
constexpr int16_t kHoechstbrutto = 30000;
constexpr int16_t kVorgabe = 1000;
// The run starts from a euro year after the statistics, so that every amount is in euro
// before the first switch back to 1992.
constexpr int kStartjahr = 2008;

int16_t Jahrcode(int i) { return JC(kErstesJahr + i); }
bool DMJahr(int i) { return Jahrcode(i) < JC(2002); }

// The 1992 gross as typed: asked again until it is a number; nothing when the box is left
// empty or cancelled.
std::optional<double> EingabeErfragen(const core::Rechenstand& rs, pf::InputService& eingaben) {
  const std::string wort = core::Eurowort(rs);
  const std::string aufforderung = "Geben Sie das monatliche Bruttoentgelt für 1992 in " + wort +
                                   " ein, für das Sie die statistische Analyse durchführen möchten.\r\r"
                                   "Es gelten die momentanen Einstellungen!";
  const std::string titel = "Bruttoentgelt in " + wort + " (max. 12.000)";
  const std::string vorgabe = pf::FormatNumber(Variant(kVorgabe), "Fixed", rs.separators);
  for (;;) {
    const pf::InputAnswer antwort = eingaben.InputBox(aufforderung, titel, vorgabe);
    if (antwort.text.empty()) return std::nullopt;
    // The one strict parser of amounts (no exponent); a negative answer ends the run.
    if (const auto zahl = pf::ParseStrictAmount(antwort.text, rs.separators, true)) return pf::ToDouble(*zahl);
  }
}

// The captions a DM year is collected with: its panels in euro for as long as they are read.
class Euroanzeige {
 public:
  explicit Euroanzeige(core::Rechenkopie& kopie) : kopie_(kopie) {
    for (size_t n = 0; n < kFelder; ++n) {
      pf::Panel& feld = Feld(n);
      dm_[n] = feld.caption();
      const std::string euro = core::DMalsEurotext(kopie_.rs, dm_[n]);
      if (!euro.empty()) feld.SetCaption(euro);
    }
  }
  ~Euroanzeige() {
    for (size_t n = 0; n < kFelder; ++n) Feld(n).SetCaption(dm_[n]);
  }
  Euroanzeige(const Euroanzeige&) = delete;
  Euroanzeige& operator=(const Euroanzeige&) = delete;

 private:
  static constexpr size_t kFelder = 11;
  pf::Panel& Feld(size_t n) {
    core::LohnBasis& l = kopie_.lohn;
    pf::Panel* const felder[kFelder] = {&l.BruttoEinkommen, &l.Steuern,  &l.SoliBei, &l.KirchSteuer,
                                        &l.PauschAnz,       &l.KrankBei, &l.RentBei, &l.ArbeitslosBei,
                                        &l.PflegeBei,       &l.NettoE,   &l.NettoP};
    return *felder[n];
  }
  core::Rechenkopie& kopie_;
  std::array<std::string, kFelder> dm_;
};

// One year on the copy: its law, its health rate, its gross through the bars, the texts.
void JahrRechnen(core::Rechenkopie& kopie, int i, double brutto, comparisons::Variantenspalten& spalten) {
  kopie.JahrSetzen(Jahrcode(i));
  // A profile without statutory health insurance keeps its rate of 0.
  if (kopie.rs.BeitrSatzKV > 0) kopie.rs.BeitrSatzKV = spalten.HistKVSatz[static_cast<size_t>(i)];
  const int16_t ganze = pf::ToInt16(pf::Int(brutto));
  const int16_t hundertstel = pf::ToInt16(pf::Mul(pf::Sub(brutto, ganze), int16_t{100}));
  kopie.BruttoSetzen(pf::DigitsOfScaled(__int128{ganze} * 100 + hundertstel, 2));
  kopie.Neuberechnen();

  const auto index = static_cast<int16_t>(i);
  Variant kindergeld = core::Kindergeldrechnen(kopie.rs, kopie.rs.KfbZahl, -1, Jahrcode(i));
  if (DMJahr(i)) {
    const Euroanzeige euro(kopie);
    spalten.Datensammlung2(index, kopie);
    kindergeld = pf::Apply(pf::Op::Div, kindergeld, Variant(kopie.rs.EuroKurs));
  } else {
    spalten.Datensammlung2(index, kopie);
  }
  spalten.VglKindergeld[static_cast<size_t>(i)] =
      comparisons::Spaltenwert_lesen(kopie.rs, pf::FormatNumber(kindergeld, "Standard", kopie.rs.separators) + "  €");
}

}  // namespace

void Statistikreihen_schreiben(comparisons::Variantenspalten& spalten, int16_t rechenMonat) {
  for (size_t i = 0; i < kStatistikjahre; ++i) {
    spalten.HistKVSatz[i] = kKVSatz[i];
    spalten.HistTarifIndex[i] = kTarifIndex[i];
    spalten.HistPreisIndex[i] = kPreisIndex[i];
  }
  if (rechenMonat >= 7) spalten.HistKVSatz[static_cast<size_t>(2005 - kErstesJahr)] = kKVSatz2005AbJuli;
}

double Jahresbrutto(double eingabe, int i, bool erhoehungen, const comparisons::Variantenspalten& spalten,
                    float euroKurs) {
  const float index = spalten.HistTarifIndex[static_cast<size_t>(i)];
  if (!erhoehungen) return DMJahr(i) ? pf::Mul(eingabe, euroKurs) : eingabe;
  if (DMJahr(i)) return pf::Div(pf::Mul(pf::Mul(eingabe, index), euroKurs), int16_t{100});
  // Cut to whole cents: with the stored index 134.4 an entry of 1000 gives 1343.99.
  return pf::Div(pf::Int(pf::Mul(index, eingabe)), int16_t{100});
}

Statistiklauf Statistik_rechnen(const core::Rechenstand& rs, const core::LohnBasis& lohn, pf::Colour warnfarbe,
                                pf::MessageService& meldungen, pf::InputService& eingaben,
                                comparisons::Variantenspalten& spalten) {
  Statistiklauf lauf;
  Statistikreihen_schreiben(spalten, rs.RechenMonat);
  if (core::Zahlwert(rs, rs.BruttoEingabe) > kHoechstbrutto) {
    meldungen.MsgBox("Brutto-Einkommen liegt über " + core::Betragstext_ganz(rs, Variant(kHoechstbrutto)) + "!",
                     msg::kCritical, "Berechnung nicht möglich");
    return lauf;
  }
  if (rs.EZBetrag > 0) {
    meldungen.MsgBox("Vergleich nur ohne Einmalzahlungen möglich!", msg::kCritical, "Abbruch");
    return lauf;
  }
  lauf.ende = Statistikende::Verlassen;
  const std::optional<double> eingabe = EingabeErfragen(rs, eingaben);
  if (!eingabe || *eingabe < 0) return lauf;

  core::Rechenkopie kopie(rs, lohn, warnfarbe);
  kopie.rs.WarnungenAus = 1;
  kopie.rs.VergleichLaeuft = 1;
  kopie.lohn.WechselAnpassen = -1;
  kopie.JahrSetzen(JC(kStartjahr));
  lauf.erhoehungen = meldungen.MsgBox("Sollen mittlere tarifliche Entgelterhöhungen berücksichtigt werden?",
                                      msg::kYesNo + msg::kQuestion + msg::kDefaultButton2, "Darstellung") == msg::kYes;

  for (int i = 0; i < kStatistikjahre; ++i) {
    const double brutto = Jahresbrutto(*eingabe, i, lauf.erhoehungen, spalten, kopie.rs.EuroKurs);
    if (brutto > kHoechstbrutto) {
      // The suffix is that of the year in force, still the one before (2008 before 1992).
      meldungen.MsgBox(
          "Ein Brutto-Einkommen liegt über " + core::Betragstext_ganz(kopie.rs, Variant(kHoechstbrutto)) + "!",
          msg::kExclamation, "Berechnung nicht möglich");
      lauf.ende = Statistikende::Ueberschritten;
      return lauf;
    }
    JahrRechnen(kopie, i, brutto, spalten);
    lauf.jahre = static_cast<int16_t>(i + 1);
  }
  lauf.ende = Statistikende::Fertig;
  return lauf;
}

}  // namespace tarvex::tables
