#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::platform {

// The form service without windows, for tests and runs without a desktop: records what was
// shown and follows the life cycle of the renderer (Show and ShowModal load the form first).
// A modal form runs `whileModal` in place of the user; the form hides itself there (its OK
// button) so that ShowModal returns, as it does on the desktop. A form still visible
// afterwards is noted in `leftOpen` and hidden.
class HeadlessForms : public FormService {
 public:
  struct Call {
    std::string what;  // "Show", "ShowModal", "Hide", "Unload"
    std::string form;
  };
  std::vector<Call> calls;
  std::function<void(Form&)> whileModal;
  std::vector<std::string> leftOpen;

  void Show(Form& form) override {
    calls.push_back({"Show", form.name()});
    form.Load();
    if (form.loaded()) form.SetVisible(true);
  }

  void ShowModal(Form& form) override {
    calls.push_back({"ShowModal", form.name()});
    form.Load();
    if (!form.loaded()) return;  // the load handler unloaded it again
    form.SetShownModal(true);
    form.SetVisible(true);
    if (whileModal) whileModal(form);
    if (form.visible) {
      leftOpen.push_back(form.name());
      form.SetVisible(false);
    }
    form.SetShownModal(false);
  }

  void Hide(Form& form) override {
    calls.push_back({"Hide", form.name()});
    form.SetVisible(false);
  }

  void Unload(Form& form) override {
    calls.push_back({"Unload", form.name()});
    form.Unload(unload::kCode);
  }
};

}  // namespace tarvex::platform
