#include "mainwindow/form2.hpp"

#include "core/tarif/kalender.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"

namespace tarvex::mainwindow {

namespace pf = tarvex::platform;

namespace {

constexpr int kInnenBreite = 6465;
constexpr int kInnenHoehe = 5265;

}  // namespace

Form2::Form2(Lohn& lohn) : pf::Form("Form2"), lohn_(lohn), anschrift_(Vertriebsanschrift_lesen(lohn.rs.IniPfad)) {
  // The tab's text in a frame, the row of tabs right below it.
  // clang-format off
  Build({{On(&Form::onLoad, &Form2::Form_Load)},
         {
             {&Anzeige1,     nullptr,    {120, 120, 480, 480},
              nullptr, {On(&pf::Image::onClick, &Form2::Anzeige1_Click)}},
             pf::WithFont({&Bezeichnung6, nullptr,    {720, 90, 5625, 330}, nullptr}, pf::Font{"Arial", 12.0, true}),
             {&Label1,       nullptr,    {720, 420, 5625, 240}, "Version 11.0"},
             pf::WithFont({&Label2,       nullptr,    {720, 660, 5625, 240}, nullptr}, pf::Font{"Arial", 8.25, false}),
             {&Frame3D1,     nullptr,    {120, 1020, 6225, 3255}},
             pf::WithFont({&Bezeichnung4, &Frame3D1,  {120, 120, 5985, 3015}, nullptr}, pf::Font{"Arial", 9.75, false}),
             {&SSTab1,       nullptr,    {120, 4275, 6225, 375},
              nullptr, {On(&pf::TabStrip::onClick, &Form2::SSTab1_Click)}, 0},
             {&Befehl1,      nullptr,    {120, 4770, 6225, 375}, "&OK - Jetzt weiß ich Bescheid!",
              {On(&pf::CommandButton::onClick, &Form2::Befehl1_Click)}, 1},
         }});
  // clang-format on
  SetCaption("Info");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);

  Anzeige1.stretch = true;
  Bezeichnung6.SetForeColour(pf::kBlue);
  Bezeichnung4.wordWrap = true;
  SSTab1.SetTabs({"Autor", "Version", "Dateien", "Haftung", "Abweichungen"});
  Befehl1.defaultButton = true;
  Befehl1.cancelButton = true;
}

void Form2::Form_Load() {
  Anzeige1.SetPicture(lohn_.icon);
  Label1.SetCaption(std::string("Version ") + kVersion);
  Bezeichnung6.SetCaption(lohn_.rs.TitelVorsatz);
  Label2.SetCaption("Als Berechnungsjahr ist gewählt: " + std::to_string(core::Kalenderjahr(lohn_.rs.JahrCode)));
  if (lohn_.mnuFenstergross.checked) {
    // The inner area grows by half, the frame keeps its size; the controls follow.
    borderStyle = pf::BorderStyle::Sizable;
    SetAutoScale(true);
    Resize(width - scaleWidth + scaleWidth * 3 / 2, height - scaleHeight + scaleHeight * 3 / 2);
  }
  Fenster_zentrieren(*this, lohn_.dienste.screen);
  SSTab1_Click(SSTab1.tab());
}

void Form2::SSTab1_Click(int) { Bezeichnung4.SetCaption(Registertext(SSTab1.tab())); }

void Form2::Befehl1_Click() { lohn_.dienste.forms.Unload(*this); }

void Form2::Anzeige1_Click() { lohn_.dienste.forms.Unload(*this); }

void Form2::Form_MouseMove() { lohn_.lblStatus.SetCaption(""); }

std::string Form2::Registertext(int tab) const {
  // Lines are broken by a carriage return, as the label shows them.
  const Vertriebsanschrift& a = anschrift_;
  switch (tab) {
    case 0:
      return "Dieses Programm wird Ihnen geliefert und betreut von:\r\r" + a.name + "\r" + a.strasse + "\r" + a.ort +
             "\r\rTelefax: " + a.fax + "\rE-Mail: " + a.email +
             "\r\rFragen, Anregungen und Update-Bestellungen richten Sie bitte an diese Anschrift.";
    case 1:
      return std::string("Version ") + kVersion +
             "\r\rBerechnungsjahre 1992 bis 2023\rProgrammstand: Juli 2023\r\r"
             "Beitragssätze und Beitragsbemessungsgrenzen eines späteren Jahres können Sie in den "
             "Starteinstellungen selbst eintragen; eine geänderte Steuerberechnung bringt erst ein Update.";
    case 2:
      return "tarvex\rTARVEX.INI, LIESMICH.TXT, BEISPIEL.EIN\rtarvexset, TARVEX.PDF\r\r"
             "Dazu die Laufzeitbibliotheken:\r"
             "Qt 6: Core, Gui, Widgets, PrintSupport, Svg, Charts, DBus\r"
             "libsodium\r"
             "libstdc++ und libgcc (C++-Laufzeit)";
    case 3:
      return "Alle Berechnungen wurden sorgfältig nach den gesetzlichen Vorschriften und den amtlichen "
             "Programmablaufplänen erstellt und geprüft. Für die Richtigkeit der Ergebnisse kann dennoch keine "
             "Gewähr übernommen werden. Eine Haftung für Schäden aus der Verwendung des Programms oder seiner "
             "Ergebnisse ist ausgeschlossen, soweit das Gesetz es zulässt.\r\r"
             "Die Nutzung des Programms richtet sich nach den Lizenzbedingungen Ihres Vertriebspartners.";
    case 4:
      return "Ziel des Programms ist es, dem Arbeitnehmer einen besseren Überblick über die Abzüge von seinem "
             "eigenen Einkommen zu geben. Abweichungen von den amtlichen Tabellen sind nicht beabsichtigt.\r\r"
             "Das Programm ersetzt keine Lohnbuchhaltung: Es berücksichtigt nicht alle Sonderfälle, führt kein "
             "Lohnjournal und kennt als Lohnzahlungszeitraum nur den Monat.";
    default:
      return "";
  }
}

// ---- The main window opens it ------------------------------------------------------------

void Lohn::mnuInfo_Click() {
  Form2 fenster(*this);
  dienste.forms.ShowModal(fenster);
}

}  // namespace tarvex::mainwindow
