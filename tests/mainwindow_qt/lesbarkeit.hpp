#pragma once

// What a user sees of a window drawn by the Qt renderer: controls that cover one another
// and captions that their control cuts off, each as a line naming the controls and the
// pixels involved, so that a failing test prints the list.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/qt/renderer.hpp"

namespace tarvex::mainwindow::testing {

struct Lesbarkeitsausnahmen {
  // Controls that hide what lies wholly under them while they are shown: whatever is
  // covered completely counts as not shown (the banknote over the middle column).
  std::vector<std::string> abdeckungen;
  // Backgrounds drawn beneath the controls they mark: lying under them is their purpose.
  std::vector<std::string> hintergruende;
  // Pairs of controls placed on one another on purpose, in either order.
  std::set<std::pair<std::string, std::string>> paare;
};

// Two shown controls whose rectangles share pixels, neither holding the other (a frame and
// its options, a picture and what is drawn on it): "A x,y wxh und B x,y wxh überdecken sich
// bei x,y wxh", in pixels of the window.
std::vector<std::string> Ueberdeckungen(platform::qt::Renderer& renderer, platform::Form& form,
                                        const Lesbarkeitsausnahmen& ausnahmen = {});

// Shown captions wider or taller than the room their control gives them in the widget's own
// font (labels wrap where they are set to, the other captions break only at line ends):
// "Name "Text": braucht wxh, hat wxh".
std::vector<std::string> AbgeschnitteneBeschriftungen(platform::qt::Renderer& renderer, platform::Form& form,
                                                      const Lesbarkeitsausnahmen& ausnahmen = {});

// Shown controls that the window's edge cuts: partly inside the window and partly beyond
// it, so that only a part or a sliver of them shows ("Name x,y wxh: vom Fensterrand
// abgeschnitten, sichtbar x,y wxh"). A control wholly beyond the edge is not seen and not
// listed.
std::vector<std::string> AmFensterrandAbgeschnitten(platform::qt::Renderer& renderer, platform::Form& form,
                                                    const Lesbarkeitsausnahmen& ausnahmen = {});

// Both lists of a window, overlaps first.
std::vector<std::string> Lesbarkeitsmaengel(platform::qt::Renderer& renderer, platform::Form& form,
                                            const Lesbarkeitsausnahmen& ausnahmen = {});

// The main window's covers and deliberate overlaps.
const Lesbarkeitsausnahmen& Hauptfensterausnahmen();

}  // namespace tarvex::mainwindow::testing
