#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "comparisons/arrays/variantenspalten.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "platform/numeric/number_format.hpp"
#include "tables/overview/abgabendruck.hpp"
#include "tables/overview/form3.hpp"
#include "tables/registrieren.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::tables::testing {

namespace pf = tarvex::platform;

// The amounts of a printed line in cents, read after its 22 characters of label.
inline std::vector<int64_t> Betraege(const std::string& zeile) {
  static const std::regex kBetrag("-?[0-9.]+,[0-9]{2}");
  std::vector<int64_t> cent;
  const std::string rest = zeile.size() > 22 ? zeile.substr(22) : "";
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), kBetrag); it != std::sregex_iterator(); ++it) {
    std::string ziffern;
    for (const char c : it->str()) {
      if (c != '.' && c != ',') ziffern += c;
    }
    cent.push_back(std::stoll(ziffern));
  }
  return cent;
}

// What the overview printed, and the employee's health cells it showed (month, plus, sum).
struct Druck {
  Abgabendruckzeilen zeilen;
  std::array<int64_t, 3> kv{};
  bool breit = false;
};

// A calculation month on the main window: class III with two child allowances, church tax
// 9 %, statutory insurance with the general health rate 14,6 % and the extra rate `zusatz`.
struct Monat {
  mainwindow::testing::Hauptfenster h;
  comparisons::Variantenspalten spalten;
  Monat(int16_t jahr, int16_t monat, double brutto, float zusatz, float einmalzahlung) : h(jahr, monat) {
    Registrieren(h.fenster, spalten);
    h.rs.LStKlasse = 3;
    h.rs.KfbZahl = 2;
    // The computation takes the extra rate from its box.
    h.lohn.KVPLUSCmb.SetText(pf::PlainNumberText(pf::Variant(zusatz), h.rs.separators));
    h.rs.BruttoEingabe = brutto;
    const auto euro = static_cast<int16_t>(brutto);
    h.lohn.GeldEingabe.SetValue(euro);
    h.lohn.PfgEingabe.SetValue(static_cast<int16_t>(std::lround((brutto - euro) * 100)));
    h.rs.EZBetrag = support::EuroWieGezeigt(einmalzahlung);
  }

  // A right press on the tax panel opens the overview; it is printed with the box `netto` as
  // set, `dazu` runs before the window closes.
  Druck Drucken(bool netto = false, const std::function<void(Form3&)>& dazu = {}) {
    core::Neuberechnung(h.lohn.kontext());
    Druck druck;
    h.dienste.forms.whileModal = [&](pf::Form& form) {
      auto& f = dynamic_cast<Form3&>(form);
      if (netto) f.Check3D1.Click();
      druck.zeilen = Abgabendruck_bauen(f);
      druck.breit = f.Breit();
      for (int i = 0; i < 3; ++i) {
        const pf::Label& zelle = i == 0 ? f.MAN(4) : i == 1 ? f.JAN(4) : f.SAN(4);
        druck.kv[static_cast<size_t>(i)] = Betraege(std::string(22, ' ') + zelle.caption()).at(0);
      }
      if (dazu) dazu(f);
      f.Befehl1(2).Click();
    };
    h.lohn.Steuern.MouseDown(2);
    return druck;
  }
};

}  // namespace tarvex::tables::testing
