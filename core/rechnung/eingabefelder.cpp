#include "core/rechnung/eingabefelder.hpp"

#include <string>

#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/beitraege.hpp"
#include "platform/forms/event.hpp"
#include "platform/forms/window_functions.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace msg = platform::msg;
using platform::Variant;

namespace {

// The care discount counts up to five children; beyond a 16-bit count a text is no count at
// all.
constexpr double kPflegeKinderMax = 5;
constexpr double kPflegeKinderGrenze = 32767;

// The largest number of child allowances the number box takes.
constexpr double kMehrKindHoechstzahl = 99.5;

// A typed text: the number it is, or whether it is the beginning of one (which waits for the
// rest).
struct Eingabe {
  std::optional<platform::DecimalDigits> zahl;
  bool unfertig = false;
};

Eingabe Lesen(const Rechenstand& rs, const std::string& text) {
  Eingabe e{platform::ParseStrictAmount(text, rs.separators, false)};
  e.unfertig = !e.zahl && platform::IsStrictAmountPrefix(text, rs.separators, false);
  return e;
}

// Leaving a box of the list kind: an emptied box reads "0" again, whose change takes the 0;
// a number was taken while it was typed. True for any other text, which the caller refuses.
bool BeimVerlassenAbzulehnen(const Rechenstand& rs, platform::ComboBox& box) {
  const std::string text = box.text();
  if (text.empty()) {
    box.SetText("0");
    return false;
  }
  return !Lesen(rs, text).zahl;
}

void KVPLUSZuruecksetzen(LohnBasis& lohn) {
  const platform::SilentEvents zeigen;
  lohn.KVPLUSCmb.SetText(lohn.KVPLUSGueltig);
}

void PflegeKinderAblehnen(Rechenkontext& k) {
  k.fenster.Eingabe_ablehnen(platform::kKeineGueltigeZahl, msg::kExclamation, "");
  // The count in force shown again; its change would take it as typed.
  const platform::SilentEvents zeigen;
  k.lohn.PflegeKinderCmb.SetText(k.lohn.PflegeKinderGueltig);
}

void FaktorAblehnen(Rechenkontext& k) {
  k.fenster.Eingabe_ablehnen(platform::kKeineGueltigeZahl, msg::kExclamation, "");
  k.lohn.Faktorverf.SetText(FaktorText(k.rs.FaktorverfWert, k.rs.separators));
  platform::Text_markieren(k.lohn.Faktorverf);
}

// The count stays in force and the box shows it again, selected, for the user to type over.
void MehrKindAblehnen(Rechenkontext& k) {
  k.fenster.Eingabe_ablehnen(platform::kKeineGueltigeZahl, msg::kExclamation, "");
  MehrKind_zeigen(k);
  platform::Text_markieren(k.lohn.MehrKind);
}

}  // namespace

// ---- Extra health rate ---------------------------------------------------------------------

void KVPLUSCmb_Change(Rechenkontext& k) {
  LohnBasis& lohn = k.lohn;
  const std::string text = lohn.KVPLUSCmb.text();
  const Eingabe e = Lesen(k.rs, text);
  if (e.unfertig) return;
  if (!e.zahl || platform::ToDouble(*e.zahl) > kZusatzbeitragMax) {
    if (!e.zahl) {
      k.fenster.Eingabe_ablehnen(platform::kKeineGueltigeZahl, msg::kExclamation, "");
    } else {
      k.fenster.Eingabe_ablehnen("Zusatzbeitrag über 3% wird nicht akzeptiert!", msg::kOkOnly, "");
    }
    KVPLUSZuruecksetzen(lohn);
    return;
  }
  k.rs.BeitrSatzKVZusatz = platform::ToSingle(*e.zahl);
  lohn.KVPLUSGueltig = text;
  Neuberechnung(k);
  k.rs.Geaendert = 1;
}

void KVPLUSCmb_Validate(Rechenkontext& k) {
  if (!BeimVerlassenAbzulehnen(k.rs, k.lohn.KVPLUSCmb)) return;
  k.fenster.Eingabe_ablehnen(platform::kKeineGueltigeZahl, msg::kExclamation, "");
  KVPLUSZuruecksetzen(k.lohn);
}

// ---- Care children under 25 ------------------------------------------------------------------

