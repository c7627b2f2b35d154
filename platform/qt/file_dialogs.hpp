#pragma once

#include <QString>
#include <optional>
#include <string>

#include "platform/services/desktop_services.hpp"

namespace tarvex::platform::qt {

// The runtime's filter text, pairs of description and pattern separated by bars
// ("Einkommen-Dateien (*.ein)|*.ein|Alle Dateien|*.*|"), as Qt's name filters
// ("Einkommen-Dateien (*.ein);;Alle Dateien (*.*)"); patterns separated by ";" become
// Qt's blank-separated list; a description that already ends in its patterns shows them once.
QString ConvertFilter(const std::string& filter);

// Open and save dialogs; the save dialog asks before overwriting (the one for appending does
// not) and appends the default extension to a name typed without one. The folder chooser
// shows folders only.
class QtFileDialogs : public FileDialogService {
 public:
  std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                      const std::string& folder) override;
  std::optional<std::string> SaveFile(const std::string& title, const std::string& filter, const std::string& folder,
                                      const std::string& extension) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override;
  std::optional<std::string> AppendFile(const std::string& title, const std::string& filter, const std::string& folder,
                                        const std::string& extension) override;
};

}  // namespace tarvex::platform::qt
