// Line 2, items 30 and 31 as the file menu writes and reads them: item 30 holds what the clerk
// typed in the other currency than the year's, never a part the program derives from the
// inputs (a company pension's tax-free and SV-free parts, the premiums an automatic mode
// computes), also after trips across the change of currency; a file of an earlier version that
// holds such entries opens as if they were not there. An empty entry of item 31 is refused as
// item 30 refuses one.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/op.hpp"
#include "storage/formate/profil.hpp"
#include "tests/storage/programm.hpp"
#include "tests/storage/volles_profil.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/profilposten.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

using testing::Anzeige;
using testing::Jahr;
using testing::Programm;
using testing::Unterschiede;
using testing::Weg;
using testing::Zahlen;
namespace t = testing;

std::string Goldprofil(const std::string& name) { return support::ReadBytes(support::GoldenFolder("ein") / name); }

// Line 2, item 30 of a saved file, "" where it is empty.
std::string Posten30(const std::string& datei) {
  const Profillesung lesung = ParseProfile(support::ReadBytes(datei));
  EXPECT_TRUE(lesung.profil) << lesung.fehler;
  if (!lesung.profil) return "<abgelehnt>";
  const platform::Variant& wert = lesung.profil->ProfilReserveFeld[3];
  return wert.IsText() ? wert.AsText() : "";
}

// Every way of opening `datei` and the opening over another profile, each checked by `pruefen`
// (the program after the opening, where it opened).
void JederWeg(const std::string& datei, int jahr, int16_t monat,
              const std::function<void(Programm&, const std::string&)>& pruefen) {
  for (const Weg weg : t::kWege) {
    auto q = t::Geoeffnet(datei, weg, jahr, monat);
    pruefen(*q, t::Name(weg));
  }
  Programm q(2023, 6);
  t::VollesProfil(q);
  q.lohn->rs.Geaendert = 0;
  q.Oeffnen(datei);
  pruefen(q, "over another profile");
}

// A Pensionskasse paid by salary conversion (net deduction 2) chosen on the company-pension
// tab, the premiums of the voluntary insurance in the new profile's automatic mode, the year's
// law deriving the pension's tax-free, SV-free and flat-taxed parts and the premiums. The trip
// to the other currency converts the conversion and the gross once and shows them there;
// saved there, item 30 names the conversion and the gross as typed (each converts to its item:
// 3.000 € x 1,95583 = 5.867,49 DM; 100 € x 1,95583 = 195,583 -> 195,58 DM; 5.000 DM / 1,95583 =
// 2.556,4594 -> 2.556,46 €; 200 DM / 1,95583 = 102,2584 -> 102,26 €) and nothing of the derived
// parts. Back in its year, and saved there, nothing is in the other currency. Every file opens
// by every way, and over another profile, with the figures of the year it was saved in, and in
// the profile's own year with the figures of before the trip.
TEST(AbgeleiteteTeile, NachDerWaehrungsreiseNichtAlsGetipptGespeichert) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t brutto;
    const char* umwandlung;
    int andererJahr;
    const char* posten30Anderes;  // item 30 saved in the other currency's year
  } const faelle[] = {
      {"Juni 2002 über 2001", 2002, 3000, "-100", 2001, "EUR=3000;EUR:NettoBeAbzug2=-100"},
      {"Juni 2001 über 2002", 2001, 5000, "-200", 2002, "DM=5000;DM:NettoBeAbzug2=-200"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::TempFolder daten;
    const std::string anderes = (daten / "anderes.ein").string(), zurueck = (daten / "zurueck.ein").string(),
                      spaeter = (daten / "2009.ein").string();
    Programm p(2023, 6);
    p.Grundlage(f.jahr, 6, 1, f.brutto);
    p.Einstellungen([&f](dialogs::Op& op) {
      op.Combo1.SetListIndex(3);  // Pensionskasse
      op.SonstAbzug(1).SetText(f.umwandlung);
    });
    ASSERT_EQ(p.lohn->rs.BAVArt, 3);
    ASSERT_NE(p.lohn->rs.SVAutoModus, 0);
    const Anzeige vorher = Zahlen(*p.lohn);

    Jahr(p, f.andererJahr);
    const Anzeige imAnderen = Zahlen(*p.lohn);
    p.Speichern(anderes);
    EXPECT_EQ(Posten30(anderes), f.posten30Anderes);
    Jahr(p, f.jahr);
    EXPECT_EQ(Unterschiede(vorher, Zahlen(*p.lohn)), "");
    p.Speichern(zurueck);
    EXPECT_EQ(Posten30(zurueck), "");
    // Across 2008/2009 and back (from 2001 across the change of currency too).
    Jahr(p, 2009);
    const Anzeige in2009 = Zahlen(*p.lohn);
    p.Speichern(spaeter);
    Jahr(p, f.jahr);
    EXPECT_EQ(Unterschiede(vorher, Zahlen(*p.lohn)), "");

    const struct {
      const std::string& datei;
      const Anzeige& gespeichert;
    } dateien[] = {{anderes, imAnderen}, {zurueck, vorher}, {spaeter, in2009}};
    for (const auto& d : dateien) {
      JederWeg(d.datei, 2023, 6, [&](Programm& q, const std::string& weg) {
        const std::string wo = d.datei + ", " + weg;
        EXPECT_EQ(Unterschiede(d.gespeichert, Zahlen(*q.lohn)), "") << wo;
        Jahr(q, f.jahr);
        EXPECT_EQ(Unterschiede(vorher, Zahlen(*q.lohn)), "") << wo;
      });
    }
  }
}

