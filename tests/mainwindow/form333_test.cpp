// The update order form: its controls and texts, the heading with the order year, the 1.5
// enlargement without a screen test, the lines of the order, the pages handed to the
// printer, the consent rule (no consent, no print), the printer-problem message, the
// distributor's block from the start settings, and its buttons.

#include "mainwindow/form333.hpp"

#include <gtest/gtest.h>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
using testing::Protokoll;

// The main window with a printer recorder; the order is for 2024 and today is 15 June 2023.
struct Bestellung {
  Hauptfenster h;
  platform::RecordingPrinter drucker;
  Bestellung() {
    h.dienste.printer.Use(drucker);
    h.rs.Bestelljahr = 2024;
    h.dienste.clock.Set(2023, 6, 15);
  }
};

void Ausfuellen(Form333& f) {
  f.Text1.SetText("Muster GmbH");
  f.Text2.SetText("Muster, Erika");
  f.Text3.SetText("Hauptstraße 1");
  f.Text7.SetText("12345");
  f.Text4.SetText("Musterstadt");
  f.Text5.SetText("0123 4567");
  f.Text8.SetText("0123 4568");
  f.Text9.SetText("erika@example.org");
}

TEST(Updatebestellung, SteuerelementeUndTexte) {
  Bestellung b;
  Form333 f(b.h.lohn);
  EXPECT_EQ(f.caption(), "Update-Bestellung");
  EXPECT_EQ(f.borderStyle, platform::BorderStyle::FixedDialog);
  EXPECT_FALSE(f.controlBox);  // closed only with its button
  EXPECT_FALSE(f.minButton);
  EXPECT_FALSE(f.maxButton);

  struct Text {
    const char* name;
    std::string ist;
    const char* soll;
  };
  const Text texte[] = {
      {"Bezeichnung4", f.Bezeichnung4.caption(), "Preis des Updates (Einzelplatz, Download):  15 Euro  incl. MwSt."},
      {"Bezeichnung2(4)", f.Bezeichnung2(4).caption(),
       "(Ausdruck erfolgt auf ausgewähltem Drucker auf das dort eingestellte Format)"},
      {"Label7", f.Label7.caption(), "Das Abonnement (ergänzend zur Bestellung):"},
      {"Check1", f.Check1.caption, "Bitte bis auf &Widerruf jeweils zum Jahreswechsel Update zusenden"},
      {"Label6", f.Label6.caption(), "Zum Preis von 15 € (incl. ges. MwSt) per Download."},
      {"Befehl1", f.Befehl1.caption, "&Bestellung des Updates drucken"},
      {"Command1", f.Command1.caption, "&Drucker wählen"},
      {"Befehl2", f.Befehl2.caption, "&Schließen"},
      {"DatenschutzChk", f.DatenschutzChk.caption,
       "Ich stimme der Datenspeicherung zur Belieferung und der Aboabwicklung zu. Diese Zustimmung kann ich "
       "jederzeit widerrufen."},
      {"Bezeichnung3(0)", f.Bezeichnung3(0).caption(), "Firma"},
      {"Bezeichnung3(1)", f.Bezeichnung3(1).caption(), "Name, Vorname"},
      {"Bezeichnung3(2)", f.Bezeichnung3(2).caption(), "Straße/Postfach"},
      {"Bezeichnung3(3)", f.Bezeichnung3(3).caption(), "PLZ/Ort"},
      {"Bezeichnung3(4)", f.Bezeichnung3(4).caption(), "Telefon"},
      {"Bezeichnung3(5)", f.Bezeichnung3(5).caption(), "Telefax"},
      {"Bezeichnung3(6)", f.Bezeichnung3(6).caption(), "E-Mail"},
      {"Bezeichnung3(7)", f.Bezeichnung3(7).caption(), "Anregungen:"},
  };
  for (const Text& t : texte) EXPECT_EQ(t.ist, t.soll) << t.name;
  EXPECT_FALSE(f.Bezeichnung2(10).caption().empty());  // the note on several workplaces

  struct Platz {
    const platform::Control& c;
    int links, oben;  // -1: not fixed
  };
  const Platz plaetze[] = {
      {f.Bezeichnung4, -1, 660}, {f.Bezeichnung2(10), -1, 1140}, {f.Bezeichnung2(4), -1, 1380}, {f.Text1, 1800, 1650},
      {f.Text2, 1800, 1950},     {f.Text3, 1800, 2250},          {f.Text7, 1800, 2550},         {f.Text4, 2700, 2550},
      {f.Text5, 1800, 2850},     {f.Text8, 4650, 2850},          {f.Text9, 1800, 3150},         {f.Anreg, 1800, 3480},
      {f.Label7, -1, 5160},      {f.Check1, -1, 5520},           {f.Label6, -1, 5790},          {f.Befehl1, -1, 6060},
      {f.Command1, -1, 6060},    {f.Befehl2, -1, 6060},          {f.DatenschutzChk, -1, 6480},
  };
  for (const Platz& p : plaetze) {
    SCOPED_TRACE(p.c.name());
    if (p.links >= 0) {
      EXPECT_EQ(p.c.left, p.links);
    }
    EXPECT_EQ(p.c.top, p.oben);
  }
  EXPECT_EQ(f.Text7.width, 855);
  EXPECT_EQ(f.Anreg.width, 4905);
  EXPECT_EQ(f.Anreg.height, 1155);
  EXPECT_TRUE(f.Anreg.multiLine);
  EXPECT_TRUE(f.Anreg.verticalScrollBar);
  // the three buttons side by side, left to right
  EXPECT_LT(f.Befehl1.left + f.Befehl1.width, f.Command1.left);
  EXPECT_LT(f.Command1.left + f.Command1.width, f.Befehl2.left);
  EXPECT_EQ(f.DatenschutzChk.font.name, "Arial");
  const platform::Label& kopf = f.Bezeichnung1(0);
  EXPECT_EQ(kopf.font.size, 12.0);
  EXPECT_TRUE(kopf.font.bold);
  EXPECT_EQ(kopf.foreColour, 0x00FF0000u);  // blue
  EXPECT_EQ(kopf.alignment, platform::Alignment::Centre);
  EXPECT_THROW(f.Bezeichnung2(5), std::out_of_range);
  for (const platform::Control* c : f.controls()) {
    SCOPED_TRACE(c->name());
    EXPECT_LE(c->left + c->width, f.scaleWidth);
    EXPECT_LE(c->top + c->height, f.scaleHeight);
  }
}

