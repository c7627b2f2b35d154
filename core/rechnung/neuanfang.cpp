#include "core/rechnung/neuanfang.hpp"

#include <utility>

namespace tarvex::core {

namespace {

// The members of the program's run, which a profile neither holds nor changes: they keep the
// value the run gave them.
void ProgrammteilUebernehmen(const Rechenstand& jetzt, Rechenstand& neu) {
  // Currency display, the per-year tables and the user's separators.
  neu.EuroKurs = jetzt.EuroKurs;
  neu.EuroAlsText = jetzt.EuroAlsText;
  neu.EuroAnzeige = jetzt.EuroAnzeige;
  neu.tabellen = jetzt.tabellen;
  neu.separators = jetzt.separators;
  neu.Dezimaltrenner = jetzt.Dezimaltrenner;
  // The start settings read for this run.
  neu.StartWerte = jetzt.StartWerte;
  neu.VorgabeKVSatz = jetzt.VorgabeKVSatz;
  neu.VorgabeFreiBeitrag = jetzt.VorgabeFreiBeitrag;
  neu.VorgabeErstatt = jetzt.VorgabeErstatt;
  neu.VorgabeFreiPflege = jetzt.VorgabeFreiPflege;
  neu.VorgabeErstPflege = jetzt.VorgabeErstPflege;
  neu.KammerSatzIni = jetzt.KammerSatzIni;
  neu.KammerAbIni = jetzt.KammerAbIni;
  neu.KammerMaxIni = jetzt.KammerMaxIni;
  neu.KammerSatzIniGesetzt = jetzt.KammerSatzIniGesetzt;
  neu.BGGrenzeStart = jetzt.BGGrenzeStart;
  neu.PassGespeichert = jetzt.PassGespeichert;
  neu.PassEingabe = jetzt.PassEingabe;
  neu.Sonderedition = jetzt.Sonderedition;
  neu.Bestelljahr = jetzt.Bestelljahr;
  // The file, its folders and the program's files; the caller names the profile.
  neu.ProfilName = jetzt.ProfilName;
  neu.ProfilPfad = jetzt.ProfilPfad;
  neu.ProfilFilter = jetzt.ProfilFilter;
  neu.TitelVorsatz = jetzt.TitelVorsatz;
  neu.SpeichernAbbruch = jetzt.SpeichernAbbruch;
  neu.Geaendert = jetzt.Geaendert;
  neu.StartDatei = jetzt.StartDatei;
  neu.IniPfad = jetzt.IniPfad;
  neu.Basisordner = jetzt.Basisordner;
  neu.OrdnerDaten = jetzt.OrdnerDaten;
  neu.OrdnerAutos = jetzt.OrdnerAutos;
  neu.OrdnerStunden = jetzt.OrdnerStunden;
  neu.OrdnerGrafiken = jetzt.OrdnerGrafiken;
  neu.FeldtrennerWahl = jetzt.FeldtrennerWahl;
  // The display, the menus' options and the run's own flags.
  neu.TooltipsAn = jetzt.TooltipsAn;
  neu.WarnungenAus = jetzt.WarnungenAus;
  neu.AGEffektAus = jetzt.AGEffektAus;
  neu.LAZVergleichAus = jetzt.LAZVergleichAus;
  neu.ImmerVordergrund = jetzt.ImmerVordergrund;
  neu.FarbAuswahl = jetzt.FarbAuswahl;
  neu.FarbTabelle = jetzt.FarbTabelle;
  neu.StartFertig = jetzt.StartFertig;
  neu.Dez2015Gezeigt = jetzt.Dez2015Gezeigt;
  neu.UmwidmungLaeuft = jetzt.UmwidmungLaeuft;
  neu.Diagrammform = jetzt.Diagrammform;
  neu.Bildfaktor = jetzt.Bildfaktor;
  neu.Starthoehe = jetzt.Starthoehe;
  neu.GrossMerk = jetzt.GrossMerk;
  // The printer and the print settings of the run.
  neu.DruckerGemerkt = jetzt.DruckerGemerkt;
  neu.DruckAktion = jetzt.DruckAktion;
  neu.DruckRandLinks = jetzt.DruckRandLinks;
  neu.DruckRandOben = jetzt.DruckRandOben;
  neu.DruckMitEuro = jetzt.DruckMitEuro;
  neu.DruckerDauerhaft = jetzt.DruckerDauerhaft;
  neu.FusszeileDrucken = jetzt.FusszeileDrucken;
  neu.FussAnfangstext = jetzt.FussAnfangstext;
  neu.FussZeilen = jetzt.FussZeilen;
  neu.VorschauDrucken = jetzt.VorschauDrucken;
  // The comparisons' settings, headings and their last run's inputs, kept for their windows.
  neu.VergleichModus = jetzt.VergleichModus;
  neu.VergleichLaeuft = jetzt.VergleichLaeuft;
  neu.VergleichBetrag = jetzt.VergleichBetrag;
  neu.AusgangsNettoText = jetzt.AusgangsNettoText;
  neu.VornachUeberschrift = jetzt.VornachUeberschrift;
  neu.StaffelUeberschrift = jetzt.StaffelUeberschrift;
  neu.VorNachFolgejahr = jetzt.VorNachFolgejahr;
  neu.VorNachZuschuss = jetzt.VorNachZuschuss;
  neu.VorNachGKV = jetzt.VorNachGKV;
  neu.VorNachVWLweg = jetzt.VorNachVWLweg;
  neu.VorNachVWLBleibt = jetzt.VorNachVWLBleibt;
  neu.VorNachBetrag = jetzt.VorNachBetrag;
  neu.VorNachKVSatzNeu = jetzt.VorNachKVSatzNeu;
  neu.VorNachKVZusatzNeu = jetzt.VorNachKVZusatzNeu;
}

}  // namespace

std::unique_ptr<const Neuanfang> NeuanfangFesthalten(const Rechenkontext& k) {
  return std::make_unique<const Neuanfang>(Neuanfang{k.rs, static_cast<const LohnBasisWerte&>(k.lohn), k.lauf});
}

void NeuanfangHerstellen(Rechenkontext& k, const Neuanfang& anfang) {
  Rechenstand neu = anfang.rs;
  ProgrammteilUebernehmen(k.rs, neu);
  k.rs = std::move(neu);
  // The main window's own values: its options of the run stay, the rest begins again.
  LohnBasisWerte& werte = k.lohn;
  LohnBasisWerte neueWerte = anfang.werte;
  neueWerte.WechselAnpassen = werte.WechselAnpassen;
  neueWerte.ProzentAnzeige = werte.ProzentAnzeige;
  neueWerte.ProfilLaedt = werte.ProfilLaedt;
  werte = std::move(neueWerte);
  k.lauf = anfang.lauf;
}

}  // namespace tarvex::core
