#include "mainwindow/fensterregister.hpp"

#include <utility>

#include "mainwindow/lohn.hpp"

namespace tarvex::mainwindow {

void Fensterregister::Anmelden(Aufruf aufruf, Fensterbefehl befehl) { befehle_[aufruf] = std::move(befehl); }

void Fensterregister::Aufrufen(Lohn& lohn, Aufruf aufruf, const Aufrufdaten& daten) const {
  const auto it = befehle_.find(aufruf);
  if (it != befehle_.end()) {
    it->second(lohn, daten);
    return;
  }
  FunktionFehlt(lohn.dienste.messages, Aufruftitel(aufruf, daten.index));
}

void Fensterregister::AbleitungAnmelden(Einstellungsableitung ableitung) { ableitung_ = std::move(ableitung); }

Einstellungstexte Fensterregister::Ableiten(Lohn& lohn) const {
  if (!ableitung_) return {};
  return ableitung_(lohn);
}

const Fensterregister& Fensterregister::Leer() {
  static const Fensterregister leer;
  return leer;
}

void Registrieren(Fensterregister& fenster) {
  fenster.Anmelden(Aufruf::Form2, [](Lohn& lohn, const Aufrufdaten&) { lohn.mnuInfo_Click(); });
  fenster.Anmelden(Aufruf::FAQForm, [](Lohn& lohn, const Aufrufdaten&) { lohn.mnuFAQ_Click(); });
  fenster.Anmelden(Aufruf::Form333, [](Lohn& lohn, const Aufrufdaten&) { lohn.mnubestellschein_Click(); });
}

std::string Aufruftitel(Aufruf aufruf, int16_t index) {
  switch (aufruf) {
    case Aufruf::Op_zeigen:
      return "Einstellungen";
    case Aufruf::mnuDat_Click:
      switch (index) {
        case 0:
          return "Neu";
        case 1:
          return "Öffnen";
        case 2:
          return "Speichern";
        case 3:
          return "Speichern unter";
        case 5:
          return "Drucken";
        case 6:
          return "Drucker wählen";
        case 8:
          return "Export";
        case 10:
          return "Beenden";
        default:
          return index >= 12 && index <= 16 ? "Gemerkte Datei öffnen" : "Datei";
      }
    case Aufruf::paar:
      return "Steuerklassenwahl";
    case Aufruf::Form4:
      return "Stundenlohnrechner";
    case Aufruf::Form2:
      return "Info";
    case Aufruf::FAQForm:
      return "FAQ - Häufige Fragen";
    case Aufruf::TabSchau:
      return "Lohnsteuertabellen";
    case Aufruf::Form8:
      return "Speicherorte festlegen";
    case Aufruf::Form333:
      return "Update-Bestellung";
    case Aufruf::mnuStaffel_Click:
      return "Staffelberechnung Altersvorsorge";
    case Aufruf::mnuvornach_Click:
      return "Vorher/Nachher Altersvorsorge";
    case Aufruf::mnualterver_Click:
      return "Vergleich Altersvorsorge (brutto)";
    case Aufruf::Hochrech_nackig:
      return "Vergleich Altersvorsorge (netto)";
    case Aufruf::mnuerhoh_Click:
      return "Lohnerhöhungen";
    case Aufruf::mnuLebensAZ_Click:
      return "Vergleich LAZ-Konto (brutto)";
    case Aufruf::mnuLAZnetto_Click:
      return "Vergleich LAZ-Konto (gesamt)";
    case Aufruf::mnuukasse_Click:
      return index == 1 ? "Hochrechnung LAZ-Konto" : "Hochrechnung AN-fin. U-Kasse";
    case Aufruf::mnuUmwid_Click: {
      static const char* const kZiele[] = {"VWL in U-Kasse", "VWL in Pensionskasse", "VWL in Pensionsfonds",
                                           "VWL in DV §3 Nr. 63"};
      return index >= 0 && index <= 3 ? kZiele[index] : "Umwidmung VWL";
    }
    case Aufruf::Historiensicht:
      return "Statistik 1992-2007";
    case Aufruf::Form1:
      return "Gesetzliche Krankenversicherungen";
    case Aufruf::pkw:
      return "Private PKW-Nutzung (ab 1996)";
    case Aufruf::Form3:
      return "Aufteilung der Abgaben";
  }
  return "Hinweis!";
}

const char* Aufrufname(Aufruf aufruf) {
  switch (aufruf) {
    case Aufruf::Op_zeigen:
      return "Op_zeigen";
    case Aufruf::mnuDat_Click:
      return "mnuDat_Click";
    case Aufruf::paar:
      return "paar";
    case Aufruf::Form4:
      return "Form4";
    case Aufruf::Form2:
      return "Form2";
    case Aufruf::FAQForm:
      return "FAQForm";
    case Aufruf::TabSchau:
      return "TabSchau";
    case Aufruf::Form8:
      return "Form8";
    case Aufruf::Form333:
      return "Form333";
    case Aufruf::mnuStaffel_Click:
      return "mnuStaffel_Click";
    case Aufruf::mnuvornach_Click:
      return "mnuvornach_Click";
    case Aufruf::mnualterver_Click:
      return "mnualterver_Click";
    case Aufruf::Hochrech_nackig:
      return "Hochrech_nackig";
    case Aufruf::mnuerhoh_Click:
      return "mnuerhoh_Click";
    case Aufruf::mnuLebensAZ_Click:
      return "mnuLebensAZ_Click";
    case Aufruf::mnuLAZnetto_Click:
      return "mnuLAZnetto_Click";
    case Aufruf::mnuukasse_Click:
      return "mnuukasse_Click";
    case Aufruf::mnuUmwid_Click:
      return "mnuUmwid_Click";
    case Aufruf::Historiensicht:
      return "Historiensicht";
    case Aufruf::Form1:
      return "Form1";
    case Aufruf::pkw:
      return "pkw";
    case Aufruf::Form3:
      return "Form3";
  }
  return "?";
}

void FunktionFehlt(platform::MessageService& meldungen, const std::string& was) {
  meldungen.MsgBox(kFunktionFehlt, platform::msg::kInformation, was);
}

}  // namespace tarvex::mainwindow
