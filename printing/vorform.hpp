#pragma once

#include <cstdint>

#include "platform/canvas/canvas.hpp"
#include "platform/canvas/page_canvas.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/picture_box.hpp"
#include "platform/forms/scroll_bar.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::printing {

// The print preview "Druckvorschau": the report's page in a picture box larger than A4
// (13000 x 18000 twips, about 229 x 318 mm), drawn in millimetres from its top-left corner
// with the printout's fonts, which the two scroll bars move. "&Drucken" asks the caller to
// print (`VorschauDrucken` 1) and hides the window, "&Schließen" and the close box unload it.
// The picture shows no page outline; a fresh instance, and so an empty picture, at every
// opening.
class Vorform : public platform::Form {
 public:
  explicit Vorform(mainwindow::Lohn& lohn);

  platform::ScrollBar HScroll1{"HScroll1", 0, 0};
  platform::CommandButton Command2{"Command2"};  // "&Drucken"
  platform::CommandButton Command1{"Command1"};  // "&Schließen"
  platform::ScrollBar VScroll1{"VScroll1", 100, 100, 100};
  platform::PictureBox printervor{"printervor"};
  // The control scaler ActiveResize1 is the form's automatic scaling.

  void Form_Load();
  void HScroll1_Change();
  void VScroll1_Change();
  void Command1_Click();
  void Command2_Click();

 private:
  mainwindow::Lohn& lohn_;
};

// The picture box's size in millimetres: the scale the page is drawn under.
double Vorschaubreite_mm();
double Vorschauhoehe_mm();

// Draws the operations of a printed page onto `canvas` at their millimetre positions: the
// canvas must have a millimetre scale whose origin is the printable area's top-left corner.
void Seite_abbilden(const platform::Page& seite, platform::Canvas& canvas);

// Loads `fenster` (when it is not loaded) and draws the calculation report of the current
// state into its picture box, as voransicht does before it shows the window.
void Vorschau_zeichnen(mainwindow::Lohn& lohn, Vorform& fenster);

// The main window's preview: loads `fenster`, draws the calculation report of the current
// state into its picture box (the printout's draw list; the pointer busy meanwhile) and shows
// it modally. Writes nothing of the profile: state and changed flag stay as they were, apart
// from `VorschauDrucken`, which the window's "&Drucken" sets to 1. A report that cannot be
// built shows the preview's error message, and the window opens with an empty picture.
void voransicht(mainwindow::Lohn& lohn, Vorform& fenster);

}  // namespace tarvex::printing