TEST(Updatebestellung, UeberschriftNenntDasBestelljahr) {
  for (const int16_t jahr : {2024, 2025}) {
    SCOPED_TRACE(jahr);
    Bestellung b;
    b.h.rs.Bestelljahr = jahr;
    Form333 f(b.h.lohn);
    f.Load();
    EXPECT_EQ(f.Bezeichnung1(0).caption(), "Bestellung eines Updates von\r\"Kelso Zalvo\" für " + std::to_string(jahr));
  }
}

TEST(Updatebestellung, VergroesserungOhneBildschirmpruefungUndZentriert) {
  struct Fall {
    const char* name;
    bool vergroessert;
    int bildschirmHoehe;
    int innenBreite, innenHoehe, text1Links, text1Oben;
    int links, oben;
  };
  // Design inner area 6900 x 7035, outer 6990 x 7425. Enlarged: 6900 x 3 / 2 = 10350,
  // 7035 x 3 / 2 = 10552 (whole twips); outer 10440 x 10942. Text1 moves with it:
  // 1800 x 10350 / 6900 = 2700, 1650 x 10552 / 7035 = 2474.9 -> 2475. Centred, half twips
  // to the even neighbour:
  //   normal: (28800 - 6990) / 2 = 10905, (16200 - 7425) / 2 = 4387.5 -> 4388
  //   enlarged: (28800 - 10440) / 2 = 9180, (16200 - 10942) / 2 = 2629
  //   enlarged on a screen 6000 twips high (no screen test): (6000 - 10942) / 2 = -2471
  const Fall faelle[] = {
      {"normal", false, 16200, 6900, 7035, 1800, 1650, 10905, 4388},
      {"vergrößert", true, 16200, 10350, 10552, 2700, 2475, 9180, 2629},
      {"vergrößert, Bildschirm zu niedrig", true, 6000, 10350, 10552, 2700, 2475, 9180, -2471},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Bestellung b;
    b.h.dienste.screen.info.heightTwips = f.bildschirmHoehe;
    b.h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    b.h.lohn.SetTopMost(true);
    Form333 form(b.h.lohn);
    form.Load();
    EXPECT_EQ(form.scaleWidth, f.innenBreite);
    EXPECT_EQ(form.scaleHeight, f.innenHoehe);
    EXPECT_EQ(form.Text1.left, f.text1Links);
    EXPECT_EQ(form.Text1.top, f.text1Oben);
    EXPECT_EQ(form.borderStyle, f.vergroessert ? platform::BorderStyle::Sizable : platform::BorderStyle::FixedDialog);
    EXPECT_EQ(form.left, f.links);
    EXPECT_EQ(form.top, f.oben);
    EXPECT_TRUE(b.h.lohn.topMost());  // the main window keeps its layer
  }
}

