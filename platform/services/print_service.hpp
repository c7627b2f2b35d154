#pragma once

#include <string>
#include <vector>

namespace tarvex::platform {

// The printer as the printouts reach it: a job of text lines, each in its own font, laid out
// one below the other inside margins, sent to the current printer. The desktop
// implementation prints through the system's printers (CUPS) or into a PDF file; tests use
// a recorder. No Qt here.

struct PrintFont {
  std::string name = "Arial";
  double size = 10.0;  // points
  bool bold = false;
  bool italic = false;
  friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

// One line of a job. It holds no line break of its own (the caller splits its texts). A TAB
// moves on to the next tab stop, counted from the left margin. A line too long for the room
// between the margins is cut off at the right margin, unless `wrap` is set: it then
// continues on further lines, broken after a blank or a punctuation character where it can.
struct PrintLine {
  std::string text;
  PrintFont font;
  bool wrap = false;
  friend bool operator==(const PrintLine&, const PrintLine&) = default;
};

// A job: its name in the printer queue, its margins in millimetres from the edges of the
// printable area (the part of the paper the printer reaches), the distance of the tab stops,
// and the lines. The first line starts at the top margin; a line that would reach below the
// bottom margin starts a new page at the top margin, so nothing is lost.
struct PrintJob {
  std::string title;
  double leftMm = 0.0, topMm = 0.0, rightMm = 0.0, bottomMm = 0.0;
  double tabStopMm = 10.0;
  std::vector<PrintLine> lines;
};

// What became of a job. A failure carries the error number and description that the
// printer-problem message shows (482 a printer error, 484 no usable printer); a job the
// user cancelled (no PDF file chosen) is no failure and shows nothing.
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
  virtual PrintResult Print(const PrintJob& job) = 0;
};

// A run without any printer (headless, no desktop): the list is empty and every job fails.
class NoPrinter : public PrintService {
 public:
  std::vector<std::string> Printers() const override { return {}; }
  std::string CurrentPrinter() const override { return {}; }
  bool SetCurrentPrinter(const std::string&) override { return false; }
  PrintResult Print(const PrintJob&) override {
    return {PrintResult::Status::Failed, kNoPrinterErrorNumber, "Es ist kein Drucker eingerichtet", {}};
  }
};

}  // namespace tarvex::platform
