#include "storage/massstabsteuer.hpp"

#include <cstdint>

#include "core/tarif/kalender.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::storage {

namespace {

// A condition as a 16-bit mask: all bits set when it holds.
int16_t Maske(bool gilt) { return gilt ? int16_t{-1} : int16_t{0}; }

constexpr const char* kHinweis =
    "Die Lohnsteuer wird gerade unter Berücksichtigung der Kinderfreibeträge berechnet.\r"
    "Das Ergebnis ist die Maßstabsteuer für den Solizuschlag und die Kirchensteuer und soll\r"
    "Ihnen deren Berechnung nachvollziehbar darstellen.\r";

}  // namespace

bool Massstabsteuer_zeigen(const core::Rechenstand& rs) {
  // The conditions are combined bit by bit with the complement of the warnings switch, so only
  // the value the menu "ohne &Warnungen" stores (-1) suppresses the note; any other non-zero
  // value taken over from the start settings leaves some bits and the note shows.
  const int16_t maske = static_cast<int16_t>(Maske(rs.KfbZahl > 0.0f) & Maske(rs.JahrCode > core::JC(1995)) &
                                             Maske(rs.LStKlasse < 5) & Maske(rs.KfbInLSt == 1) & ~rs.WarnungenAus);
  return maske != 0;
}

void Massstabsteuer_Hinweis(mainwindow::Lohn& lohn) {
  if (!Massstabsteuer_zeigen(lohn.rs)) return;
  // Informs only: however the box is closed, the caller goes on.
  lohn.dienste.messages.MsgBox(kHinweis, platform::msg::kOkOnly + platform::msg::kExclamation, "Bitte beachten!");
}

}  // namespace tarvex::storage
