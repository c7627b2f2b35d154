#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/layout_dump.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::comparisons::variants {

// The main window as a comparison must leave it: every member of the profile, every control's
// caption, value, visibility, enabled state and colours, the window's caption, and whether
// the main window has recomputed (a recomputation redraws it). Taken before an action; what
// differs afterwards is listed.
class Hauptfensterabbild {
 public:
  explicit Hauptfensterabbild(mainwindow::testing::Hauptfenster& h)
      : h_(h), zustand_(support::Zustand(h.rs)), controls_(Controls()) {
    auto bisher = h.lohn.kontext().nachNeuberechnung;
    h.lohn.kontext().nachNeuberechnung = [this, bisher] {
      if (bisher) bisher();
      ++neuberechnungen_;
    };
  }

  // The profile members ("name(index)=value" as it is now) and the controls that changed, and
  // "Neuberechnung" when the main window recomputed; `erlaubt` names the profile members the
  // action may write.
  std::vector<std::string> Unterschiede(const std::vector<std::string>& erlaubt = {}) const {
    std::vector<std::string> anders;
    const std::vector<std::string> zustand = support::Zustand(h_.rs);
    for (size_t i = 0; i < zustand.size(); ++i) {
      if (zustand[i] == zustand_.at(i)) continue;
      const std::string name = zustand[i].substr(0, zustand[i].find('('));
      if (std::find(erlaubt.begin(), erlaubt.end(), name) == erlaubt.end()) anders.push_back(zustand[i]);
    }
    const std::vector<std::string> nachher = Controls();
    for (size_t i = 0; i < nachher.size(); ++i)
      if (nachher[i] != controls_.at(i)) anders.push_back(nachher[i]);
    if (neuberechnungen_ > 0) anders.push_back("Neuberechnung");
    return anders;
  }

 private:
  // One line per control: its name and index, caption, value, states and colours.
  std::vector<std::string> Controls() const {
    std::vector<std::string> zeilen{"Fenster: " + h_.lohn.caption()};
    for (const platform::Control* c : h_.lohn.controls()) {
      std::string wert;
      if (auto* r = dynamic_cast<const platform::ScrollBar*>(c)) wert = std::to_string(r->value());
      if (auto* k = dynamic_cast<const platform::CheckBox*>(c)) wert = std::to_string(k->value());
      if (auto* o = dynamic_cast<const platform::OptionButton*>(c)) wert = o->value() ? "an" : "aus";
      if (auto* l = dynamic_cast<const platform::ComboBox*>(c)) wert = std::to_string(l->listIndex());
      zeilen.push_back(c->name() + "(" + std::to_string(c->index()) + ") " + platform::CaptionOf(*c) + " | " + wert +
                       (c->visible ? "" : " unsichtbar") + (c->enabled ? "" : " gesperrt") + " " +
                       std::to_string(c->foreColour) + "/" + std::to_string(c->backColour));
    }
    return zeilen;
  }

  mainwindow::testing::Hauptfenster& h_;
  std::vector<std::string> zustand_;
  std::vector<std::string> controls_;
  int neuberechnungen_ = 0;
};

}  // namespace tarvex::comparisons::variants
