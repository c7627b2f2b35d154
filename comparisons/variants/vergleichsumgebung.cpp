#include "comparisons/variants/vergleichsumgebung.hpp"

#include <cmath>

#include "core/rechnung/eingabewirkung.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

Betragsfrage Betragsfrage_zu(const Vergleichsumgebung& u, const std::string& frage, const std::string& titel,
                             int vorgabe) {
  return Betragsfrage(u.dienste.messages, u.dienste.inputs, u.rs.separators, frage, titel,
                      pf::FormatNumber(pf::Variant(int32_t{vorgabe}), "Fixed", u.rs.separators));
}

std::optional<Eingabebetrag> Betrag_erfragen(const Vergleichsumgebung& u, const std::string& frage,
                                             const std::string& titel, int vorgabe) {
  return Betragsfrage_zu(u, frage, titel, vorgabe).Fragen();
}

bool Dezember2015(const Vergleichsumgebung& u) {
  if (u.rs.JahrCode != core::JC(2015) || u.rs.RechenMonat != 12) return false;
  if (u.rs.WarnungenAus == 0) {
    u.Melden(
        "Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten "
        "Änderungen der rückwirkenden Steuersenkungen ab 1.1.2015! "
        "Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen "
        "können daher keine Grundlage für zukünftige Betrachtungen sein!",
        pf::msg::kInformation, "Vergleich nicht sinnvoll möglich!");
  }
  return true;
}

bool SteuerfreiVorhanden(const Vergleichsumgebung& u) {
  const core::Rechenstand& rs = u.rs;
  if (!(rs.SteuerfreiBAV > 0 || rs.SteuerfreiDV > 0 || rs.NettoBeAbzug[1] > 0)) return false;
  u.Melden(
      "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte nur ohne BAV "
      "möglich!",
      pf::msg::kCritical, "Abbruch");
  return true;
}

bool SVBruttoFest(const Vergleichsumgebung& u) {
  if (!(u.rs.SVBruttoAbw > 0 && u.rs.SVBruttoAbwAktiv == 1)) return false;
  u.Melden(
      "Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!\rBitte Varianten separat rechnen und SV-Brutto von "
      "Hand "
      "anpassen!",
      pf::msg::kCritical, "Abbruch");
  return true;
}

bool OhneBrutto(const Vergleichsumgebung& u) {
  if (Brutto(u.rs) != 0) return false;
  u.Melden(
      "Bitte geben Sie zunächst einen Bruttobetrag und andere\nEckwerte ein, auf denen der Vergleich basieren "
      "soll\n(keine "
      "Einmalzahlungen möglich)!",
      pf::msg::kCritical, "Eingabe erforderlich!");
  return true;
}

bool Klasse6Warnung(const Vergleichsumgebung& u, int16_t symbol) {
  if (u.rs.LStKlasse != 6) return false;
  u.Melden(
      "Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\rPensionsfonds möglich (kein erstes "
      "Dienstverhältnis)!",
      symbol, "Berechnung nicht zulässig!");
  return true;
}

bool OhneNetto(const Vergleichsumgebung& u) { return OhneNetto(u, core::Zahlwert(u.rs, u.lohn.NettoAuszahlung)); }

bool OhneNetto(const Vergleichsumgebung& u, double netto) {
  if (netto != 0) return false;
  u.Melden("Sie müssen ein Bruttoeinkommen angeben,\rauf dessen Basis Sie die Hochrechnung durchführen möchten!",
           pf::msg::kCritical, "Abbruch");
  return true;
}

bool UeberHoechstbrutto(const Vergleichsumgebung& u, int16_t symbol) {
  if (Brutto(u.rs) <= kHoechstbrutto) return false;
  Hoechstbrutto_melden(u, symbol);
  return true;
}

void Hoechstbrutto_melden(const Vergleichsumgebung& u, int16_t symbol) {
  u.Melden("Brutto-Einkommen liegt über " + core::Betragstext_ganz(u.rs, pf::Variant(int32_t{kHoechstbrutto})) + "!",
           symbol, "Berechnung nicht möglich");
}

void Krankenversicherungshinweis(const Vergleichsumgebung& u, double brutto, double betrag) {
  const bool pflichtgrenze = u.rs.JahrCode >= core::JC(2003);
  const double grenze = pflichtgrenze ? u.rs.KVPflichtgrenze : u.rs.BemGrenzeKV;
  if (!(std::floor(brutto) > grenze && std::floor(brutto - betrag) < grenze)) return;
  u.Melden(
      std::string(
          "Bitte beachten Sie einen möglichen Übergang in die\rKrankenversicherungspflicht bei Unterschreitung der\r") +
          (pflichtgrenze ? "Pflichtversicherungsgrenze der gesetzlichen Krankenversicherung!"
                         : "Beitragsbemessungsgrenze der gesetzlichen Krankenversicherung!"),
      pf::msg::kInformation, "Hinweis");
}

double Brutto(const core::Rechenstand& rs) { return rs.BruttoEingabe.ToNumber(rs.separators).ToDouble(); }

Spalte Ergebnisspalte(const core::Rechenkopie& k) {
  const core::LohnBasis& l = k.lohn;
  Spalte s{};
  const std::pair<int, const pf::Panel*> felder[] = {
      {kSteuern, &l.Steuern},   {kSoliBei, &l.SoliBei}, {kKirchSteuer, &l.KirchSteuer},     {kPauschAnz, &l.PauschAnz},
      {kKrankBei, &l.KrankBei}, {kRentBei, &l.RentBei}, {kArbeitslosBei, &l.ArbeitslosBei}, {kPflegeBei, &l.PflegeBei},
      {kNettoE, &l.NettoE},     {kNettoP, &l.NettoP}};
  for (const auto& [zeile, feld] : felder) s[static_cast<size_t>(zeile)] = Geldtext(k.rs, feld->caption());
  return s;
}

int16_t Grenze40b(const core::Rechenstand& rs) { return rs.JahrCode < core::JC(2002) ? int16_t{284} : int16_t{146}; }

}  // namespace tarvex::comparisons::variants
