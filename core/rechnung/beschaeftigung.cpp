#include "core/rechnung/beschaeftigung.hpp"

#include <algorithm>

#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/tarif/gleitzone_grenzen.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/minijob_option.hpp"

namespace tarvex::core {

namespace {

using Bereich = Beschaeftigungsart::Bereich;
using Pauschalsteuer = Beschaeftigungsart::Pauschalsteuer;

Bereich BereichDesEntgelts(const Rechenstand& rs, Currency regulaer) {
  if (regulaer <= Currency::FromSingle(rs.GeringGrenze)) return Bereich::MiniJob;
  // The zone began in April 2003.
  if (!AbMonat(rs, 2003, 4) || regulaer > Currency::FromSingle(GleitzoneObergrenzeDesMonats(rs))) {
    return Bereich::Allgemein;
  }
  return BestandsschutzAb2022(rs, regulaer) ? Bereich::Bestandsschutz : Bereich::Uebergangsbereich;
}

bool Jahre2013und2014(const Rechenstand& rs) { return rs.JahrCode == JC(2013) || rs.JahrCode == JC(2014); }

}  // namespace

Beschaeftigungsart BeschaeftigungBestimmen(const Rechenstand& rs, Currency regulaer, Currency zahlung) {
  Beschaeftigungsart b;
  b.regulaer = regulaer;
  // The flat-tax rate 25 is short-term employment's alone (the year setter keeps it while the
  // statement stands, a profile's reader derives the statement from it).
  b.kurzfristig = rs.KurzfristAktiv == 1 || rs.PauschalsteuerSatz == 25;
  b.bereich = BereichDesEntgelts(rs, regulaer);
  b.geringfuegig = b.kurzfristig || regulaer <= Currency::FromSingle(GeringGrenzeDesGesetzes(rs));

  // Short-term employment is free of contributions whatever its pay: no mini-job's flat rates
  // and no zone take it.
  const bool optionenAn = rs.MiniJobOptionenAn != 0 && !b.kurzfristig;
  b.miniJobRegeln = optionenAn && b.bereich == Bereich::MiniJob;
  b.miniJobOptionen = optionenAn && (b.bereich == Bereich::MiniJob || b.bereich == Bereich::Bestandsschutz);
  b.haushalt = b.miniJobOptionen && rs.MiniJobSVArt == kMiniJobHaushalt;
  b.ohneKVPV = b.Bestandsschutz() && b.miniJobOptionen && rs.MiniJobSVArt == kMiniJobPauschalRV;
  b.zonenverfahren = !b.kurzfristig && (b.bereich == Bereich::Bestandsschutz ||
                                        (b.bereich == Bereich::Uebergangsbereich && rs.GleitzoneAn != 0));

  // 2013 and 2014: the box keeps 400.01 to 450 € in the zone of 2012, whose upper limit 800 is
  // the whole pay's; a regular pay of 450.01 to 800 € lies in the zone of 2013 with 850.
  b.grenzen2012 = b.bereich == Bereich::Uebergangsbereich && Jahre2013und2014(rs) && AltRechtImMonat(rs) &&
                  regulaer <= Currency::FromInt(450);
  b.obergrenze = b.grenzen2012 ? Currency::FromInt(800) : Currency::FromSingle(GleitzoneObergrenzeDesGesetzes(rs));
  b.zahlungUeberObergrenze = b.zonenverfahren && b.bereich == Bereich::Uebergangsbereich && zahlung > Currency{} &&
                             regulaer + zahlung > b.obergrenze;

  b.ohneLohnsteuer = b.kurzfristig || (b.miniJobOptionen && rs.MiniJobSteuerArt != 1);
  if (b.kurzfristig) {
    b.pauschalsteuer = Pauschalsteuer::Kurzfristig;
  } else if (b.miniJobOptionen && rs.MiniJobSteuerArt == 0 && AbMonat(rs, 2003, 4)) {
    b.pauschalsteuer = Pauschalsteuer::ZweiProzent;
  } else if (b.miniJobOptionen && rs.MiniJobSteuerArt == 2) {
    b.pauschalsteuer = Pauschalsteuer::MiniJob;
  }
  return b;
}

Currency EinmalzahlungImMonat(const Rechenstand& rs) {
  if (!(rs.EZBetrag > 0) || MaerzklauselGilt(rs)) return {};
  return std::max(EinmalzahlungBeitragspflichtig(rs), Currency{});
}

void BeschaeftigungFestlegen(Rechenkontext& k) {
  GleitzoneObergrenzeSetzen(k.rs);
  // A small net one-off payment the net one-off mode holds in the month's pay is monthly pay
  // (the net search took it so): the month's SV pay is the regular pay.
  k.lohn.Beschaeftigung = BeschaeftigungBestimmen(k.rs, k.lohn.SVEntgelt, EinmalzahlungImMonat(k.rs));
}

}  // namespace tarvex::core