TEST(Updatebestellung, ZeilenDerBestellung) {
  struct Fall {
    const char* name;
    bool ausgefuellt;
    bool abo;
    std::array<std::string, 30> zeilen;
  };
  // "An", then 7 TAB, "FAX", TAB and the fax number: the distributor's placeholders. The date
  // is 15 June 2023 in the German short form.
  const std::array<std::string, 30> kopf = {
      "An\t\t\t\t\t\t\tFAX\t(Faxnummer)",
      "Ihr Tarvex-Vertriebspartner",
      "(Straße und Hausnummer)",
      "\t\t\t\t\t\t\t\tE-Mail\t(E-Mail-Adresse)",
      "(Postleitzahl und Ort)\r\r\r\r",
      "BESTELLUNG\r---",
      "15.06.2023\r\r",
      "Hiermit bestelle ich bei Ihnen folgendes Produkt:\r",
      "Update auf Zalvo für Linux für das Jahr 2024,",
      "Vollversion Update-Preis als Download",
      "\r",
      "Preis: 15 EUR incl. 19% MwSt.  (Update-Preis, keine Versandkosten)",
      "Die Lieferung per E-Mail zum Download samt Rechnung\r",
      "",
  };
  const auto mit = [&kopf](std::array<std::string, 16> rest) {
    std::array<std::string, 30> z{};
    for (size_t i = 0; i < 14; ++i) z[i] = kopf[i];
    for (size_t i = 0; i < 16; ++i) z[14 + i] = rest[i];
    return z;
  };
  const Fall faelle[] = {
      {"ausgefüllt, mit Abonnement", true, true,
       mit({"Bitte jeweils zum Jahreswechsel bis auf Widerruf Update zu 15 Euro (incl. 19% MwSt)",
            "zum Download immer ohne Anfrage zusenden (Abonnement, keine Versandkosten)\r", "MEINE ANSCHRIFT\r",
            "\t\t\tMuster GmbH", "\t\t\tMuster, Erika", "\t\t\tHauptstraße 1", "\t\t\t12345   Musterstadt",
            "\t\t\tTel.:  \t0123 4567", "\t\t\tFax.:  \t0123 4568", "\t\t\tEmail: \terika@example.org\r", "",
            "Ich habe folgende Verbesserungswünsche für die Weiterentwicklung des Programms:\r", " ",
            "Der Datenspeicherung zur Bestellabwicklung stimme ich zu. Die Widerrufsmöglichkeit ist mir bekannt.", " ",
            "\r\r\r\r"})},
      // Empty boxes leave the three TAB and the captions of telephone, fax and e-mail; without
      // the subscription its two lines stay empty.
      {"leer, ohne Abonnement", false, false,
       mit({"", "", "MEINE ANSCHRIFT\r", "\t\t\t", "\t\t\t", "\t\t\t", "\t\t\t   ", "\t\t\tTel.:  \t",
            "\t\t\tFax.:  \t", "\t\t\tEmail: \t\r", "",
            "Ich habe folgende Verbesserungswünsche für die Weiterentwicklung des Programms:\r", " ",
            "Der Datenspeicherung zur Bestellabwicklung stimme ich zu. Die Widerrufsmöglichkeit ist mir bekannt.", " ",
            "\r\r\r\r"})},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Bestellung b;
    Form333 form(b.h.lohn);
    form.Load();
    if (f.ausgefuellt) Ausfuellen(form);
    form.Check1.SetValue(f.abo ? 1 : 0);
    form.DatenschutzChk.SetValue(1);
    form.Befehl1.Click();
    for (size_t i = 0; i < 30; ++i) EXPECT_EQ(form.Bestellzeilen[i], f.zeilen[i]) << "Zeile " << i;
  }
}

