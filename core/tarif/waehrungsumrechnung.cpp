#include "core/tarif/waehrungsumrechnung.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/tarif/kalender.hpp"

namespace tarvex::core {

namespace {

// 1,95583 DM per euro as a fraction of whole numbers.
constexpr int64_t kDMZaehler = 195583;
constexpr int64_t kNenner = 100000;

// zaehler / nenner rounded half away from zero, for nenner > 0.
int64_t Gerundet(int64_t zaehler, int64_t nenner) {
  const int64_t betrag = zaehler < 0 ? -zaehler : zaehler;
  const int64_t rund = (2 * betrag + nenner) / (2 * nenner);
  return zaehler < 0 ? -rund : rund;
}

constexpr std::array<std::string_view, 27> kUmgerechneteBetraege{
    "SteuerfreiMonat", "SVBruttoAbw", "DVBeitragGekappt", "DVBeitrag", "GeldwVorteil", "VersorgBezug", "VWLBetrag",
    "VWLAGAnteil", "EinmalBisher", "PrivKVZuschuss", "PrivKVBeitrag", "PrivPVBeitrag", "PrivPVZuschuss",
    "JahresFreibetrag",
    // tax-free and contribution-free parts and the chamber levy's limits
    "SteuerfreiAllg", "SteuerfreiBAV", "SVfreiBAV", "KammerAb", "KammerMax",
    // the parked tax-card allowance
    "JahresFreibetragGemerkt", "EZBetrag", "PrivKVPVBeitrag", "VersorgSonderzahlung", "VersorgBezugJan",
    // the three net additions and deductions, by their number
    "NettoBeAbzug1", "NettoBeAbzug2", "NettoBeAbzug3"};

// The amounts of the list that are elements of an array member, by their names.
struct Element {
  std::string_view name;
  BetragsMitglied mitglied;
};
constexpr std::array<Element, 3> kElemente{{{"NettoBeAbzug1", {"NettoBeAbzug", 0}},
                                            {"NettoBeAbzug2", {"NettoBeAbzug", 1}},
                                            {"NettoBeAbzug3", {"NettoBeAbzug", 2}}}};

// The amounts of the list the recomputation derives whatever the mode, and those an automatic
// mode of the voluntary or private insurance derives.
constexpr std::array<std::string_view, 4> kAbgeleitet{"SteuerfreiMonat", "DVBeitragGekappt", "SteuerfreiBAV",
                                                      "SVfreiBAV"};
constexpr std::array<std::string_view, 4> kImAutomatikAbgeleitet{"PrivKVZuschuss", "PrivKVBeitrag", "PrivPVBeitrag",
                                                                 "PrivPVZuschuss"};

}  // namespace

int64_t BruttoCentUmgerechnet(int64_t cent, bool zuEuro) {
  return zuEuro ? Gerundet(cent * kNenner, kDMZaehler) : Gerundet(cent * kDMZaehler, kNenner);
}

double CentgenauUmgerechnet(double betrag, bool zuEuro) {
  return static_cast<double>(BruttoCentUmgerechnet(std::llround(betrag * 100.0), zuEuro)) / 100.0;
}

int64_t CentNachWaehrungswechsel(Umrechnung& u, int64_t cent, int64_t umgerechnet, bool zuEuro) {
  // Typed in the currency the change leads to, and converted from it: back as typed.
  if (u.bekannt && u.dm != zuEuro && u.umgerechnet == cent) return u.getippt;
  u = {true, zuEuro, cent, umgerechnet};
  return umgerechnet;
}

std::span<const std::string_view> UmgerechneteBetraege() { return kUmgerechneteBetraege; }

bool BetragAbgeleitet(std::string_view name, int16_t svAutoModus) {
  const auto enthaelt = [name](const auto& liste) { return std::ranges::find(liste, name) != liste.end(); };
  return enthaelt(kAbgeleitet) || (svAutoModus != 0 && enthaelt(kImAutomatikAbgeleitet));
}

BetragsMitglied MitgliedDesBetrags(std::string_view name) {
  for (const Element& e : kElemente) {
    if (e.name == name) return e.mitglied;
  }
  return {name, 0};
}

}  // namespace tarvex::core
