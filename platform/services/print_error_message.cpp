#include "platform/services/print_error_message.hpp"

namespace tarvex::platform {

void Druckfehler_melden(MessageService& meldungen, const PrintResult& fehler, const std::string& schluss) {
  const std::string text =
      "Druck kann nicht korrekt ausgeführt werden, Fehlernummer: " + std::to_string(fehler.errorNumber) + "\n" +
      fehler.description + ",\n" + "weil eine Schriftart (Courier New, Arial) nicht installiert oder defekt ist,\n" +
      "weil Drucken auf einen Netzwerkdrucker nicht möglich ist,\n" +
      "weil Drucken auf einen Drucker am USB-Port nicht möglich ist\n" + "oder wegen anderer Probleme!\n" + "\n" +
      "Eventuell können Sie das Problem dadurch lösen, dass Sie den\n" +
      "Druckertreiber aktualisieren (Homepage des Herstellers)!\n" + "\n" + schluss;
  meldungen.MsgBox(text, msg::kOkOnly | msg::kExclamation, "Druckerproblem");
}

}  // namespace tarvex::platform