TEST(Updatebestellung, DruckseitenMitAnregungen) {
  Bestellung b;
  Form333 form(b.h.lohn);
  form.Load();
  Ausfuellen(form);
  form.Check1.SetValue(1);
  form.Anreg.SetText("Mehr Diagramme, bitte.\r\nExport als PDF");
  form.DatenschutzChk.SetValue(1);
  form.Befehl1.Click();
  ASSERT_EQ(b.drucker.jobs.size(), 1u);
  const platform::PageJob& job = b.drucker.jobs[0];
  EXPECT_EQ(job.title, "Update-Bestellung");
  EXPECT_EQ(job.pdfName, "Tarvex-Update-Bestellung-" + std::to_string(b.h.rs.Bestelljahr) + ".pdf");
  EXPECT_EQ(job.size, platform::kA4Printable);  // 200 x 287 mm

  // The recorder's metrics: Arial 10 lines are 5 mm high, characters 2 mm wide. The block
  // runs from 35 mm to 200 - 20 = 180 mm: 145 mm, room for 72 characters.
  // Lines: the order lines 0 to 26 split at their CR give 41 lines (1+1+1+1 + 5 + 2 + 3 + 2
  // + 1 + 1 + 2 + 1 + 2 + 1 + 1 + 2 + 2 + 6 + 2 + 1 + 2 + 1), of which three are wider than
  // 72 characters and take two lines each: 44; the wishes 2; the consent (99 characters,
  // two lines), order lines 28 (1) and 29 (four CR: 5): 8. 54 lines in all.
  // From 60 mm, 287 - 60 = 227 mm hold 45 lines of 5 mm; the other 9 go on at the top of a
  // second page.
  ASSERT_EQ(job.pages.size(), 2u);
  struct Zeile {
    double x, y;       // of the line's first part
    std::string text;  // the parts of a line with TABs joined by "|"
  };
  const auto zeilen = [&b](const platform::Page& seite) {
    std::vector<Zeile> z;
    for (const platform::CanvasOp& op : seite) {
      EXPECT_EQ(op.font, (platform::CanvasFont{"Arial", 10.0, false, false, false}));
      EXPECT_GE(op.x1, 35.0) << op.text;
      // Nothing reaches beyond the block's right edge at 180 mm (2 mm a character).
      EXPECT_LE(op.x1 + b.drucker.metrics.TextWidthMm(op.font, op.text), 180.0) << op.text;
      if (!z.empty() && z.back().y == op.y1) {
        z.back().text += "|" + op.text;
      } else {
        z.push_back({op.x1, op.y1, op.text});
      }
    }
    return z;
  };
  const std::vector<Zeile> seite1 = zeilen(job.pages[0]);
  const std::vector<Zeile> seite2 = zeilen(job.pages[1]);
  ASSERT_EQ(seite1.size(), 45u);
  for (size_t i = 0; i < seite1.size(); ++i) EXPECT_EQ(seite1[i].y, 60.0 + 5.0 * static_cast<double>(i)) << i;
  // The TABs of the first line: "An" (4 mm) to the stops 10 ... 70, "FAX" (6 mm) to 80.
  ASSERT_GE(job.pages[0].size(), 3u);
  EXPECT_EQ(job.pages[0][1].text, "FAX");
  EXPECT_EQ(job.pages[0][1].x1, 35.0 + 70.0);
  EXPECT_EQ(job.pages[0][2].x1, 35.0 + 80.0);
  struct Erwartet {
    size_t index;
    double x;
    const char* text;
  };
  // Line 3 starts after eight TABs at 35 + 80 mm, the address lines after three at 35 + 30.
  const Erwartet erwartet1[] = {
      {0, 35, "An|FAX|(Faxnummer)"},
      {3, 115, "E-Mail|(E-Mail-Adresse)"},
      {4, 35, "(Postleitzahl und Ort)"},
      {5, 35, ""},
      {9, 35, "BESTELLUNG"},
      {10, 35, "---"},
      {11, 35, "15.06.2023"},
      // The subscription's lines wrap at 72 characters: the first after "(incl", whose
      // overflow starts with a break character, the second back to after "keine ".
      {24, 35, "Bitte jeweils zum Jahreswechsel bis auf Widerruf Update zu 15 Euro (incl"},
      {25, 35, ". 19% MwSt)"},
      {26, 35, "zum Download immer ohne Anfrage zusenden (Abonnement, keine "},
      {27, 35, "Versandkosten)"},
      {28, 35, ""},
      {29, 35, "MEINE ANSCHRIFT"},
      {31, 65, "Muster GmbH"},
      {35, 65, "Tel.:  |0123 4567"},
      {37, 65, "Email: |erika@example.org"},
      {40, 35, "Ich habe folgende Verbesserungswünsche für die Weiterentwicklung des "},
      {41, 35, "Programms:"},
      {43, 35, " "},
      {44, 35, "Mehr Diagramme, bitte."},
  };
  for (const Erwartet& e : erwartet1) {
    EXPECT_EQ(seite1[e.index].text, e.text) << e.index;
    EXPECT_EQ(seite1[e.index].x, e.x) << e.index;
  }
  const std::vector<std::string> erwartet2{"Export als PDF",
                                           "Der Datenspeicherung zur Bestellabwicklung stimme ich zu. Die ",
                                           "Widerrufsmöglichkeit ist mir bekannt.",
                                           " ",
                                           "",
                                           "",
                                           "",
                                           "",
                                           ""};
  ASSERT_EQ(seite2.size(), erwartet2.size());
  for (size_t i = 0; i < seite2.size(); ++i) {
    EXPECT_EQ(seite2[i].text, erwartet2[i]) << i;
    EXPECT_EQ(seite2[i].y, 5.0 * static_cast<double>(i)) << i;
  }
  EXPECT_TRUE(b.h.dienste.messages.shown.empty());
}

