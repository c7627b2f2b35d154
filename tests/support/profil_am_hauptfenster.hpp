#pragma once

#include <functional>
#include <memory>

#include "mainwindow/lohn.hpp"
#include "platform/services/message_service.hpp"
#include "tools/rechnen/profil_rechner.hpp"

namespace tarvex::support {

// The golden-profile program's engine on the main window, for tests that compare the
// program with the window or go on from a computed window: each profile is computed as
// tarvex-rechnen computes it, but on a main window built for it with the silent services
// (windows headless), and written the same way.
class ProfilrechnerAmHauptfenster : public rechnen::Profilrechner {
 public:
  // Called with each computed profile's window before its results are written.
  std::function<void(mainwindow::Lohn&)> nachBerechnung;
  // Answers the input boxes of the computed windows; without it each box counts as cancelled.
  platform::InputService* eingaben = nullptr;

 protected:
  std::unique_ptr<rechnen::Rechenplatz> PlatzAnlegen() override;
  void Berechnet(rechnen::Rechenplatz& platz) override;
};

}  // namespace tarvex::support
