#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tarvex::support {

// The temporary folder of one run of a test program, a GoogleTest environment every test
// program's main installs: a fresh folder below the system's temporary folder that TMPDIR
// names while the tests run, with the user's runtime folder (XDG_RUNTIME_DIR) inside, so that
// no test touches the session's own files, and a folder for Qt's own settings (the history
// its file dialogs keep). At the end of the run the folder must hold nothing of the tests:
// whatever a test left (in the runtime folder too) fails the run, named, and everything goes
// with the folder. Made after the flags are read and before the application object, whose
// platform may already ask for the runtime folder; checked when the run ends.
class RunTempFolder : public ::testing::Environment {
 public:
  RunTempFolder();
  ~RunTempFolder() override;
  RunTempFolder(const RunTempFolder&) = delete;
  RunTempFolder& operator=(const RunTempFolder&) = delete;
  void TearDown() override;

  // The folder Qt's settings of the run go to (QSettings::setPath), inside the run's folder;
  // what Qt writes there is not the tests' and is removed with the folder.
  static std::filesystem::path QtSettingsFolder();

 private:
  // Removes the folder with everything in it and gives the environment back.
  void Remove();

  std::filesystem::path folder_;
  std::optional<std::string> oldTmp_, oldRuntime_;
};

}  // namespace tarvex::support
