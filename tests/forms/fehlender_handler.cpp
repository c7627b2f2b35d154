// Compiled by ctest with and without MIT_HANDLER: with it the table rows' handlers exist
// and the file compiles; without it a control row and a menu row name handlers the form
// does not have, and the build fails on each.
#include "platform/forms/form.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/text_box.hpp"

namespace tarvex::platform {

class Eingabefenster : public Form {
 public:
  Eingabefenster() : Form("Eingabefenster") {
    Build({{},
           {{&Text1, nullptr, {120, 120, 900, 285}, nullptr, {On(&TextBox::onChange, &Eingabefenster::Text1_Change)}}},
           {{&mnuEnde, nullptr, "&Ende", "", OnMenuClick(&Eingabefenster::mnuEnde_Click)}}});
  }
  TextBox Text1{"Text1"};
  MenuItem mnuEnde{"mnuEnde"};
#ifdef MIT_HANDLER
  void Text1_Change() {}
  void mnuEnde_Click() {}
#endif
};

}  // namespace tarvex::platform
