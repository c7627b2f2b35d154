/*
 * Fills a calculation state and the matching wage form, both owned by the caller, with fixed start
 * settings, and only then runs the three closing setters on the filled state.
 */
#include "core/rechnung/grundprofil.hpp"

#include "core/rechnung/klassensetzer.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/conversions.hpp"

namespace tarvex::core {

void Grundprofil(Rechenstand& rs, LohnBasis& lohn, int16_t jahrCode, int16_t monat, float kvSatz, float kiSt) {
  rs.separators = platform::GermanSeparators();
  rs.EuroKurs = kDMjeEuroEinzel;
  Laenderliste(rs);
  rs.RechenMonat = monat;
  rs.LStKlasse = 1;
  rs.KfbZahl = 0;
  rs.FaktorverfWert = 1.0;
  rs.KiStSatz = kiSt;
  rs.KiStPauschalSatz = 7.0f;  // Nordrhein-Westfalen
  rs.KiStPauschalPflicht = 1;
  rs.LandNeu = 0;
  rs.LandIndex = 7;  // Nordrhein-Westfalen in the West list
  rs.BBGGebietKV = 0;
  rs.BBGGebietRV = 0;
  rs.KnappschaftVersichert = 0;
  rs.SVPflicht = 1;
  rs.RVSatzAn = rs.AVSatzAn = rs.PVSatzAn = rs.KnappSatzAn = 1.0f;
  rs.FeiertagKomp = 1;
  rs.PVKinderlosAb2005 = 1;
  rs.PVElternteil = 1;
  rs.SVAutoModus = 3;
  rs.DVBegrenzen = 1;
  rs.DVVerzicht = 1;
  rs.DVNeuesRecht = 1;
  rs.DVNurSteuerfrei = 1;
  rs.ZusageAb2005 = 1;
  rs.PauschalStAN = 1;
  rs.DVGrenzeMonat = jahrCode < JC(1996) ? 250 : jahrCode < JC(2002) ? 284 : 146;
  rs.InsoUmlageWeg = 1;
  rs.BGGrenzeStart = 144000;
  rs.BruttoEingabe = 0.0;
  rs.ProfilName = "Neue Datei";
  rs.NettoAbzugText3 = "Netto-Be-/Abzug 3:";  // the third net item's caption, as the start settings give it
  rs.Angaben = {};                            // a profile of its own: nothing stated for other years
  rs.StaffelArt = 5;
  rs.BeitrSatzKV = kvSatz;
  lohn.HBildlauf1.SetValue(platform::ToInt16(static_cast<double>(kvSatz) * 10));
  lohn.KVPLUSCmb.SetText("0");
  lohn.Faktorverf.SetText("1,000");
  SVTabellenfuellen(rs);
  Berechnungsjahrsetzen(rs, jahrCode);
  Kirchenminipassung(rs);
}

}  // namespace tarvex::core
