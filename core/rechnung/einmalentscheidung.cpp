#include "core/rechnung/einmalentscheidung.hpp"

#include <vector>

#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::core {

namespace {

constexpr int16_t kMaerz = 3;

std::string Jahrtext(int jahrCode) { return std::to_string(Kalenderjahr(jahrCode)); }

// "Februar 2023": the month the payment is charged in.
std::string MonatUndJahr(const Rechenstand& rs) { return Monatsname(rs.RechenMonat) + " " + Jahrtext(rs.JahrCode); }

// One value of the precise method: the box, its new automatic value, its last automatic one
// and the most the tab accepts in this month.
struct Wert {
  float& feld;
  float neu;
  float zuletzt;
  bool beitrag;  // a contribution value (the previous year's under the clause)
  float hoechstens;
  const char* zweig;  // the column head of a contribution pay, empty for the others
};

// How the status line names the boxes filled again, by the tab's labels as the user saw
// them: the contribution values of a clause's year "SV-pflichtig 2022" and "SV-Tage 2022",
// otherwise "SV-pflichtig bisher" and "SV-Tage gesamt"; the contribution pay's columns are
// named unless all three were filled.
std::string Feldnamen(const std::vector<Wert>& werte, const std::string& sv, const std::string& tage) {
  std::string steuer, zweige, svTage;
  int beitraege = 0;
  for (const Wert& w : werte) {
    if (!w.beitrag) {
      steuer = "Steuerpflichtig bisher";
    } else if (*w.zweig == '\0') {
      svTage = tage;
    } else {
      zweige += (zweige.empty() ? " " : ", ") + std::string(w.zweig);
      ++beitraege;
    }
  }
  std::vector<std::string> teile;
  if (!steuer.empty()) teile.push_back(steuer);
  if (beitraege > 0) teile.push_back(beitraege == 3 ? sv : sv + zweige);
  if (!svTage.empty()) teile.push_back(svTage);
  std::string text;
  for (size_t i = 0; i < teile.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == teile.size() ? " und " : ", ") + teile[i];
  }
  return text;
}

// The way the payment is charged: in the previous December under the clause, else in the
// calculation month.
std::string Wegtext(const Rechenstand& rs, bool klausel, bool abgewaehlt) {
  if (klausel) return "Einmalzahlung nach Märzklausel im Dezember " + Jahrtext(rs.JahrCode - 1) + " verbeitragt";
  std::string text = "Einmalzahlung im " + MonatUndJahr(rs) + " verbeitragt";
  if (rs.RechenMonat > kMaerz) return text;
  return text + (abgewaehlt ? " (Märzklausel abgewählt)" : " (ohne Märzklausel)");
}

}  // namespace

Einmalgedaechtnis::Anlass EinmalAnlass(const Rechenstand& rs) {
  return {rs.JahrCode, rs.RechenMonat, rs.EZBetrag, rs.LaufEntgelt, rs.StPflMonatslohn};
}

