/*
 * Lets the profile engine compute on a real main window: PlatzAnlegen builds one with its own
 * state and silent services, the engine reaches them through the Rechenplatz interface, and
 * Berechnet hands the window to the test's callback.
 */
#include "tests/support/profil_am_hauptfenster.hpp"

#include "platform/forms/headless_forms.hpp"
#include "platform/services/silent_services.hpp"

namespace tarvex::support {

namespace {

// One profile's state, main window and services: the silent ones, the scripted inputs when
// the test gives them.
class Hauptfensterplatz : public rechnen::Rechenplatz {
 public:
  // Bound for the object's whole life; the fallback lies inside stumm_, which therefore has to be
  // declared before eingaben_.
  explicit Hauptfensterplatz(platform::InputService* antworten) : eingaben_(antworten ? *antworten : stumm_.inputs) {}

  core::Rechenstand& Stand() override { return rs_; }
  core::LohnBasis& Fenster() override { return lohn; }
  core::Rechenkontext& Kontext() override { return lohn.kontext(); }
  std::vector<std::string> Meldungen() const override { return stumm_.messages.Texts(); }

 private:
  platform::HeadlessForms fenster_;
  platform::SilentServices stumm_{fenster_};
  platform::InputService& eingaben_;
  platform::Services dienste_{stumm_.messages,  eingaben_,           stumm_.files,
                              stumm_.clipboard, stumm_.shell,        stumm_.clock,
                              stumm_.screen,    stumm_.locale,       stumm_.instanceLock,
                              fenster_,         stumm_.printer,      stumm_.windowPictures,
                              stumm_.keyboard,  stumm_.mousePointer, stumm_.chartPictures,
                              stumm_.colors};
  core::Rechenstand rs_;

 public:
  // Declared last, so it is built after the state and services it takes and destroyed before them.
  mainwindow::Lohn lohn{rs_, dienste_};
};

}  // namespace

std::unique_ptr<rechnen::Rechenplatz> ProfilrechnerAmHauptfenster::PlatzAnlegen() {
  return std::make_unique<Hauptfensterplatz>(eingaben);
}

void ProfilrechnerAmHauptfenster::Berechnet(rechnen::Rechenplatz& platz) {
  // The cast holds only for a place made by PlatzAnlegen; an empty callback is skipped.
  if (nachBerechnung) nachBerechnung(static_cast<Hauptfensterplatz&>(platz).lohn);
}

}  // namespace tarvex::support
