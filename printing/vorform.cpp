/*
 * Draws the report's page into a picture box larger than the window and lets two scroll bars move
 * that box. voransicht has the window loaded and the picture drawn first and shows it modally
 * afterwards. The page arrives as a list of operations in millimetres, which Seite_abbilden
 * replays one by one on the picture's canvas. The window never prints by itself: its print button
 * leaves a flag in the shared state for the caller.
 */
#include "printing/vorform.hpp"

#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"
#include "platform/services/message_service.hpp"
#include "printing/bericht_drucken.hpp"
#include "printing/berichtszeilen.hpp"

namespace tarvex::printing {

namespace pf = tarvex::platform;

namespace {

constexpr int kInnenBreite = 9675;
constexpr int kInnenHoehe = 7800;
constexpr int kBildBreite = 13000;
constexpr int kBildHoehe = 18000;
// The row of buttons and the horizontal scroll bar above the picture.
constexpr int kLeistenhoehe = 285;
// An inch is 1440 twips or 25.4 mm, so one millimetre is about 56.7 twips.
constexpr double kTwipsJeMm = 1440.0 / 25.4;

constexpr const char* kAnsichtFehler =
    "Bei der Erstellung der Ansicht ist ein Fehler aufgetreten.\n"
    "Sind die Schriften Arial und Courier New korrekt installiert?\n"
    "Möglicherweise ist die Anzeige nicht korrekt!";

}  // namespace

double Vorschaubreite_mm() { return kBildBreite / kTwipsJeMm; }
double Vorschauhoehe_mm() { return kBildHoehe / kTwipsJeMm; }

Vorform::Vorform(mainwindow::Lohn& lohn) : pf::Form("vorform"), lohn_(lohn) {
  using pf::CommandButton;
  using pf::ScrollBar;
  // The page first, so that it lies beneath the rest: it reaches beyond the window below the
  // row of the horizontal scroll bar and the two buttons, the vertical scroll bar at the right
  // edge over it. "&Drucken" ends where "&Schließen" begins.
  // clang-format off
  Build({{On(&Form::onLoad, &Vorform::Form_Load)},
         {
             {&printervor, nullptr, {0, 270, kBildBreite, kBildHoehe}},
             {&HScroll1,   nullptr, {30, 0, 5925, 285}, nullptr,
              {On(&ScrollBar::onChange, &Vorform::HScroll1_Change),
               On(&ScrollBar::onScroll, &Vorform::HScroll1_Change)}},
             {&Command2,   nullptr, {5970, 0, 1710, 285}, "&Drucken",
              {On(&CommandButton::onClick, &Vorform::Command2_Click)}},
             {&Command1,   nullptr, {7680, 0, 1725, 285}, "&Schließen",
              {On(&CommandButton::onClick, &Vorform::Command1_Click)}},
             {&VScroll1,   nullptr, {9420, 30, 255, 7755}, nullptr,
              {On(&ScrollBar::onChange, &Vorform::VScroll1_Change),
               On(&ScrollBar::onScroll, &Vorform::VScroll1_Change)}},
         }});
  // clang-format on
  SetCaption("Druckvorschau");
  HScroll1.orientation = ScrollBar::Orientation::Horizontal;
  HScroll1.smallChange = 100;
  HScroll1.largeChange = 1000;
  VScroll1.orientation = ScrollBar::Orientation::Vertical;
  VScroll1.smallChange = 100;
  VScroll1.largeChange = 1000;
  printervor.border = false;
  printervor.autoRedraw = true;
  printervor.autoSize = true;
  printervor.backColour = pf::kWhite;
  minButton = false;
  maxButton = false;
  SetClientSize(kInnenBreite, kInnenHoehe);
}

void Vorform::Form_Load() {
  // The page reaches beyond the window by what the bars scroll (at the design size).
  VScroll1.SetRange(100, static_cast<int16_t>(kBildHoehe - kInnenHoehe));
  // 13000 - 9675 gives 0 to 3325 here, and 18000 - 7800 gives 100 to 10200 for the vertical bar.
  // Larger pictures must keep these differences within 32767, the limit of int16_t.
  HScroll1.SetRange(0, static_cast<int16_t>(kBildBreite - kInnenBreite));
  const pf::ScreenInfo bildschirm = lohn_.dienste.screen.Screen();
  // Enlarged only when one and a half times the height still fits the screen: a window 8000 twips
  // high needs 12000. Centring comes last because it depends on the size.
  if (lohn_.mnuFenstergross.checked && height * 3 / 2 <= bildschirm.heightTwips) mainwindow::Anderthalbfach(*this);
  mainwindow::Fenster_zentrieren(*this, bildschirm);
}

void Vorform::HScroll1_Change() {
  // The picture moves against the bar: at 3325 its left edge is at -3325, and its right edge,
  // 13000 - 3325 = 9675, meets the window's inner width at the design size.
  printervor.Move(-HScroll1.value(), printervor.top, printervor.width, printervor.height);
}

void Vorform::VScroll1_Change() {
  // Counted from the lower edge of the button row: the bar's lowest value 100 puts the picture's
  // top at 285 - 100 = 185, the value 1000 at -715.
  printervor.Move(printervor.left, kLeistenhoehe - VScroll1.value(), printervor.width, printervor.height);
}

void Vorform::Command1_Click() { lohn_.dienste.forms.Unload(*this); }

void Vorform::Command2_Click() {
  // The flag is set before the window is hidden, so the caller finds it when the modal display
  // ends. The form stays loaded, and unloading it is left to the caller.
  lohn_.rs.VorschauDrucken = 1;
  lohn_.dienste.forms.Hide(*this);
}

void Seite_abbilden(const pf::Page& seite, pf::Canvas& canvas) {
  for (const pf::CanvasOp& op : seite) {
    // Font, colours and pen are set afresh for each operation, so none inherits them from the one
    // drawn before.
    canvas.font = op.font;
    canvas.foreColour = op.colour;
    canvas.drawWidth = op.penWidth;
    canvas.fillColour = op.fillColour;
    canvas.fillSolid = op.filled;
    switch (op.kind) {
      case pf::CanvasOp::Kind::Text:
        canvas.currentX = op.x1;
        canvas.currentY = op.y1;
        canvas.Print(op.text);
        break;
      case pf::CanvasOp::Kind::Line:
        canvas.Line(op.x1, op.y1, op.x2, op.y2, op.colour);
        break;
      case pf::CanvasOp::Kind::Box:
        // The last argument is true only for a box filled in its outline colour; another fill
        // colour reaches the canvas through `fillColour` and `fillSolid` above.
        canvas.Box(op.x1, op.y1, op.x2, op.y2, op.colour, op.filled && op.fillColour == op.colour);
        break;
      case pf::CanvasOp::Kind::Circle:
        // A circle has no second corner: `x2` is passed as its single size value and `y2` is not
        // read.
        canvas.Circle(op.x1, op.y1, op.x2, op.colour);
        break;
    }
  }
}

void Vorschau_zeichnen(mainwindow::Lohn& lohn, Vorform& fenster) {
  fenster.Load();
  pf::Canvas& bild = fenster.printervor.canvas;
  bool gezeichnet = true;
  {
    const core::Sanduhrzeit sanduhr(lohn);
    bild.Cls();
    bild.Scale(0, 0, Vorschaubreite_mm(), Vorschauhoehe_mm());
    pf::PrintService& drucker = lohn.dienste.printer;
    try {
      // Metrics and printable area are those of the current printer, so choosing another printer
      // can change the page. The page is built completely before its first operation is drawn; a
      // Berichtsfehler while building therefore leaves the picture just cleared.
      Seite_abbilden(Berichtsseite(Berichtsstand_aufnehmen(lohn), drucker.Metrics(), drucker.PrintableArea()), bild);
    } catch (const Berichtsfehler&) {
      gezeichnet = false;
    }
  }
  // The pointer is back before the message shows, as after a failed printout.
  if (!gezeichnet) lohn.dienste.messages.MsgBox(kAnsichtFehler, pf::msg::kOkOnly, "");
}

void voransicht(mainwindow::Lohn& lohn, Vorform& fenster) {
  Vorschau_zeichnen(lohn, fenster);
  lohn.dienste.forms.ShowModal(fenster);
}

}  // namespace tarvex::printing
