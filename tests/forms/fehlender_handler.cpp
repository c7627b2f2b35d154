// Compiled twice by ctest: with MIT_HANDLER the table row's handler exists and the file
// compiles; without it the row names a handler the form does not have, and the build fails.
#include "platform/forms/form.hpp"
#include "platform/forms/text_box.hpp"

namespace tarvex::platform {

class Eingabefenster : public Form {
 public:
  Eingabefenster() : Form("Eingabefenster") {
    Build({{}, {{&Text1, nullptr, {120, 120, 900, 285}, nullptr,
                 {On(&TextBox::onChange, &Eingabefenster::Text1_Change)}}}});
  }
  TextBox Text1{"Text1"};
#ifdef MIT_HANDLER
  void Text1_Change() {}
#endif
};

}  // namespace tarvex::platform
