#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/page_canvas.hpp"

namespace tarvex::platform {

// The printer as the printouts reach it: a printout lays out its pages on a PageCanvas made
// for the current printer (its printable area and text metrics) and sends them as one job.
// The desktop implementation paints them on the system's printers (CUPS) or into a PDF
// file, fonts in points and millimetres in the device's units; tests use a recorder. No Qt
// here.
//
// A printout thus reads: `PageCanvas seite = Pages(printer);` draw on it (font, currentX,
// currentY, Print, TextWidth, TextHeight, NewPage, Textblock_drucken); then
// `printer.Print(seite.Job(title))` ends the document. A printout that fails while drawing
// cancels its document by not sending it; a job that fails in the service is cancelled there.
// Either way the printout shows Druckfehler_melden (or its own message) with the result.

// What became of a job. A failure carries the error number and description that the
// printer-problem message shows (482 a printer error, 484 no usable printer); the job is
// then cancelled on the printer, the pages sent so far discarded. A job the user cancelled
// (no PDF file chosen) is no failure and shows nothing.
struct PrintResult {
  enum class Status { Printed, Cancelled, Failed };
  Status status = Status::Printed;
  int errorNumber = 0;
  std::string description;
  std::string printer;  // the printer (or PDF file) the job went to
  bool failed() const { return status == Status::Failed; }
};

inline constexpr int kPrinterErrorNumber = 482;
inline constexpr int kNoPrinterErrorNumber = 484;

// The entry of the printer list that writes a PDF file instead of printing on paper.
inline constexpr const char* kPdfPrinterName = "PDF-Datei";

class PrintService {
 public:
  virtual ~PrintService() = default;
  // The printers to choose from: the installed ones, then the PDF file entry.
  virtual std::vector<std::string> Printers() const = 0;
  // The printer jobs go to now (the system's default at first).
  virtual std::string CurrentPrinter() const = 0;
  // Makes a printer of the list the current one; false (nothing changes) for any other name.
  virtual bool SetCurrentPrinter(const std::string& name) = 0;
  // The printable area of the current printer's paper, and how big text comes out on it:
  // what a printout lays its pages out with (see Pages).
  virtual PageSize PrintableArea() const = 0;
  virtual const TextMetrics& Metrics() const = 0;
  // Sends the pages to the current printer.
  virtual PrintResult Print(const PageJob& job) = 0;
};

// The name a PDF file of a report is offered under: "Tarvex-<report>-<year>.pdf", every blank
// of the report's name a "-" and a leading "Tarvex-" not doubled; without a year (0)
// "Tarvex-<report>.pdf".
std::string PdfName(std::string_view report, int year);

// A canvas of pages for the current printer of `printer`.
inline PageCanvas Pages(const PrintService& printer) { return PageCanvas(printer.Metrics(), printer.PrintableArea()); }

// A run without any printer (headless, no desktop): the list is empty and every job fails;
// pages are laid out on A4 with fixed metrics.
class NoPrinter : public PrintService {
 public:
  PageSize PrintableArea() const override { return kA4Printable; }
  const TextMetrics& Metrics() const override { return metrics_; }
  std::vector<std::string> Printers() const override { return {}; }
  std::string CurrentPrinter() const override { return {}; }
  bool SetCurrentPrinter(const std::string&) override { return false; }
  PrintResult Print(const PageJob&) override {
    return {PrintResult::Status::Failed, kNoPrinterErrorNumber, "Es ist kein Drucker eingerichtet", {}};
  }

 private:
  FixedTextMetrics metrics_;
};

}  // namespace tarvex::platform
