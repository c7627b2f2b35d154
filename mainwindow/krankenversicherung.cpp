// The statutory health-insurance rate on the main window: up to 2014 the rate scroll bar
// HBildlauf1 (free before 2009, fixed by law from 2009), from 2015 the insurer's extra rate in
// the combo KVPLUSCmb, and the hints of both.
#include <string>

#include "core/rechnung/eingabefelder.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::mainwindow {

namespace {

namespace msg = platform::msg;

// The employee draws a statutory old-age pension: the reduced general rate applies from 2009.
bool Altersrentner(const core::Rechenstand& rs) { return rs.Alter64 == 1 && rs.AltersrentenBezug == 1; }

// Status-line text over the rate label by period.
std::string SatzHinweis(const core::Rechenstand& rs) {
  const bool rentner = Altersrentner(rs);
  if (!core::AbMonat(rs, 2005, 7))
    return "Änderung des Beitragssatzes über den Regler: Pfeil +/- 0,1%, Zwischenraum +/- 1%";
  if (rs.JahrCode <= core::JC(2008)) {
    return "Änderung des Beitragssatzes (AN+AG hälftig) über den Regler, Sonderbeitrag nur für AN von 0,9%";
  }
  if (rs.JahrCode == core::JC(2009) && rs.RechenMonat <= 6) {
    return rentner ? "Ab 2009 geminderter Beitragssatz von 14,9% (7,9% AN + 7,0% AG) bei Altersrentnern (alle GKV)!"
                   : "Ab 2009 fester Beitragssatz von 15,5% (8,2% AN + 7,3% AG) für alle gesetzlichen "
                     "Krankenversicherungen!";
  }
  if (rs.JahrCode <= core::JC(2010)) {
    return rentner ? "Ab 1.7.2009 geminderter Beitragssatz von 14,3% (7,6% AN + 6,7% AG) bei Altersrentnern "
                     "(alle GKV)!"
                   : "Ab 1.7.2009 fester Beitragssatz von 14,9% (7,9% AN + 7,0% AG) für alle gesetzlichen "
                     "Krankenversicherungen!";
  }
  if (rs.JahrCode <= core::JC(2014)) {
    return rentner ? "Ab 1.1.2011 geminderter Beitragssatz von 14,9% (7,9% AN + 7,0% AG) bei Altersrentnern "
                     "(alle GKV)!"
                   : "Ab 1.1.2011 fester Beitragssatz von 15,5% (8,2% AN + 7,3% AG) für alle gesetzlichen "
                     "Krankenversicherungen!";
  }
  return "Abweichenden Zusatzbeitrag einfach in das Feld eingeben!";
}

}  // namespace

void Lohn::KrankenversicherungVerbinden() {
  HBildlauf1.hint = "Einstellen des korrekten Krankenversicherungsbeitrags (Freiw. + priv. Vers. über Einstellungen!)";

  KVPLUSListeFuellen();
}

// In the user's number format, which may differ from the design's.
void Lohn::KVPLUSListeFuellen() { core::KVPLUSListeFuellen(*this, rs.separators.decimal); }

void Lohn::HBildlauf1_Change() { HBildlauf1_Scroll(); }

void Lohn::HBildlauf1_Scroll() { core::HBildlauf1_Scroll(k_); }

void Lohn::KVPLUSCmb_Change() { core::KVPLUSCmb_Change(k_); }

void Lohn::KVPLUSCmb_Validate() { core::KVPLUSCmb_Validate(k_); }

void Lohn::KVPLUSCmb_Click() { KVPLUSCmb_Change(); }

void Lohn::KVPLUSCmb_GotFocus() {
  // The user's number format is known only once the window has started.
  KVPLUSListeFuellen();
  lblStatus.SetCaption("Abweichende Werte bitte direkt eingeben!");
}

void Lohn::SatzKrankK_MouseMove() { lblStatus.SetCaption(SatzHinweis(rs)); }

}  // namespace tarvex::mainwindow
