/*
 * Copies the window's calculation state and displayed texts into one record by value, so the body
 * and the footer of a page describe the same moment. Some captions are more than print text: the
 * line builder parses them back into numbers, so their format matters here.
 */
#include "printing/berichtsstand.hpp"

#include "mainwindow/lohn.hpp"

namespace tarvex::printing {

Berichtsstand Berichtsstand_aufnehmen(const mainwindow::Lohn& lohn) {
  Berichtsstand s;
  s.rs = lohn.rs;
  // The cast copies just the base-class part of the window, not the window itself.
  s.werte = static_cast<const core::LohnBasisWerte&>(lohn);
  s.VorPausch = {lohn.VorPausch(0).caption, lohn.VorPausch(1).caption};
  // Selects which of the two VorPausch captions is printed: 1 takes the second, any other value
  // the first.
  s.Tabelle = lohn.LStTabelleInKraft();
  s.Sorge = lohn.Sorge.caption;
  s.Steuerklassenwahl = lohn.Steuerklassenwahl.caption;
  s.Kinderfreibetraegewahl = lohn.Kinderfreibetraegewahl.caption;
  s.OhnSol = lohn.OhnSol.value();
  s.Bezeichnung34 = lohn.Bezeichnung34.caption();
  s.Bezeichnung13 = lohn.Bezeichnung13.caption();
  // Read back as a number after dropping a three-character currency suffix; unreadable text raises
  // Berichtsfehler unless the constant rate is active.
  s.SonstFreiBetrag = lohn.SonstFreiBetrag.caption();

  s.Bezeichnung3 = lohn.Bezeichnung3.caption();
  s.Bezeichnung6 = lohn.Bezeichnung6.caption();
  s.Bezeichnung18 = lohn.Bezeichnung18.caption();
  // The report replaces the last character with " %", so "12,5%" prints as "12,5 %".
  s.Prozent = lohn.Prozent.caption();
  s.niftometer11 = lohn.niftometer11.floodPercent;
  s.niftometer22 = lohn.niftometer22.floodPercent;

  s.Kommentar = lohn.Kommentar.text();
  s.Bezeichnung23 = lohn.Bezeichnung23.caption();
  s.FusszeileZusatz = lohn.FusszeileZusatz;

  s.Bezeichnung4 = lohn.Bezeichnung4.caption();
  s.Bezeichnung38 = lohn.Bezeichnung38.caption();
  s.Bezeichnung2 = lohn.Bezeichnung2.caption();
  s.Bezeichnung22 = lohn.Bezeichnung22.caption();
  s.Bezeichnung14 = lohn.Bezeichnung14.caption();
  s.Bezeichnung8 = lohn.Bezeichnung8.caption();
  s.Bezeichnung11 = lohn.Bezeichnung11.caption();
  s.Bezeichnung7 = lohn.Bezeichnung7.caption();
  s.Bezeichnung21 = lohn.Bezeichnung21.caption();

  // Parsed again to derive the taxable gross, so it must stay a money text.
  s.BruttoEinkommen = lohn.BruttoEinkommen.caption();
  s.VorteilsGeld = lohn.VorteilsGeld.caption();
  s.PauschAnz = lohn.PauschAnz.caption();
  s.Steuern = lohn.Steuern.caption();
  s.SoliBei = lohn.SoliBei.caption();
  s.KirchSteuer = lohn.KirchSteuer.caption();
  s.KrankBei = lohn.KrankBei.caption();
  s.RentBei = lohn.RentBei.caption();
  s.ArbeitslosBei = lohn.ArbeitslosBei.caption();
  s.PflegeBei = lohn.PflegeBei.caption();
  s.VermLeistu = lohn.VermLeistu.caption();
  s.NettoE = lohn.NettoE.caption();
  s.NettoP = lohn.NettoP.caption();
  return s;
}

}  // namespace tarvex::printing