TEST(Updatebestellung, OhneZustimmungKeinDruck) {
  struct Fall {
    const char* name;
    int16_t zustimmung;
    size_t auftraege;
    size_t meldungen;
  };
  const Fall faelle[] = {{"ohne Häkchen", 0, 0, 1}, {"mit Häkchen", 1, 1, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Bestellung b;
    Form333 form(b.h.lohn);
    form.Load();
    form.DatenschutzChk.SetValue(f.zustimmung);
    form.Befehl1.Click();
    EXPECT_EQ(b.drucker.jobs.size(), f.auftraege);
    ASSERT_EQ(b.h.dienste.messages.shown.size(), f.meldungen);
    if (f.meldungen == 1) {
      const auto& m = b.h.dienste.messages.shown[0];
      EXPECT_EQ(m.prompt, "Bitte stimmen Sie der Datenspeicherung samt Widerrufsrecht zu!");
      EXPECT_EQ(m.style, platform::msg::kOkOnly);  // no icon
      EXPECT_EQ(m.title, "");                      // the program's own title
    }
  }
}

TEST(Updatebestellung, DruckerfehlerWerdenGemeldet) {
  const auto meldung = [](const std::string& nummer, const std::string& beschreibung) {
    return "Druck kann nicht korrekt ausgeführt werden, Fehlernummer: " + nummer + "\n" + beschreibung + ",\n" +
           "weil eine Schriftart (Courier New, Arial) nicht installiert oder defekt ist,\n"
           "weil Drucken auf einen Netzwerkdrucker nicht möglich ist,\n"
           "weil Drucken auf einen Drucker am USB-Port nicht möglich ist\n"
           "oder wegen anderer Probleme!\n"
           "\n"
           "Eventuell können Sie das Problem dadurch lösen, dass Sie den\n"
           "Druckertreiber aktualisieren (Homepage des Herstellers)!\n"
           "\n"
           "Druck wird abgebrochen!";
  };
  struct Fall {
    const char* name;
    std::optional<platform::PrintResult> antwort;  // nothing: no printer service at all
    std::string erwartet;                          // "": no message
  };
  using Status = platform::PrintResult::Status;
  const Fall faelle[] = {
      {"Druckerfehler", platform::PrintResult{Status::Failed, 482, "Der Drucker \"Büro\" meldet einen Fehler", "Büro"},
       meldung("482", "Der Drucker \"Büro\" meldet einen Fehler")},
      {"PDF-Datei nicht gewählt", platform::PrintResult{Status::Cancelled, 0, "", "PDF-Datei"}, ""},
      {"kein Druckdienst", std::nullopt, meldung("484", "Es ist kein Drucker eingerichtet")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    platform::RecordingPrinter drucker;
    if (f.antwort) {
      drucker.failure = f.antwort;
      h.dienste.printer.Use(drucker);
    }
    Form333 form(h.lohn);
    form.Load();
    form.DatenschutzChk.SetValue(1);
    form.Befehl1.Click();
    if (f.erwartet.empty()) {
      EXPECT_TRUE(h.dienste.messages.shown.empty());
    } else {
      ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
      const auto& m = h.dienste.messages.shown[0];
      EXPECT_EQ(m.prompt, f.erwartet);
      EXPECT_EQ(m.title, "Druckerproblem");
      EXPECT_EQ(m.style, platform::msg::kOkOnly | platform::msg::kExclamation);
    }
    if (f.antwort) {
      EXPECT_EQ(drucker.jobs.size(), 1u);  // the one job, not sent again
    }
    EXPECT_TRUE(form.loaded());  // the form stays open and can print again
  }
}

TEST(Updatebestellung, VertriebspartnerAusDenStarteinstellungen) {
  Bestellung b;
  const std::string& ini = b.h.rs.IniPfad;
  platform::WritePrivateProfileString("Vertrieb", "Anrede", "Firma", ini);
  platform::WritePrivateProfileString("Vertrieb", "Name", "Lohnbüro Beispiel", ini);
  platform::WritePrivateProfileString("Vertrieb", "Strasse", "Postfach 10 20 30", ini);
  platform::WritePrivateProfileString("Vertrieb", "Ort", "99999 Beispielstadt", ini);
  platform::WritePrivateProfileString("Vertrieb", "Fax", "0999 123456", ini);
  // the e-mail address is not set: its placeholder stays
  Form333 form(b.h.lohn);
  form.Load();
  form.Bestellzeilen_bilden();
  EXPECT_EQ(form.Bestellzeilen[0], "Firma\t\t\t\t\t\t\tFAX\t0999 123456");
  EXPECT_EQ(form.Bestellzeilen[1], "Lohnbüro Beispiel");
  EXPECT_EQ(form.Bestellzeilen[2], "Postfach 10 20 30");
  EXPECT_EQ(form.Bestellzeilen[3], "\t\t\t\t\t\t\t\tE-Mail\t(E-Mail-Adresse)");
  EXPECT_EQ(form.Bestellzeilen[4], "99999 Beispielstadt\r\r\r\r");
}

TEST(Updatebestellung, MenueUndKnoepfe) {
  Bestellung b;
  b.h.lohn.mnubestellschein.SetVisible(true);
  std::string druckerwahl;
  b.h.dienste.forms.whileModal = [&](platform::Form& form) {
    auto& f = dynamic_cast<Form333&>(form);
    f.Command1.Click();  // the printer choice of the file menu
    druckerwahl = b.h.neben.calls.empty() ? "" : b.h.neben.calls.back();
    f.Befehl2.Click();
  };
  const Protokoll p(b.h);
  b.h.lohn.mnubestellschein.Click();
  EXPECT_EQ(druckerwahl, "Aufrufen(mnuDat_Click, 6)");
  EXPECT_EQ(p.Gelesen(), "Aufrufen(mnuDat_Click, 6); ShowModal(Form333); Unload(Form333)");
  EXPECT_TRUE(b.h.dienste.forms.leftOpen.empty());
  EXPECT_TRUE(b.drucker.jobs.empty());
}

}  // namespace
}  // namespace tarvex::mainwindow
