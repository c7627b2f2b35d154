#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/kept_program.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::platform::qt {

// Documents and web pages go to the desktop's handler (xdg-open); programs are started
// with their arguments directly, never through a shell. An editor is kept until it ends and
// counts meanwhile as a window of the program in another process (the top layer's owner);
// it is asked to come to the front through its file's channel (EditorClaim).
class QtShell : public ShellService {
 public:
  QtShell();
  ~QtShell() override;
  bool OpenDocument(const std::string& pathOrUrl) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
  bool ProgramInstalled(const std::string& program) const override;
  bool StartEditor(const std::string& program, const std::string& file) override;
  bool EditorRunning(const std::string& file) const override;
  bool BringEditorToFront(const std::string& file) override;

 private:
  struct Editor {
    std::string file;
    std::unique_ptr<KeptProgram> program;
  };
  std::vector<Editor> editors_;
};

}  // namespace tarvex::platform::qt