// Files an earlier version wrote after a crossing, with entries of the derived parts beside the
// gross as typed: they open without a word, by every way and over another profile, with the
// figures of the same file without those entries; saved again, item 30 keeps the gross as typed
// alone.
TEST(AbgeleiteteTeile, AlteEintraegeWerdenGelesenUndVergessen) {
  struct Fall {
    const char* datei;
    const char* statt;        // item 30 with the statements alone
    const char* gespeichert;  // item 30 saved again
  } const faelle[] = {
      {"euro_2002_abgeleitete_teile_dm_getippt.ein", "\"DM=5867.49\"", "DM=5867.49"},
      {"dm_2001_abgeleitete_teile_euro_getippt.ein", "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    support::TempFolder daten;
    const std::string alt = (daten / "alt.ein").string(), ohne = (daten / "ohne.ein").string(),
                      neu = (daten / "neu.ein").string();
    const std::string bytes = Goldprofil(f.datei);
    support::WriteBytes(alt, bytes);
    support::WriteBytes(ohne, support::MitPostenErsetzt(bytes, 99 + 30, f.statt));
    Anzeige erwartet;
    {
      Programm p(2023, 6);
      p.Oeffnen(ohne);
      ASSERT_TRUE(p.u.doubles.messages.shown.empty()) << p.u.doubles.messages.shown.back().prompt;
      erwartet = Zahlen(*p.lohn);
    }
    JederWeg(alt, 2023, 6, [&](Programm& q, const std::string& weg) {
      for (const auto& m : q.u.doubles.messages.shown) {
        // The company pension's year warning of the full profile's trips is no word on this file.
        EXPECT_EQ(m.prompt.find("Kann Datei nicht öffnen"), std::string::npos) << weg << ": " << m.prompt;
      }
      EXPECT_EQ(Unterschiede(erwartet, Zahlen(*q.lohn)), "") << weg;
      q.Speichern(neu);
      EXPECT_EQ(Posten30(neu), f.gespeichert) << weg;
    });
  }
}

// ---- Line 2, item 31: an empty entry ---------------------------------------------------------

// Two blanks in a row, or a blank at either end, leave an entry of nothing: the file is refused
// by every way of opening, over another profile too, with the message that names the file and
// says "leerer Eintrag", as item 30 does for ";;"; the profile open before stays as it was.
TEST(AngabenAndererJahre, LeererEintragWirdAufJedemWegBenannt) {
  for (const char* wert : {"\"2020:D14.9  2023:A\"", "\" 2020:D14.9\"", "\"2020:D14.9 \""}) {
    SCOPED_TRACE(wert);
    support::TempFolder daten;
    const std::string datei = (daten / "leer.ein").string();
    support::WriteBytes(datei, support::MitPostenErsetzt(Goldprofil("august_2023_zwei_kinder.ein"), 99 + 31, wert));
    const std::string meldung = "Kann Datei nicht öffnen! Daten korrupt!\n„" + datei +
                                "“\nZeile 2, Posten 31 (Angaben anderer Jahre): leerer Eintrag\nBitte Daten im "
                                "aktuellen Format neu speichern!";
    for (const Weg weg : t::kWege) {
      SCOPED_TRACE(t::Name(weg));
      auto p = std::make_unique<Programm>(2023, 6, weg == Weg::Zuletzt ? "[Dateien]\n1=" + datei : "",
                                          weg == Weg::Kommandozeile ? "/n " + datei : "");
      const Anzeige vorher = Zahlen(*p->lohn);
      if (weg == Weg::Menue) p->Oeffnen(datei);
      if (weg == Weg::Zuletzt) p->lohn->mnuDat_Click(12);
      const auto& gezeigt = p->u.doubles.messages.shown;
      ASSERT_FALSE(gezeigt.empty());
      EXPECT_EQ(gezeigt.back().prompt, meldung);
      EXPECT_EQ(gezeigt.back().title, "Abbruch");
      EXPECT_EQ(Unterschiede(vorher, Zahlen(*p->lohn)), "");
      EXPECT_EQ(p->lohn->rs.ProfilPfad, "");
    }
    Programm q(2023, 6);
    t::VollesProfil(q);
    q.lohn->rs.Geaendert = 0;
    const Anzeige vorher = Zahlen(*q.lohn);
    const std::string zustand = t::Zustand(q.lohn->rs);
    q.Oeffnen(datei);
    ASSERT_FALSE(q.u.doubles.messages.shown.empty());
    EXPECT_EQ(q.u.doubles.messages.shown.back().prompt, meldung);
    EXPECT_EQ(Unterschiede(vorher, Zahlen(*q.lohn)), "");
    EXPECT_EQ(t::Abweichungen(zustand, t::Zustand(q.lohn->rs)), "");
  }
}

}  // namespace
}  // namespace tarvex::storage
