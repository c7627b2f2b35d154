#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/desktop_services.hpp"
#include "platform/services/print_service.hpp"

namespace tarvex::platform::qt {

// Text metrics of the fonts the program maps the names to, measured at a printer's
// resolution and given in millimetres.
class QtTextMetrics : public TextMetrics {
 public:
  QtTextMetrics();
  ~QtTextMetrics() override;
  double LineHeightMm(const CanvasFont& font) const override;
  double TextWidthMm(const CanvasFont& font, const std::string& text) const override;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

// The printer service on the desktop: the system's printers (through CUPS) and a PDF file.
// The current printer starts as the system's default printer, or as the PDF file when no
// printer is installed. A job for the PDF file asks for the file's name through the file
// dialog service (Cancel cancels the job), offering the job's PDF name in the user's
// documents folder (the home folder without one) and, once a PDF was written in this run,
// in the folder of the last one; paper printers print in the format set up for
// them, the PDF file on A4 portrait with 5 mm margins. The pages are painted with fonts in
// points and millimetres mapped to the device's pixels, from the printable area's top-left
// corner; what lies outside it is cut. Needs a QApplication.
class QtPrintService : public PrintService {
 public:
  explicit QtPrintService(FileDialogService& files);
  ~QtPrintService() override;

  std::vector<std::string> Printers() const override;
  std::string CurrentPrinter() const override;
  bool SetCurrentPrinter(const std::string& name) override;
  PageSize PrintableArea() const override;
  const TextMetrics& Metrics() const override;
  PrintResult Print(const PageJob& job) override;

 private:
  FileDialogService& files_;
  mutable std::unique_ptr<QtTextMetrics> metrics_;  // made at the first use
  std::string current_;                             // empty: the system's default
  std::string pdfFolder_;                           // of the last PDF file; empty: none yet
};

}  // namespace tarvex::platform::qt
