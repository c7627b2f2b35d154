#include "mainwindow/form333.hpp"

#include <stdexcept>

#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/canvas/textblock.hpp"
#include "platform/forms/palette.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/services/print_error_message.hpp"

namespace tarvex::mainwindow {

namespace pf = tarvex::platform;

namespace {

constexpr int kInnenBreite = 6900;
constexpr int kInnenHoehe = 7035;
// The consent to the storage of the order's data, beside its check box.
constexpr const char* kZustimmung =
    "Ich stimme der Datenspeicherung zur Belieferung und der Aboabwicklung zu. Diese Zustimmung kann ich "
    "jederzeit widerrufen.";

std::string Tabs(int anzahl) { return std::string(static_cast<size_t>(anzahl), '\t'); }

// A text with each of its line breaks (CR LF, CR or LF) as CR LF, as a text block takes them.
std::string MitCrLf(const std::string& text) {
  std::string ergebnis;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ergebnis += "\r\n";
    } else {
      ergebnis += c;
    }
  }
  return ergebnis;
}

}  // namespace

Vertriebsanschrift Vertriebsanschrift_lesen(const std::string& iniPfad) {
  Vertriebsanschrift a;
  if (iniPfad.empty()) return a;
  const auto lesen = [&iniPfad](const char* schluessel, std::string& wert) {
    wert = pf::GetPrivateProfileString("Vertrieb", schluessel, wert, 128, iniPfad);
  };
  lesen("Anrede", a.anrede);
  lesen("Name", a.name);
  lesen("Strasse", a.strasse);
  lesen("Ort", a.ort);
  lesen("Fax", a.fax);
  lesen("EMail", a.email);
  return a;
}

Form333::Form333(Lohn& lohn) : pf::Form("Form333"), lohn_(lohn), anschrift_(Vertriebsanschrift_lesen(lohn.rs.IniPfad)) {
  // The boxes with their captions to the left; the rows lie 300 twips apart. Tab order: the
  // boxes, the two checks, then the buttons.
  using B = pf::CommandButton;
  // clang-format off
  Build({{On(&Form::onLoad, &Form333::Form_Load)},
         {
             pf::WithFont({&bezeichnung1_0_,   nullptr, {120, 60, 6660, 570},
              nullptr}, pf::BoldFont(12.0)),
             {&Bezeichnung4,      nullptr, {120, 660, 6660, 255},
              "Preis des Updates (Einzelplatz, Download):  15 Euro  incl. MwSt."},
             {&bezeichnung2_10_,  nullptr, {120, 1140, 6660, 240},
              "Updates für mehrere Arbeitsplätze bestellen Sie bitte gesondert."},
             {&bezeichnung2_4_,   nullptr, {120, 1380, 6660, 255},
              "(Ausdruck erfolgt auf ausgewähltem Drucker auf das dort eingestellte Format)"},
             {&Bezeichnung3(0),   nullptr, {240, 1680, 1500, 255}, "Firma"},
             {&Bezeichnung3(1),   nullptr, {240, 1980, 1500, 255}, "Name, Vorname"},
             {&Bezeichnung3(2),   nullptr, {240, 2280, 1500, 255}, "Straße/Postfach"},
             {&Bezeichnung3(3),   nullptr, {240, 2580, 1500, 255}, "PLZ/Ort"},
             {&Bezeichnung3(4),   nullptr, {240, 2880, 1500, 255}, "Telefon"},
             {&Bezeichnung3(5),   nullptr, {3855, 2880, 735, 255}, "Telefax"},
             {&Bezeichnung3(6),   nullptr, {240, 3180, 1500, 255}, "E-Mail"},
             {&Bezeichnung3(7),   nullptr, {240, 3510, 1500, 255}, "Anregungen:"},
             {&Text1,             nullptr, {1800, 1650, 4905, 285}, nullptr, {}, 0},
             {&Text2,             nullptr, {1800, 1950, 4905, 285}, nullptr, {}, 1},
             {&Text3,             nullptr, {1800, 2250, 4905, 285}, nullptr, {}, 2},
             {&Text7,             nullptr, {1800, 2550, 855, 285}, nullptr, {}, 3},
             {&Text4,             nullptr, {2700, 2550, 4005, 285}, nullptr, {}, 4},
             {&Text5,             nullptr, {1800, 2850, 1935, 285}, nullptr, {}, 5},
             {&Text8,             nullptr, {4650, 2850, 2055, 285}, nullptr, {}, 6},
             {&Text9,             nullptr, {1800, 3150, 4905, 285}, nullptr, {}, 7},
             {&Anreg,             nullptr, {1800, 3480, 4905, 1155}, nullptr, {}, 8},
             {&Label7,            nullptr, {120, 5160, 6660, 255}, "Das Abonnement (ergänzend zur Bestellung):"},
             {&Check1,            nullptr, {120, 5520, 6660, 255},
              "Bitte bis auf &Widerruf jeweils zum Jahreswechsel Update zusenden", {}, 9},
             {&Label6,            nullptr, {120, 5790, 6660, 255},
              "Zum Preis von 15 € (incl. ges. MwSt) per Download."},
             {&Befehl1,           nullptr, {120, 6060, 2880, 375},
              "&Bestellung des Updates drucken", {On(&B::onClick, &Form333::Befehl1_Click)}, 11},
             {&Command1,          nullptr, {3120, 6060, 1740, 375},
              "&Drucker wählen", {On(&B::onClick, &Form333::Command1_Click)}, 12},
             {&Befehl2,           nullptr, {4980, 6060, 1800, 375},
              "&Schließen", {On(&B::onClick, &Form333::Befehl2_Click)}, 13},
             pf::WithFont({&DatenschutzChk,    nullptr, {120, 6480, 6660, 435}, kZustimmung, {}, 10}, pf::Font{"Arial", 8.25, false}),
         }});
  // clang-format on
  SetCaption("Update-Bestellung");
  controlBox = false;  // closed only with its own button
  MakeFixedDialog(kInnenBreite, kInnenHoehe);

  pf::Label& kopf = Bezeichnung1(0);
  kopf.SetForeColour(pf::kBlue);
  kopf.SetAlignment(pf::Alignment::Centre);
  for (pf::TextBox* anschrift : {&Text1, &Text2, &Text3, &Text7, &Text4, &Text5, &Text8, &Text9}) {
    anschrift->holdsNumber = false;
  }
  Anreg.multiLine = true;
  Anreg.verticalScrollBar = true;
  Befehl2.cancelButton = true;
}

