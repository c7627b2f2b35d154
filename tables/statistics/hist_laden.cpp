// The statistics window's load: every cell from the comparison arrays, the two index rows,
// the profile's class, state and month; and the hints of the cells.
#include <string>

#include "core/tarif/betragstext.hpp"
#include "platform/forms/window_functions.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "tables/statistics/hist.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;
using pf::Variant;

namespace {

// The amount kept beside a collected text, as a single; 0 where the run wrote no text. A
// written text without an amount is a fault of the run, reported by Spaltenwert::Betrag.
float Zahl(const comparisons::Spaltenwert& wert) {
  // The emptiness test comes first because Betrag is meant only for cells with a text.
  return wert.leer() ? 0.0f : pf::ToSingle(pf::DigitsOf(wert.Betrag()));
}

// Takes the first kStatistikjahre values of a comparison array, which may be longer but must not
// be shorter, as the length is not checked.
template <size_t N>
std::array<float, kStatistikjahre> Jahre(const std::array<float, N>& werte) {
  std::array<float, kStatistikjahre> jahre{};
  for (size_t i = 0; i < jahre.size(); ++i) jahre[i] = werte[i];
  return jahre;
}

}  // namespace

// The statistics run must have filled the comparison arrays before this, because everything shown
// is read from them here once. Later only the net index row is computed again.
void Hist::Form_Load() {
  pf::Fenster_zentrieren(*this, dienste_.screen);
  SetIcon(umfeld_.icon);
  // Wider than the screen: as wide as the screen, where the centring put it.
  const int bildschirm = dienste_.screen.Screen().widthTwips;
  // The resize raises Form_Resize, which fits the frame and the bar to the smaller width.
  if (width > bildschirm) Resize(bildschirm, height);

  Label1.SetCaption(core::Monatsname(rs_.RechenMonat));
  const pf::Separators& trenner = rs_.separators;
  // Rows whose texts are taken over just as the run wrote them. The price and wage indexes are
  // formatted from numbers below, and the two index rows against 1992 are computed at the end.
  const std::pair<Zeile*, const comparisons::Variantenspalten::Texte*> texte[] = {
      {&BruttoE, &spalten_.VglBrutto},      {&Steuern, &spalten_.VglSteuern},
      {&SoliBei, &spalten_.VglSoliBei},     {&KirchSteuer, &spalten_.VglKirchSteuer},
      {&PauschAnz, &spalten_.VglPauschAnz}, {&KrankBei, &spalten_.VglKrankBei},
      {&RentBei, &spalten_.VglRentBei},     {&ArbeitslosBei, &spalten_.VglArbeitslosBei},
      {&PflegeBei, &spalten_.VglPflegeBei}, {&NettoE, &spalten_.VglNettoE},
      {&Kigeld, &spalten_.VglKindergeld},   {&PersE, &spalten_.VglNettoP},
  };
  for (int i = 0; i < kStatistikjahre; ++i) {
    const auto n = static_cast<size_t>(i);
    for (const auto& [zeile, werte] : texte) (*zeile)(i).SetCaption((*werte)[n].text);
    // One decimal place with the profile's separators: 104.5 reads "104,5 %" with a decimal comma.
    Inflat(i).SetCaption(pf::FormatNumber(Variant(spalten_.HistPreisIndex[n]), "0.0", trenner) + " %");
    Lohnent(i).SetCaption(pf::FormatNumber(Variant(spalten_.HistTarifIndex[n]), "0.0", trenner) + " %");
  }

  // The costs are needed only for the one index below, whereas the sums stay in the window because
  // the check box needs them again.
  std::array<float, kStatistikjahre> kosten{};
  for (size_t i = 0; i < kStatistikjahre; ++i) {
    // An empty Kindergeld text counts as 0, so a net pay of 2000 without it gives a sum of 2000.
    summen_[i] = pf::Add(Zahl(spalten_.VglNettoE[i]), Zahl(spalten_.VglKindergeld[i]));
    kosten[i] = Zahl(spalten_.VglNettoP[i]);
  }
  // Must follow the loop, since it reads summen_.
  Nettoindex_zeigen();
  Indexzeile_zeigen(ProzPersE, Personalkostenindex(kosten, trenner));

  // With LandNeu at 0 the names start six places later: LandIndex 2 then selects entry 8. A
  // negative result becomes a huge size_t, so the one comparison below catches both ends and
  // leaves the caption empty.
  const auto land = static_cast<size_t>(rs_.LandNeu != 0 ? rs_.LandIndex : rs_.LandIndex + 6);
  Bundland.SetCaption(land < rs_.LandNamen.size() ? rs_.LandNamen[land] : std::string());
  // Appends to the designed caption "Steuerklasse: ", so a second load of the same instance would
  // add the class again.
  StKlasse.SetCaption(StKlasse.caption() + std::to_string(rs_.LStKlasse) + " / " +
                      pf::PlainNumberText(Variant(rs_.KfbZahl), trenner));
}

