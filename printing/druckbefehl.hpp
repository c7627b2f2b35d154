#pragma once

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::printing {

// The file menu's "&Drucken" (Ctrl+P, the toolbar's print button): the note on the measure
// tax when it applies, the print dialog, then what the dialog chose: the printout, or the
// preview, which prints once when its own "&Drucken" was pressed. Afterwards neither the
// dialog nor the preview is loaded and `VorschauDrucken` is 0.
void Druckbefehl(mainwindow::Lohn& lohn);

}  // namespace tarvex::printing
