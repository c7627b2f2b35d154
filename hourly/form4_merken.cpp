// Opening and closing of the hourly wage window: the inputs kept in the calculation state
// between openings, the default rates of the start settings and the enlargement.
#include <cmath>

#include "hourly/form4.hpp"
#include "platform/forms/window_functions.hpp"
#include "platform/numeric/number_format.hpp"
#include "startsettings/startschluessel.hpp"

namespace tarvex::hourly {

namespace pf = tarvex::platform;

namespace {

static_assert(kZeilen == startsettings::kStundenlohnAnzahl, "a default rate per row");

constexpr const char* kTitelVorgabe = "Überschrift für Zwischenablage";
// The percentages of columns 1 to 4 as designed; column 5 shows its kept value always.
constexpr float kProzentVorgabe[] = {10, 25, 50, 100};

int16_t Flagge(const pf::CheckBox& box) { return box.value() == 1 ? int16_t{-1} : int16_t{0}; }
int16_t Haken(int16_t flagge) { return flagge != 0 ? int16_t{1} : int16_t{0}; }

std::array<float*, kSpalten> Prozente(core::Rechenstand& rs) {
  return {&rs.StdRechnerZulWert1, &rs.StdRechnerZulWert2, &rs.StdRechnerZulWert3, &rs.StdRechnerZulWert4,
          &rs.StdRechnerZulWert5};
}
std::array<int16_t*, kSpalten> Spaltenflaggen(core::Rechenstand& rs) {
  return {&rs.StdRechnerFrei0, &rs.StdRechnerFrei1, &rs.StdRechnerFrei2, &rs.StdRechnerFrei3, &rs.StdRechnerFrei4};
}
std::array<std::array<double, kZeilen>*, kSpalten> Zuschlagstunden(core::Rechenstand& rs) {
  return {&rs.StdRechnerZul0, &rs.StdRechnerZul1, &rs.StdRechnerZul2, &rs.StdRechnerZul3, &rs.StdRechnerZul4};
}

// A default rate as the start settings' rule takes it (an amount in cents, the file's
// separator made the user's; else the key's default 0), shown with two decimals.
std::string Lohnvorgabe(const std::string& genommen, const pf::Separators& trenner) {
  return pf::FormatNumber(pf::Variant(Betragswert(genommen, trenner).value_or(0.0)), "Fixed", trenner);
}

// A kept value only replaces its variable when the field's text is a number.
template <class T>
void Merken(T& variable, const std::optional<double>& wert) {
  if (wert) variable = static_cast<T>(*wert);
}

}  // namespace

void Form4::Form_Load() {
  core::Rechenstand& rs = rs_;
  const pf::Separators& trenner = rs.separators;
  const pf::ScreenInfo bildschirm = dienste_.screen.Screen();
  pf::Fenster_zentrieren(*this, bildschirm);

  // Each field set here runs its change handling, so the rows and the totals follow from the
  // fields; the surcharge hours are checked once they are all filled.
  const auto prozente = Prozente(rs);
  for (int c = 0; c < kSpalten; ++c) {
    const float wert = *prozente[static_cast<size_t>(c)];
    const bool vorgabe = c < 4 && (wert == 0 || wert == kProzentVorgabe[c]);
    if (!vorgabe) Prozentfeld(c).SetText(pf::ExactNumberText(pf::Variant(wert), trenner));
  }
  Text5.SetText(rs.StdRechnerTitel.empty() ? kTitelVorgabe : rs.StdRechnerTitel);

  // The default rates as the file holds them now: the settings editor may have saved others
  // since the start. A value the rule refuses was named at start and takes the default.
  const startsettings::StartSettings start = startsettings::StartSettings::Laden(rs.IniPfad, trenner, rs.Basisordner);
  for (int k = 0; k < kZeilen; ++k) {
    const size_t i = static_cast<size_t>(k);
    Vorgabelohn[i] = Lohnvorgabe(start.Text(startsettings::Stundenlohn(i)), trenner);
  }
  for (int k = 0; k < kZeilen; ++k) {
    const size_t i = static_cast<size_t>(k);
    const float gemerkt = rs.StdRechnerLohnsatz[i];
    const auto vorgabe = Betragswert(Vorgabelohn[i], trenner);
    const bool eigener = gemerkt != 0 && (!vorgabe || static_cast<float>(*vorgabe) != gemerkt);
    Text2(k).SetText(eigener ? pf::ExactNumberText(pf::Variant(gemerkt), trenner) : Vorgabelohn[i]);
  }
  for (int k = 0; k < kZeilen; ++k) {
    Text1(k).SetText(pf::ExactNumberText(pf::Variant(rs.StdRechnerStunden[static_cast<size_t>(k)]), trenner));
  }
  const auto zuschlaege = Zuschlagstunden(rs);
  for (int k = 0; k < kZeilen; ++k) {
    for (int c = 0; c < kSpalten; ++c) {
      const double stunden = (*zuschlaege[static_cast<size_t>(c)])[static_cast<size_t>(k)];
      Zuschlagfeld(c, k).SetText(pf::ExactNumberText(pf::Variant(stunden), trenner));
    }
  }
  for (int j = 0; j < kFestteile; ++j) {
    Text3(j).SetText(pf::ExactNumberText(pf::Variant(rs.StdRechnerFixBetrag[static_cast<size_t>(j)]), trenner));
  }
  const auto flaggen = Spaltenflaggen(rs);
  for (int c = 0; c < kSpalten; ++c) Freifeld(c).SetValue(Haken(*flaggen[static_cast<size_t>(c)]));
  for (int j = 0; j < kFestteile; ++j) Zufrei(j).SetValue(Haken(rs.StdRechnerFixFrei[static_cast<size_t>(j)]));
  for (int j = 0; j < kFestteile; ++j) Text4(j).SetText(rs.StdRechnerFixText[static_cast<size_t>(j)]);
  Zuschlagstunden_pruefen(Ergebnis());
  geladen_.clear();
  for (const pf::Control* c : controls()) {
    if (const auto* feld = dynamic_cast<const pf::TextBox*>(c)) geladen_[c] = feld->text();
    if (const auto* feld = dynamic_cast<const pf::CheckBox*>(c)) geladen_[c] = std::to_string(feld->value());
  }

  // The enlargement, when the opener asks for it and the screen is high enough.
  const int hoeherAls = height - scaleHeight + scaleHeight * 3 / 2;
  if (anschluss_.vergroessert && height * 3 / 2 <= bildschirm.heightTwips && hoeherAls < bildschirm.heightTwips) {
    pf::Anderthalbfach(*this);
    pf::Fenster_zentrieren(*this, bildschirm);
  }
}

bool Form4::Veraendert(const pf::TextBox& feld) const {
  const auto it = geladen_.find(&feld);
  return it == geladen_.end() || it->second != feld.text();
}

bool Form4::Veraendert(const pf::CheckBox& feld) const {
  const auto it = geladen_.find(&feld);
  return it == geladen_.end() || it->second != std::to_string(feld.value());
}

void Form4::Form_Unload(int16_t& /*Cancel*/) {
  // Kept however the window closes, each value the clerk changed; a field that holds no number
  // leaves its variable.
  core::Rechenstand& rs = rs_;
  const pf::Separators& trenner = rs.separators;
  const auto behalten = [this, &trenner](auto& variable, const pf::TextBox& feld, auto lesen) {
    if (Veraendert(feld)) Merken(variable, lesen(feld.text(), trenner));
  };
  const auto Betrag = [](std::string_view text, const pf::Separators& t) { return Betragswert(text, t); };
  const auto zuschlaege = Zuschlagstunden(rs);
  for (int k = 0; k < kZeilen; ++k) {
    const size_t i = static_cast<size_t>(k);
    behalten(rs.StdRechnerStunden[i], Text1(k), Stundenwert);
    behalten(rs.StdRechnerLohnsatz[i], Text2(k), Betrag);
    for (int c = 0; c < kSpalten; ++c) {
      behalten((*zuschlaege[static_cast<size_t>(c)])[i], Zuschlagfeld(c, k), Stundenwert);
    }
  }
  const auto prozente = Prozente(rs);
  for (int c = 0; c < kSpalten; ++c) behalten(*prozente[static_cast<size_t>(c)], Prozentfeld(c), Prozentwert);
  const auto flaggen = Spaltenflaggen(rs);
  for (int c = 0; c < kSpalten; ++c) {
    if (Veraendert(Freifeld(c))) *flaggen[static_cast<size_t>(c)] = Flagge(Freifeld(c));
  }
  for (int j = 0; j < kFestteile; ++j) {
    const size_t i = static_cast<size_t>(j);
    behalten(rs.StdRechnerFixBetrag[i], Text3(j), Betrag);
    if (Veraendert(Text4(j))) rs.StdRechnerFixText[i] = Text4(j).text();
    if (Veraendert(Zufrei(j))) rs.StdRechnerFixFrei[i] = Flagge(Zufrei(j));
  }
  if (Veraendert(Text5)) rs.StdRechnerTitel = Text5.text();
}

}  // namespace tarvex::hourly
