#include "dialogs/gering_grenzen.hpp"

#include "core/tarif/betragstext.hpp"
#include "core/tarif/gleitzone_grenzen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::dialogs {

namespace pf = tarvex::platform;

namespace {

// A limit as a whole number without the currency, as the zone's box names its bounds.
std::string Zahl(const core::Rechenstand& rs, float grenze) {
  return pf::FormatNumber(pf::Variant(grenze), "0", rs.separators);
}

std::string Bereich(const core::Rechenstand& rs, float von, float bis) {
  return Zahl(rs, von) + "-" + Zahl(rs, bis) + " " + core::Waehrungswort(rs);
}

// What the box keeps, in the words of the charges: from October 2022 the protected employment's
// pension by the option chosen and the other branches by the zone of September 2022; in 2013
// and 2014 the zone of 2012 for the pay that was in it and no zone above its upper limit.
std::string AltRechtText(const core::Rechenstand& rs, const core::AltRechtsbereich& b) {
  const std::string zone = "Gleitzone " + Bereich(rs, b.zoneVon, b.zoneBis);
  if (b.bestandsschutz) {
    return "Bestandsschutz " + Bereich(rs, b.von, b.bis) + ": RV nach Auswahl, KV/PV/AV nach " + zone;
  }
  return "Recht 2012: " + Bereich(rs, b.von, b.bis) + " nach " + zone + ", " + Bereich(rs, b.zoneBis, b.gesetzZoneBis) +
         " ohne Gleitzone";
}

}  // namespace

GeringGrenztexte GeringGrenztexteDesMonats(const core::Rechenstand& rs, bool altRechtAngekreuzt) {
  const float gesetz = core::GeringGrenzeDesGesetzes(rs);
  GeringGrenztexte t;
  t.titel = std::to_string(core::Kalenderjahr(rs.JahrCode)) + ": Optionen unterhalb " +
            core::Betragstext_ganz(rs, pf::Variant(gesetz));
  if (core::AbMonat(rs, 2005, 7)) {
    t.titel += " bzw. " + core::Betragstext_ganz(rs, pf::Variant(core::GleitzoneObergrenzeDesGesetzes(rs)));
  }
  float steuer = gesetz, sv = gesetz;
  const std::optional<core::AltRechtsbereich> alt = core::AltRechtsbereichDesMonats(rs);
  if (alt) {
    t.altRecht = AltRechtText(rs, *alt);
    if (altRechtAngekreuzt) {
      sv = alt->von;
      if (!alt->bestandsschutz) steuer = alt->von;
    }
  }
  t.steuer = core::Betragstext_ganz(rs, pf::Variant(steuer));
  t.sv = core::Betragstext_ganz(rs, pf::Variant(sv));
  return t;
}

}  // namespace tarvex::dialogs
