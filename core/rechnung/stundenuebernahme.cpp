#include "core/rechnung/stundenuebernahme.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/tarif/kalender.hpp"
#include "core/tarif/waehrungsumrechnung.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

bool DMJahr(const Rechenstand& rs) { return rs.JahrCode < JC(2002); }

int64_t Cent(double betrag) { return std::llround(betrag * 100.0); }

// An amount of the year shown in whole euro cents: a DM amount converted once, half up.
int64_t EuroCent(const Rechenstand& rs, double betrag) {
  return DMJahr(rs) ? BruttoCentUmgerechnet(Cent(betrag), true) : Cent(betrag);
}

// An amount of the year shown in euros: a DM amount converted to whole cents, a euro amount
// as it is.
double InEuro(const Rechenstand& rs, double betrag) {
  return DMJahr(rs) ? static_cast<double>(EuroCent(rs, betrag)) / 100.0 : betrag;
}

// The take-over of a tax-free pay and its liable part, both paid amounts already.
void Setzen(Rechenstand& rs, double steuerfrei, double pflichtig) {
  rs.SteuerfreiAllg = static_cast<float>(steuerfrei);
  rs.StdRechnerSteuerfrei = static_cast<float>(InEuro(rs, rs.SteuerfreiAllg));
  rs.StdRechnerSVpflichtig = static_cast<float>(InEuro(rs, pflichtig));
}

}  // namespace

double GezahlterBetrag(double betrag) {
  // The cents the money text shows: the amount's fifteen significant digits rounded at the
  // cent, so that a binary fraction just below a half cent (1,005 held as 1,00499...) is paid
  // as the half it stands for. Beyond 2^53 cents (no pay comes near) the amount stays.
  const std::optional<int64_t> cent = platform::ShownUnits(betrag, 2);
  return cent ? static_cast<double>(*cent) / 100.0 : betrag;
}

void StundenuebernahmeSetzen(Rechenstand& rs, double steuerfrei, double beitragsfrei) {
  const double frei = GezahlterBetrag(steuerfrei);
  // Both shares paid to the cent, the liable part their difference, itself in whole cents.
  Setzen(rs, frei, GezahlterBetrag(std::max(frei - GezahlterBetrag(beitragsfrei), 0.0)));
}

std::optional<double> StundenpflichtteilImJahr(const Rechenstand& rs) {
  const double pflichtig = rs.StdRechnerSVpflichtig;
  // The general tax-free pay shown to the cent is still the amount taken over.
  if (!(pflichtig > 0) || EuroCent(rs, rs.SteuerfreiAllg) != Cent(rs.StdRechnerSteuerfrei)) return std::nullopt;
  if (!DMJahr(rs)) return pflichtig;
  return CentgenauUmgerechnet(pflichtig, false);
}

void StundenpflichtteilGelesen(Rechenstand& rs, double pflichtig) { Setzen(rs, rs.SteuerfreiAllg, pflichtig); }

}  // namespace tarvex::core