Einmalentscheid EinmalEntscheiden(const Rechenstand& rs, const Einmalgedaechtnis& vorher, const Einmalfelder& felder) {
  const Einmalgedaechtnis::Anlass anlass = EinmalAnlass(rs);
  Einmalentscheid e;
  e.felder = felder;
  Einmalgedaechtnis& g = e.gedaechtnis;
  g = vorher;
  g.entschieden = true;
  g.anlass = anlass;
  g.alleFuellen = false;

  // § 23a Abs. 4 SGB IV leaves no choice, except for an employment begun this year, which the
  // program cannot see: the user's untick, for these inputs only.
  g.abgewaehlt = vorher.abgewaehlt && vorher.abwahl == anlass;
  const bool gesetz = MaerzklauselNachGesetz(rs);
  const bool klausel = gesetz && !g.abgewaehlt;
  e.maerzklausel = klausel;

  // The values of the precise method. The automatic method reads none of them; its memory of
  // the last fill stays for a return to the precise one.
  std::vector<Wert> fremd, zuHoch;
  Einmalfelder& f = e.felder;
  const int vorjahrDerWerte = vorher.werteJahrCode - 1;
  if (rs.EZModus == 1) {
    const Einmalfelder neu = AlsFelder(AutomatischeEinmalwerte(rs, klausel));
    const bool gleich = vorher.fuellungBekannt && vorher.werteAnlass == anlass && vorher.vorjahr == klausel;
    if (!gleich || vorher.alleFuellen) {
      // The contribution values belong to another year when the clause began or ended, or
      // when its previous year is another one now.
      const bool anderesJahr = vorher.vorjahr != klausel || (klausel && vorher.werteJahrCode != rs.JahrCode);
      float tage = f.tage;
      const Einmalfelder& z = vorher.felderZuletzt;
      const Wert werte[] = {
          {f.steuer, neu.steuer, z.steuer, false, 0, ""},
          {f.kv, neu.kv, z.kv, true, SVBruttoBisherHoechstens(rs, rs.BemGrenzeKV), "KV+PV"},
          {f.av, neu.av, z.av, true, SVBruttoBisherHoechstens(rs, rs.BemGrenzeAV), "AV"},
          {f.rv, neu.rv, z.rv, true, SVBruttoBisherHoechstens(rs, rs.BemGrenzeRV), "RV"},
          {tage, static_cast<float>(neu.tage), static_cast<float>(z.tage), true,
           static_cast<float>(SVTageHoechstens(rs)), ""},
      };
      for (const Wert& w : werte) {
        const bool automatisch = vorher.alleFuellen || (vorher.fuellungBekannt && w.feld == w.zuletzt);
        const bool jahr = w.beitrag && anderesJahr;
        // While the payment is charged in the previous year the tab checks nothing.
        const bool hoch = !klausel && w.beitrag && w.feld > w.hoechstens;
        if (!automatisch && !jahr && !hoch) continue;
        if (w.feld == w.neu) continue;
        // A fill every value asked for names none.
        if (vorher.alleFuellen) {
        } else if (jahr) {
          fremd.push_back(w);
        } else if (!automatisch) {
          zuHoch.push_back(w);
        }
        w.feld = w.neu;
      }
      f.tage = static_cast<int16_t>(tage);
    }
    g.fuellungBekannt = true;
    g.felderZuletzt = neu;
    g.werteAnlass = anlass;
    g.werteJahrCode = rs.JahrCode;
    g.vorjahr = klausel;
  }

  // The status line says which way the payment is charged after every change of it, of its
  // month or year, of the clause, and in January to March of the pay that decides it.
  const bool geaendert = !vorher.entschieden || vorher.anlass.jahrCode != anlass.jahrCode ||
                         vorher.anlass.monat != anlass.monat || vorher.anlass.zahlung != anlass.zahlung ||
                         vorher.klausel != klausel || (rs.RechenMonat <= kMaerz && vorher.anlass != anlass) ||
                         !fremd.empty() || !zuHoch.empty();
  g.klausel = klausel;
  if (!(rs.EZBetrag > 0) || !geaendert) return e;
  e.status = Wegtext(rs, klausel, g.abgewaehlt);
  if (!fremd.empty()) {
    // The boxes as the tab named them before: the clause's year, or this year's.
    const bool warVorjahr = vorher.vorjahr;
    const std::string jahr = Jahrtext(vorjahrDerWerte);
    e.status += "; " +
                Feldnamen(fremd, warVorjahr ? "SV-pflichtig " + jahr : "SV-pflichtig bisher",
                          warVorjahr ? "SV-Tage " + jahr : "SV-Tage gesamt") +
                " neu gefüllt";
  }
  if (!zuHoch.empty()) {
    e.status += "; " + Feldnamen(zuHoch, "SV-pflichtig bisher", "SV-Tage gesamt") + " zu hoch, neu gefüllt";
  }
  return e;
}

void Einmalentscheidung(Rechenkontext& k) {
  // A profile being applied holds the inputs of several periods on its way; its own
  // recomputation at the end decides.
  if (k.lohn.ProfilLaedt != 0) return;
  Rechenstand& rs = k.rs;
  const Einmalfelder felder{rs.SteuerBruttoBisher, rs.SVBruttoBisherKV, rs.SVBruttoBisherAV, rs.SVBruttoBisherRV,
                            rs.SVTageAnzahl};
  const Einmalentscheid e = EinmalEntscheiden(rs, rs.EinmalEntscheidung, felder);
  rs.MaerzKlausel = e.maerzklausel ? int16_t{-1} : int16_t{0};
  rs.SteuerBruttoBisher = e.felder.steuer;
  rs.SVBruttoBisherKV = e.felder.kv;
  rs.SVBruttoBisherAV = e.felder.av;
  rs.SVBruttoBisherRV = e.felder.rv;
  rs.SVTageAnzahl = e.felder.tage;
  rs.EinmalEntscheidung = e.gedaechtnis;
  std::string status = e.status;
  // A direct insurance above the payment it is paid out of: the status line names the rest
  // the month's net pay bears, after every recomputation that finds it.
  if (const float rest = DVUeberEinmalzahlung(rs); rest > 0) {
    status += (status.empty() ? "" : "; ") + std::string("Direktversicherung übersteigt die Einmalzahlung um ") +
              platform::FormatNumber(Variant(rest), "Standard", rs.separators) + " " + Waehrungswort(rs) +
              ", aus dem Nettolohn gezahlt";
  }
  if (!status.empty()) k.lohn.lblStatus.SetCaption(status);
}

void EinmalwerteEinesProfils(Rechenstand& rs) {
  Einmalgedaechtnis g;
  g.vorjahr = rs.MaerzKlausel != 0;
  g.werteJahrCode = rs.JahrCode;
  rs.EinmalEntscheidung = g;
}

void MaerzklauselVomNutzer(Einmalgedaechtnis& g, const Rechenstand& rs, bool angekreuzt) {
  g.abgewaehlt = !angekreuzt;
  g.abwahl = EinmalAnlass(rs);
}

}  // namespace tarvex::core
