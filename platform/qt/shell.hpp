#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/editor_watch.hpp"
#include "platform/qt/kept_program.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::platform::qt {

// Documents and web pages go to the desktop's handler (xdg-open); programs are started
// with their arguments directly, never through a shell. An editor counts as a window of the
// program in another process (the top layer's owner) while it runs: one started here from
// its start, and the one that has the file, whoever started it, from the request that
// brought it to the front through its file's channel (EditorClaim) until it ends. Each
// request carries the X server time of the user's input that asked for it (the startup id
// of an editor started here, the first line of a request over the channel), so that a
// window manager that prevents focus stealing lets the editor come to the front.
class QtShell : public ShellService {
 public:
  QtShell();
  ~QtShell() override;
  bool OpenDocument(const std::string& pathOrUrl) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
  bool ProgramInstalled(const std::string& program) const override;
  bool StartEditor(const std::string& program, const std::string& file) override;
  bool BringEditorToFront(const std::string& file) override;

 private:
  bool Watching(const std::string& file) const;
  bool Watch(const std::string& file, unsigned long userTime);
  void StartedEditorEnded(const std::string& file, unsigned long userTime);

  struct Editor {
    std::string file;
    std::unique_ptr<KeptProgram> program;
  };
  std::vector<Editor> editors_;
  struct Watched {
    std::string file;
    std::unique_ptr<EditorWatch> watch;
  };
  std::vector<Watched> watched_;
  // Owns the timers of hand-overs still followed, which end with this object.
  std::unique_ptr<QObject> handOvers_;
};

}  // namespace tarvex::platform::qt