// Text and colour come together from the index computation. Only the year cells are written; the
// caption cell after them keeps its text.
void Hist::Indexzeile_zeigen(Zeile& zeile, const Indexzeile& werte) {
  for (int i = 0; i < kStatistikjahre; ++i) {
    zeile(i).SetCaption(werte[static_cast<size_t>(i)].text);
    zeile(i).SetForeColour(werte[static_cast<size_t>(i)].farbe);
  }
}

// Used at load and at every click on the box. It always starts from the stored sums, so switching
// back and forth does not add up corrections.
void Hist::Nettoindex_zeigen() {
  Indexzeile_zeigen(ProzNettoE,
                    Nettoindex(summen_, Jahre(spalten_.HistPreisIndex), Kuchen.value() == 1, rs_.separators));
}

// The net index nominal or corrected by the price index; the personnel costs stay nominal.
void Hist::Kuchen_Click() { Nettoindex_zeigen(); }

// ---- Hints ---------------------------------------------------------------------------------

void Hist::KrankBei_MouseMove(int16_t Index) {
  Redlabel.SetCaption(
      "Durchschnittlicher Krankenversicherungsbeitragssatz von " +
      pf::FormatNumber(Variant(spalten_.HistKVSatz[static_cast<size_t>(Index)]), "Standard", rs_.separators) + " %");
}

void Hist::Inflat_MouseMove(int16_t) { Redlabel.SetCaption("Index der Verbraucherpreise"); }

void Hist::Lohnent_MouseMove(int16_t) { Redlabel.SetCaption("Index der Tariflöhne und Tarifgehälter (gemittelt)"); }

void Hist::PersE_MouseMove(int16_t) {
  Redlabel.SetCaption("Bruttoentgelt plus direkt zurechenbare AG-Anteile an der Sozialversicherung");
}

// The box is read at each movement, so after a click on it the hint changes only when the mouse
// next moves over this row.
void Hist::ProzNettoE_MouseMove(int16_t) {
  Redlabel.SetCaption(Kuchen.value() == 1
                          ? "Index des verfügbaren Nettoeinkommens (incl. Kindergeld), um Preisindex bereinigt"
                          : "Index des verfügbaren Nettoeinkommens (incl. Kindergeld), nominell");
}

void Hist::Kuchen_MouseMove() { Redlabel.SetCaption("Nettoindex kann mit Preisindex korrigiert werden!"); }

void Hist::Redlabel_MouseMove() {
  Redlabel.SetCaption("Hier steht ein Erläuterungstext, wenn Sie die Maus über einige Felder bewegen");
}

void Hist::Form_MouseMove() { Hinweis_leeren(); }
// Shared by the window's own background, the frame and those cells that have no explanation, so
// that an old hint does not linger there.
void Hist::Hinweis_leeren() { Redlabel.SetCaption(""); }
void Hist::BruttoE_Click(int16_t) { Hinweis_leeren(); }

}  // namespace tarvex::tables