pf::Label& Form333::Bezeichnung1(int index) {
  if (index == 0) return bezeichnung1_0_;
  throw std::out_of_range("Bezeichnung1");
}

pf::Label& Form333::Bezeichnung2(int index) {
  if (index == 4) return bezeichnung2_4_;
  if (index == 10) return bezeichnung2_10_;
  throw std::out_of_range("Bezeichnung2");
}

void Form333::Form_Load() {
  Bezeichnung1(0).SetCaption("Bestellung eines Updates von\r\"Kelso Zalvo\" für " +
                             std::to_string(lohn_.rs.Bestelljahr));
  if (lohn_.mnuFenstergross.checked) {
    // The inner area grows by half, the frame keeps its size; the controls follow.
    borderStyle = pf::BorderStyle::Sizable;
    SetAutoScale(true);
    Resize(width - scaleWidth + scaleWidth * 3 / 2, height - scaleHeight + scaleHeight * 3 / 2);
  }
  Fenster_zentrieren(*this, lohn_.dienste.screen);
}

void Form333::Bestellzeilen_bilden() {
  const Vertriebsanschrift& a = anschrift_;
  const std::string jahr = std::to_string(lohn_.rs.Bestelljahr);
  const bool abo = Check1.value() == 1;
  std::array<std::string, 30>& z = Bestellzeilen;
  z[0] = a.anrede + Tabs(7) + "FAX" + Tabs(1) + a.fax;
  z[1] = a.name;
  z[2] = a.strasse;
  z[3] = Tabs(8) + "E-Mail" + Tabs(1) + a.email;
  z[4] = a.ort + "\r\r\r\r";
  z[5] = "BESTELLUNG\r---";
  z[6] = lohn_.dienste.locale.ShortDate(lohn_.dienste.clock.Now()) + "\r\r";
  z[7] = "Hiermit bestelle ich bei Ihnen folgendes Produkt:\r";
  z[8] = "Update auf Zalvo für Linux für das Jahr " + jahr + ",";
  z[9] = "Vollversion Update-Preis als Download";
  z[10] = "\r";
  z[11] = std::string("Preis: ") + "15 EUR" + " incl. 19% MwSt.  (Update-Preis, keine Versandkosten)";
  z[12] = "Die Lieferung per E-Mail zum Download samt Rechnung\r";
  z[13] = "";
  z[14] = abo ? "Bitte jeweils zum Jahreswechsel bis auf Widerruf Update zu 15 Euro (incl. 19% MwSt)" : "";
  z[15] = abo ? "zum Download immer ohne Anfrage zusenden (Abonnement, keine Versandkosten)\r" : "";
  z[16] = "MEINE ANSCHRIFT\r";
  z[17] = Tabs(3) + Text1.text();
  z[18] = Tabs(3) + Text2.text();
  z[19] = Tabs(3) + Text3.text();
  z[20] = Tabs(3) + Text7.text() + "   " + Text4.text();
  z[21] = Tabs(3) + "Tel.:  " + Tabs(1) + Text5.text();
  z[22] = Tabs(3) + "Fax.:  " + Tabs(1) + Text8.text();
  z[23] = Tabs(3) + "Email: " + Tabs(1) + Text9.text() + "\r";
  z[24] = "";
  z[25] = "Ich habe folgende Verbesserungswünsche für die Weiterentwicklung des Programms:\r";
  z[26] = " ";
  z[27] = "Der Datenspeicherung zur Bestellabwicklung stimme ich zu. Die Widerrufsmöglichkeit ist mir bekannt.";
  z[28] = " ";
  z[29] = "\r\r\r\r";
}

