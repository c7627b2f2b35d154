#include "mainwindow/faq_form.hpp"

#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"

namespace tarvex::mainwindow {

namespace {

constexpr int kInnenBreite = 5535;
constexpr int kInnenHoehe = 4245;

struct Eintrag {
  const char* frage;
  const char* antwort;
};

// The questions in list order with their answers. Each answer fits the answer label
// (5295 x 3075 twips in 9.75-point bold type).
constexpr Eintrag kEintraege[21] = {
    {"Adressen im Ausdruck einbinden?",
     "Tragen Sie Name und Anschrift in das Kommentarfeld des Hauptfensters ein. Im Ausdruck, etwa als "
     "Einkommensnachweis, stehen sie unter den Titelzeilen, genau dort, wo bei einem dreifach gefalteten Blatt "
     "das Fenster eines Briefumschlags liegt."},
    {"Anpassungen beim Jahreswechsel...",
     "Beitragsbemessungsgrenzen und Beitragssätze der Sozialversicherung müssen jedes Jahr angepasst werden. "
     "Sie werden meist im Oktober oder November bekanntgegeben; für das kommende Jahr enthält das Programm "
     "deshalb geschätzte Werte, die Sie in den Starteinstellungen ändern können. Die Steuerberechnung lässt "
     "sich dagegen nicht anpassen."},
    {"Besondere Tabelle, Beamte",
     "Die besondere Tabelle gilt für Beamte und beherrschende Gesellschafter-Geschäftsführer: keine "
     "Rentenversicherung und eine gekürzte Vorsorgepauschale. Ein Klick mit der rechten Maustaste auf diese "
     "Option lässt zusätzlich alle Sozialversicherungsbeiträge weg."},
    {"Dateien *.EIN löschen...",
     "Einkommens-Dateien (*.ein) löschen Sie mit dem Dateimanager Ihres Systems, zum Beispiel in dem Ordner, "
     "den Sie im Menü \"Einstellungen\" unter \"Speicherorte festlegen\" gewählt haben."},
    {"Hochrechnung Netto auf Brutto (Wunschnetto)",
     "Nehmen Sie zuerst alle Einstellungen für Ihren Fall vor (Steuerklasse, Kinder, Versicherungen usw.). "
     "Klicken Sie dann auf das Feld des Netto-Einkommens und geben Sie das gewünschte Netto ein: das Programm "
     "sucht das passende Brutto. So lässt sich auch die Wirkung einer Nettolohnvereinbarung zeigen."},
    {"Kindergeld auf Formular ausgeben",
     "Auf der Registerkarte \"Sonst2/BAV\" der Einstellungen gibt es ein Kästchen, das das Kindergeld als "
     "Nettobezug ausweist, wenn der Arbeitgeber es auszahlt (öffentlicher Dienst). Der Betrag wird berechnet; "
     "einen abweichenden Betrag tragen Sie als Netto-Zuschlag ein. Der Text lässt sich überschreiben."},
    {"Kindergeld-Feld ankreuzen?",
     "Seit 1996 wird die Lohnsteuer ohne Kinderfreibeträge berechnet, weil Kindergeld gezahlt wird (bei "
     "Eheleuten an einen Ehegatten; beide kreuzen das Kästchen an). Für Kirchensteuer und "
     "Solidaritätszuschlag zählen die Freibeträge weiterhin. Ohne Häkchen zeigt das Programm die "
     "Maßstabsteuer mit den Freibeträgen."},
    {"Drucken funktioniert nicht richtig",
     "Zum Drucken werden die Schriftarten Arial und Courier New gebraucht. Gedruckt wird auf dem "
     "Standarddrucker des Systems im dort eingestellten Format; einen anderen Drucker wählen Sie für diesen "
     "Programmlauf im Menü \"Datei\". Nötig ist DIN A4 hochkant. Netzwerkdrucker können Probleme bereiten; "
     "installieren Sie den aktuellen Druckertreiber."},
    {"Geringfügig Beschäftigte (MiniJobs)",
     "Ein Verdienst bis 400 Euro im Monat (ab 2013 bis 450 Euro, ab Oktober 2022 bis 520 Euro) wird "
     "standardmäßig als geringfügige Beschäftigung (Minijob) berechnet. Weitere Möglichkeiten bieten die "
     "Einstellungen der Sozialversicherungen."},
    {"Gleitzone zwischen 400/450 und 800/850 Euro",
     "Vom 1. April 2003 an zahlen Arbeitnehmer mit einem Verdienst zwischen 400 und 800 Euro (ab 2013 "
     "zwischen 450 und 850 Euro) verminderte Beiträge zur Sozialversicherung (Gleitzone). Die Einstellungen "
     "der Sozialversicherungen bieten Optionen dazu. Für Auszubildende gilt die Gleitzone nicht."},
    {"GKV-Sonderbeitrag von 0.9% ab 1.7.2005",
     "Den Sonderbeitrag von 0,9 % zur Krankenversicherung, den der Arbeitnehmer vom 1. Juli 2005 an allein "
     "zahlt, berechnet das Programm automatisch. Geben Sie den ermäßigten Beitragssatz und den Monat richtig "
     "ein. Ein Klick mit der rechten Maustaste auf ein Beitragsfeld zeigt die Anteile von Arbeitnehmer und "
     "Arbeitgeber."},
    {"Kann man die grellen Farben ändern?",
     "Ja. Im Menü \"Ansicht\" stehen unter \"Farben\" neben der Standardfarbgebung vier weitere Farbschemen "
     "zur Wahl; ein eigenes Farbschema legen Sie in den Starteinstellungen fest."},
    {"Ist eine Vollbilddarstellung möglich?",
     "Das Fenster lässt sich im Menü \"Ansicht\" auf das 1,5fache vergrößern. Eine Darstellung über den "
     "ganzen Bildschirm ist nicht möglich."},
    {"Geschäftsführer/Gesellschafter einer GmbH",
     "Geschäftsführer und Gesellschafter einer GmbH sind oft von der Versicherungspflicht befreit. Klicken Sie "
     "dann mit der rechten Maustaste auf die Option der besonderen Tabelle oben rechts im Hauptfenster: das "
     "Programm rechnet ohne Sozialversicherungsbeiträge."},
    {"Zusätzlichen Freibetrag eingeben",
     "Klicken Sie im Hauptfenster auf das Feld des weiteren eingetragenen Freibetrags und geben Sie den "
     "Monatsbetrag ein."},
    {"Wie Starteinstellungen ändern?",
     "Das Einstellungsprogramm erreichen Sie im Menü \"Einstellungen\" mit \"Starteinstellungen\" oder über "
     "das Anwendungsmenü Ihrer Arbeitsumgebung."},
    {"Warum Starteinstellungen ändern?",
     "In den Starteinstellungen legen Sie Ihre persönlichen Vorgaben fest (Steuerklasse, Bundesland, "
     "Krankenkassenbeitrag, Kirchensteuer) und tragen geschätzte Werte für das kommende Jahr ein. So bleibt "
     "das Programm ohne Update aktuell, solange sich das Gesetz nicht ändert. Wann das Programm erstellt "
     "wurde, zeigt das Info-Fenster."},
    {"Steuerfreies Einkommen ermitteln",
     "Ohne Kinderfreibeträge ist die angezeigte Summe der Freibeträge das Brutto, bei dem erstmals Lohnsteuer "
     "anfällt. Mit Kindern ist es das Brutto, bei dem Lohnsteuer und Solidaritätszuschlag zusammen so hoch "
     "sind wie das Kindergeld."},
    {"Steuerklassenwahl bei Eheleuten",
     "Tragen Sie die Kinderfreibeträge richtig ein; sie sind für beide Ehegatten fast immer gleich. In "
     "Steuerklasse V gibt es keine Kinderfreibeträge; das berücksichtigt das Programm selbst."},
    {"Pflegeversicherung in Sachsen?",
     "Der Schalter für den Feiertagsausgleich der Pflegeversicherung ist in fast allen Bundesländern "
     "eingeschaltet, in Sachsen ausgeschaltet. Dort zahlt der Arbeitgeber weniger: bis Juni 2008 Arbeitgeber "
     "0,35 % und Arbeitnehmer 1,35 %, ab Juli 2008 Arbeitgeber 0,475 % und Arbeitnehmer 1,475 %."},
    {"Stundenlohnrechner!",
     "Der Stundenlohnrechner im Menü \"Berechnungen\" addiert bis zu 8 Stundenzahlen mal Stundensätze und "
     "übernimmt die Summe. Seine Werte bleiben bis zum Ende des Programmlaufs erhalten; Stundenprofile lassen "
     "sich speichern und laden."},
};

}  // namespace

FAQForm::FAQForm(Lohn& lohn) : platform::Form("FAQForm"), lohn_(lohn) {
  // clang-format off
  Build({{On(&Form::onLoad, &FAQForm::Form_Load)},
         {
             {&FAQKombo,  nullptr, {120, 120, 5295, 315},
              "Combo1", {On(&platform::ComboBox::onClick, &FAQForm::FAQKombo_Click)}, 0},
             platform::WithFont({&FAQTextor, nullptr, {120, 555, 5295, 3075},
              nullptr}, platform::BoldFont(9.75)),
             {&Command1,  nullptr, {1868, 3750, 1800, 375},
              "&Schließen", {On(&platform::CommandButton::onClick, &FAQForm::Command1_Click)}, 1},
         }});
  // clang-format on
  SetCaption("FAQ - Häufige Fragen");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);

  FAQKombo.holdsNumber = false;  // the questions
  FAQTextor.transparent = true;
  FAQTextor.wordWrap = true;
  Command1.cancelButton = true;
}

void FAQForm::Form_Load() {
  Fenster_zentrieren(*this, lohn_.dienste.screen);
  for (size_t i = 0; i < Fragen.size(); ++i) {
    Fragen[i] = kEintraege[i].frage;
    Antworten[i] = kEintraege[i].antwort;
  }
  FAQKombo.Clear();
  for (const std::string& frage : Fragen) FAQKombo.AddItem(frage);
  FAQKombo.SetListIndex(0);  // shows the first answer through the click
}

void FAQForm::FAQKombo_Click() {
  const int index = FAQKombo.listIndex();
  if (index < 0 || index >= static_cast<int>(Antworten.size())) return;
  FAQTextor.SetCaption(Antworten[static_cast<size_t>(index)]);
}

void FAQForm::Command1_Click() { lohn_.dienste.forms.Unload(*this); }

// ---- The main window opens it ------------------------------------------------------------

void Lohn::mnuFAQ_Click() {
  FAQForm fenster(*this);
  dienste.forms.ShowModal(fenster);
}

}  // namespace tarvex::mainwindow
