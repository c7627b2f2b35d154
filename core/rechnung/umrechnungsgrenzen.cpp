#include "core/rechnung/umrechnungsgrenzen.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::core {

namespace {

double Groesster(std::initializer_list<double> betraege) {
  double groesster = 0;
  for (const double b : betraege) groesster = std::max(groesster, std::fabs(b));
  return groesster;
}

}  // namespace

std::optional<std::string> DMBetragUeberGrenze(const Rechenstand& dm) {
  const double jahr = Groesster({dm.EZBetrag.ToDouble(), dm.SteuerBruttoBisher, dm.SVBruttoBisherKV,
                                 dm.SVBruttoBisherAV, dm.SVBruttoBisherRV, dm.EinmalBisher,
                                 dm.VersorgSonderzahlung.ToDouble(), dm.JahresFreibetrag, dm.JahresFreibetragGemerkt});
  if (jahr > platform::kHoechsterJahresbetrag) {
    return "ein Jahresbetrag (Einmalzahlung, Brutto bisher oder Jahresfreibetrag) in DM größer als " +
           platform::FormatNumber(Variant(platform::kHoechsterJahresbetrag), "#,##0", platform::GermanSeparators());
  }
  const double monat = Groesster({dm.SVBruttoAbw,
                                  dm.DVBeitrag,
                                  dm.GeldwVorteil,
                                  dm.VersorgBezug,
                                  dm.VWLBetrag,
                                  dm.VWLAGAnteil,
                                  dm.PrivKVZuschuss,
                                  dm.PrivKVBeitrag,
                                  dm.PrivPVBeitrag,
                                  dm.PrivPVZuschuss,
                                  dm.SteuerfreiAllg,
                                  dm.SteuerfreiBAV,
                                  dm.SVfreiBAV,
                                  dm.KammerAb,
                                  dm.KammerMax,
                                  dm.PrivKVPVBeitrag,
                                  dm.VersorgBezugJan.ToDouble(),
                                  dm.NettoBeAbzug[0],
                                  dm.NettoBeAbzug[1],
                                  dm.NettoBeAbzug[2]});
  if (monat > platform::kHoechsterMonatsbetrag) {
    return "ein Monatsbetrag in DM größer als " +
           platform::FormatNumber(Variant(platform::kHoechsterMonatsbetrag), "#,##0.00", platform::GermanSeparators());
  }
  return std::nullopt;
}

}  // namespace tarvex::core