pf::PageJob Form333::Druckauftrag() const {
  // Arial 10 from 35 mm at the left and 60 mm at the top of the printable area. Every line
  // is printed as a text block up to 20 mm before the right edge, the wishes as well as the
  // order lines, so that no line runs off the paper (the consent sentence is nearly as wide
  // as the page); what does not fit on the page goes on at the top of a new one.
  pf::PageCanvas seite = pf::Pages(lohn_.dienste.printer);
  seite.font = pf::CanvasFont{"Arial", 10.0, false, false, false};
  const auto block = [this](size_t von, size_t bis) {
    std::string text;
    for (size_t i = von; i <= bis; ++i) text += (i > von ? "\r\n" : "") + MitCrLf(Bestellzeilen[i]);
    return text;
  };
  pf::Textblock_drucken(seite, block(0, 26), 35, 60, -20, 0, true, 0);
  if (!Anreg.text().empty()) pf::Textblock_drucken(seite, MitCrLf(Anreg.text()), 35, 0, -20, 0, true, 0);
  pf::Textblock_drucken(seite, block(27, 29), 35, 0, -20, 0, true, 0);
  pf::PageJob auftrag = seite.Job("Update-Bestellung");
  auftrag.pdfName = pf::PdfName("Update-Bestellung", lohn_.rs.Bestelljahr);
  return auftrag;
}

void Form333::Befehl1_Click() {
  if (DatenschutzChk.value() != 1) {
    lohn_.dienste.messages.MsgBox("Bitte stimmen Sie der Datenspeicherung samt Widerrufsrecht zu!", pf::msg::kOkOnly,
                                  "");
    return;
  }
  pf::PrintResult ergebnis;
  {
    const core::Sanduhrzeit sanduhr(lohn_);
    Bestellzeilen_bilden();
    ergebnis = lohn_.dienste.printer.Print(Druckauftrag());
  }
  if (ergebnis.failed()) pf::Druckfehler_melden(lohn_.dienste.messages, ergebnis);
}

void Form333::Command1_Click() { lohn_.mnuDat_Click(6); }

void Form333::Befehl2_Click() { lohn_.dienste.forms.Unload(*this); }

// ---- The main window opens it ------------------------------------------------------------

void Lohn::mnubestellschein_Click() {
  Form333 fenster(*this);
  dienste.forms.ShowModal(fenster);
}

}  // namespace tarvex::mainwindow