bool PflegeKinderCmb_Click(Rechenkontext& k) {
  const std::string text = k.lohn.PflegeKinderCmb.text();
  const Eingabe e = Lesen(k.rs, text);
  if (e.unfertig) return false;
  if (!e.zahl || platform::ToDouble(*e.zahl) > kPflegeKinderGrenze) {
    PflegeKinderAblehnen(k);
    return false;
  }
  if (platform::ToDouble(*e.zahl) > kPflegeKinderMax) {
    // The box reads "5", which runs these steps for "5".
    k.lohn.PflegeKinderCmb.SetText("5");
    return false;
  }
  k.lohn.PflegeKinderGueltig = text;
  PflegeKinderUebernehmen(k, platform::ToInt16(platform::ToDouble(*e.zahl)));
  return true;
}

void PflegeKinderCmb_Change(Rechenkontext& k) { k.fenster.PflegeKinderCmb_Click(); }

void PflegeKinderCmb_Validate(Rechenkontext& k) {
  if (BeimVerlassenAbzulehnen(k.rs, k.lohn.PflegeKinderCmb)) PflegeKinderAblehnen(k);
}

// ---- Factor of the class IV factor procedure ----------------------------------------------

void Faktorverf_Change(Rechenkontext& k) {
  // Each replacement below raises this step again, which takes the new text; the run that
  // replaced it has nothing left to do.
  platform::TextBox& feld = k.lohn.Faktorverf;
  const Eingabe e = Lesen(k.rs, feld.text());
  if (e.unfertig) return;
  if (!e.zahl) {
    FaktorAblehnen(k);
    return;
  }
  if (platform::ToDouble(*e.zahl) > 1) {
    k.meldungen.MsgBox("Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!", msg::kCritical,
                       "Korrektur wird verlangt!");
    platform::Text_markieren(feld);
    feld.SetText(FaktorText(1.0, k.rs.separators));
    platform::Text_markieren(feld);
    return;
  }
  k.rs.FaktorverfWert = platform::ToDouble(*e.zahl);
  Neuberechnung(k);
}

std::string FaktorText(double faktor, const platform::Separators& trenner) {
  if (faktor == 1.0) return platform::FormatNumber(Variant(int16_t{1}), "0.000", trenner);
  return platform::ExactNumberText(Variant(faktor), trenner);
}

void Faktorverf_Validate(Rechenkontext& k) {
  const std::string text = k.lohn.Faktorverf.text();
  if (text.empty()) {
    k.lohn.Faktorverf.SetText("1");  // an emptied factor is 1 again
    return;
  }
  if (!Lesen(k.rs, text).zahl) FaktorAblehnen(k);
}

// ---- Child allowances beyond four --------------------------------------------------------------

void MehrKind_Change(Rechenkontext& k) {
  LohnBasis& lohn = k.lohn;
  Rechenstand& rs = k.rs;
  if (lohn.MehrKindSperre == 1) return;
  const Eingabe e = Lesen(rs, lohn.MehrKind.text());
  if (e.unfertig) return;
  if (!e.zahl || platform::ToDouble(*e.zahl) > kMehrKindHoechstzahl) {
    MehrKindAblehnen(k);
    return;
  }
  // Rounded down to halves. The count is taken before "mehr" is selected, so that the
  // option's click, which writes the count into the box, shows the new one.
  rs.KfbZahl = static_cast<float>(platform::Int(platform::ToDouble(*e.zahl) * 2) / 2);
  lohn.MehrKind.SetVisible(true);
  if (!lohn.Kinder(9).value()) lohn.Kinder(9).SetValue(true);
  // Without the class test of the options: the benefit is 0 unless it is paid out net.
  rs.NettoBeAbzug[2] = Kindergeld(rs);
  k.fenster.Kinderfreibetrag_anzeigen();
}

void MehrKind_Validate(Rechenkontext& k) {
  LohnBasis& lohn = k.lohn;
  if (lohn.MehrKindSperre == 1) return;
  const std::string& text = lohn.MehrKind.text();
  if (text.empty()) {
    // An emptied box counts as no child allowance; the change this raises takes the 0.
    lohn.MehrKind.SetText("0");
    platform::Text_markieren(lohn.MehrKind);
    return;
  }
  // Only a beginning left unfinished is refused here; any other text was refused as typed.
  if (Lesen(k.rs, text).unfertig) MehrKindAblehnen(k);
}

void MehrKind_zeigen(Rechenkontext& k) {
  k.lohn.MehrKindSperre = 1;
  k.lohn.MehrKind.SetText(platform::FormatNumber(Variant(k.rs.KfbZahl), "#0.0", k.rs.separators));
  k.lohn.MehrKindSperre = 0;
}

}  // namespace tarvex::core
