/*
 * Turns one calculation into a CSV line, and supplies the matching header, the separator, the
 * backup name and the bytes of a file after an append. CsvDatensatz feeds a Felder collector one
 * field after another in column order; the collector quotes or trims each text and remembers the
 * first failure. The lines are joined only when no failure was recorded. Nothing here touches the
 * disk or converts from UTF-8, so both are left to the caller.
 */
#include "storage/formate/csv.hpp"

#include <vector>

#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/money_sum.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::storage {

namespace pf = tarvex::platform;

namespace {

constexpr const char* kZeilenende = "\r\n";

// These names must stay in the order in which CsvDatensatz adds its fields, since only the
// position links a name to its value.
constexpr const char* kFeldnamen[] = {
    "ID",     "MONAT",  "DATUM",  "KLASSE", "KIND",   "SONST",  "VERSORG",  "BRUTTO", "VORTEIL", "STFREI",
    "DIREKT", "VWL_AG", "STEUER", "SOLI",   "KIRCHE", "PAUSCH", "SV_BRUTT", "RV",     "AV",      "KAMMER",
    "VWL",    "SONST1", "SONST2", "SONST3", "NETTO",  "KV",     "KV_ERST",  "PV",     "PV_ERST"};

bool IstFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the last `anzahl` characters of a UTF-8 text start ("€" counts as one), or nothing
// when the text is shorter.
std::optional<size_t> LetzteZeichenAb(std::string_view text, int anzahl) {
  // Counts bytes from the end: for "ab€" and one character it goes from 5 over the three bytes of
  // "€" to 2. A text of exactly `anzahl` characters gives 0, not nothing.
  size_t ende = text.size();
  for (int i = 0; i < anzahl; ++i) {
    if (ende == 0) return std::nullopt;
    --ende;
    while (ende > 0 && IstFolgebyte(text[ende])) --ende;
  }
  return ende;
}

// Quoted, a double quote inside doubled so that a reader takes it as part of the field.
std::string Gequotet(std::string_view text) {
  std::string q = "\"";
  for (char c : text) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + '"';
}

// A field written plain unless it holds what would end it early for a reader.
std::string Frei(std::string_view text, std::string_view trenner) {
  // The empty separator needs its own test because find("") succeeds at position 0 and would put
  // every field in quotes.
  const bool gefaehrlich = (!trenner.empty() && text.find(trenner) != std::string_view::npos) ||
                           text.find_first_of("\"\r\n") != std::string_view::npos;
  return gefaehrlich ? Gequotet(text) : std::string(text);
}

// Builds the fields in table order; the first field that cannot be built ends it.
class Felder {
 public:
  void Plain(std::string text) { felder_.push_back(std::move(text)); }
  void Quoted(std::string_view text) { felder_.push_back(Gequotet(text)); }
  // A panel's money text without its currency suffix, quoted.
  void Betrag(std::string_view panel, const char* feldname) {
    // A panel of exactly three characters gives an empty quoted field; only a shorter one counts
    // as a failure.
    const std::optional<size_t> ab = LetzteZeichenAb(panel, 3);
    if (!ab) {
      Fehlt(feldname);
      return;
    }
    Quoted(panel.substr(0, *ab));
  }
  void Fehlt(const char* feldname) {
    // No field is added on failure, so the later ones stand one place too early and the list must
    // not be joined.
    if (fehler_.empty()) fehler_ = std::string("Das Feld ") + feldname + " kann nicht gebildet werden.";
  }
  // A premium box as it reads, or with a payment's part the number premium + part.
  void Praemie(const std::string& box, pf::Currency einmal, const pf::Separators& t, const char* feldname) {
    // Without a payment's part the box is copied unparsed, so even a text that is no number
    // passes; with one it has to parse.
    if (einmal == 0) {
      Quoted(box);
      return;
    }
    const std::optional<pf::DecimalDigits> ziffern = pf::ParseLocaleNumber(box, t);
    const std::optional<double> praemie = ziffern ? pf::ToDoubleIfInRange(*ziffern) : std::nullopt;
    if (!praemie) {
      Fehlt(feldname);
      return;
    }
    // Added as Currency, not as binary fractions: a box of 350.50 and a part of 20 give 370.5.
    const pf::Currency summe = pf::Currency::FromDouble(*praemie) + einmal;
    Quoted(pf::PlainNumberText(pf::Variant(summe), t));
  }
  const std::string& fehler() const { return fehler_; }
  std::string Verbunden(std::string_view trenner) const {
    std::string zeile;
    for (size_t i = 0; i < felder_.size(); ++i) {
      if (i > 0) zeile += trenner;
      zeile += felder_[i];
    }
    return zeile + kZeilenende;
  }

 private:
  std::vector<std::string> felder_;
  std::string fehler_;
};

// ASCII letters only: the rule compares names, independent of the process locale.
char Gross(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool GleichOhneGrossschreibung(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Gross(a[i]) != Gross(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string Trennzeichen(int16_t wahl) {
  switch (wahl) {
    case 0:
      return ";";
    case 1:
      return "\t";
    case 2:
      return ",";
    default:
      return {};
  }
}

CsvZeile CsvDatensatz(const CsvQuelle& q, std::string_view trenner) {
  const pf::Separators& t = q.trenner;
  const auto zahl = [&t](const pf::Variant& v) { return pf::PlainNumberText(v, t); };
  Felder f;
  f.Plain(Frei(q.ID, trenner));
  f.Quoted(q.Monat);
  f.Plain(Frei(q.Datum, trenner));
  f.Plain(zahl(pf::Variant(q.LStKlasse)));
  f.Quoted(zahl(pf::Variant(q.KfbZahl)));
  f.Betrag(q.SonstFreiBetrag, "SONST");
  f.Betrag(q.AlterWert, "VERSORG");
  const pf::Variant brutto = pf::MoneyAdd(pf::MoneyAdd(q.BruttoEingabe, pf::Variant(q.EZBetrag)), q.VWLAGZumBrutto);
  f.Quoted(pf::FormatNumber(brutto, "Fixed", t));
  f.Betrag(q.VorteilsGeld, "VORTEIL");
  f.Quoted(q.SteuerFrei);
  f.Quoted(q.DirektVers);
  // With a decimal comma and the comma as separator, 26,59 would read as two fields, so Frei
  // quotes it then.
  f.Plain(Frei(zahl(pf::Variant(q.VWLAGAnteil)), trenner));
  f.Betrag(q.Steuern, "STEUER");
  f.Betrag(q.SoliBei, "SOLI");
  f.Betrag(q.KirchSteuer, "KIRCHE");
  f.Betrag(q.PauschAnz, "PAUSCH");
  f.Quoted(q.SVbrutto);
  f.Betrag(q.RentBei, "RV");
  f.Betrag(q.ArbeitslosBei, "AV");
  f.Quoted(zahl(pf::Variant(q.KammerBeitragMonat)));
  f.Betrag(q.VermLeistu, "VWL");
  for (const std::string& abzug : q.SonstAbzug) f.Quoted(abzug);
  f.Betrag(q.NettoE, "NETTO");
  // Both branches must add four fields, or the record no longer matches the header; the statutory
  // case fills the refunds with 0.
  if (q.privat) {
    f.Praemie(q.FreiBeitrag, q.EinmalKV, t, "KV");
    f.Quoted(q.Erstatt);
    f.Praemie(q.FreiPflege, q.EinmalPV, t, "PV");
    f.Quoted(q.ErstPflege);
  } else {
    f.Betrag(q.KrankBei, "KV");
    f.Plain("0");
    f.Betrag(q.PflegeBei, "PV");
    f.Plain("0");
  }
  if (!f.fehler().empty()) return {std::nullopt, f.fehler()};
  return {f.Verbunden(trenner), {}};
}

std::string CsvKopfzeile(std::string_view trenner) {
  std::string zeile;
  for (const char* name : kFeldnamen) {
    // A quoted name is never empty, so an empty line here means the first column.
    if (!zeile.empty()) zeile += trenner;
    zeile += Gequotet(name);
  }
  return zeile + kZeilenende;
}

std::string Sicherungsname(std::string_view dateiname) {
  const std::optional<size_t> ab = LetzteZeichenAb(dateiname, 3);
  // The last three characters go whether or not a dot precedes them: "daten.html" gives
  // "daten.hBAK". A name of exactly three characters yields 0 and takes the appended form.
  if (ab && *ab > 0) {
    std::string name = std::string(dateiname.substr(0, *ab)) + "BAK";
    // Where file names ignore case, "x.BAK" is the file "x.bak" itself and the copy would land on
    // its own source, so this gives "x.bak.BAK".
    if (!GleichOhneGrossschreibung(name, dateiname)) return name;
  }
  return std::string(dateiname) + ".BAK";
}

std::string Angehaengt(std::string_view bisher, std::string_view datensatz) {
  std::string neu(bisher);
  // An empty file gets no line end first, which would leave a blank line at the top.
  if (!neu.empty() && !neu.ends_with(kZeilenende)) neu += kZeilenende;
  neu += datensatz;
  return neu;
}

}  // namespace tarvex::storage
