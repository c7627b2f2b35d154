#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex::storage {

// A company car as its *.ato file keeps it: one line of eleven comma-separated items ending
// in CR LF, texts in double quotes, numbers plain, in Windows-1252 so that the files move
// freely between Windows systems and Tarvex. The box "1,5%" and the further benefit are not
// part of the record.
struct Autodatei {
  std::string kennzeichen;         // 1: number plate as typed
  std::string listenpreis;         // 2: gross list price as typed (a decimal comma stays a comma)
  bool taeglich = false;           // 3: daily trips to work ticked
  bool heimfahrten = false;        // 4: family home trips ticked
  bool privat = false;             // 5: all private use ticked
  std::string entfernungTaeglich;  // 6: one-way distance of the daily trips
  std::string entfernungHeim;      // 7: one-way distance of the home trips
  std::string heimfahrtenZahl;     // 8: home trips per month
  int16_t fahrerTaeglich = 0;      // 9: -1 when a driver is provided for the daily trips
  int16_t fahrerHeim = 0;          // 10: -1 when a driver is provided for the home trips
  int16_t elektro = 0;             // 11: 1 for an electric car
  friend bool operator==(const Autodatei&, const Autodatei&) = default;
};

// A car file is one short line: a file larger than 1 MiB is no car file and stays unread.
constexpr std::uintmax_t kAutodateiHoechstgroesse = std::uintmax_t{1} << 20;

// The bytes of the record. Check states are written -1 and 0; a double quote in a text item
// would end it early for every reader, so it becomes an apostrophe. Windows-1252 that would
// read back as other text (valid UTF-8 by chance) is written as marked UTF-8.
std::string AtoSchreiben(const Autodatei& auto_);

// The record of a file's bytes (Windows-1252, or UTF-8 when the bytes are valid UTF-8; lines
// end in CR LF or LF). Nothing when the file is empty or its first line is no record of the
// format: items of quoted text, plain numbers, #TRUE#/#FALSE# or nothing. An item of the
// wrong kind counts as empty, as do missing trailing items (an older file without the
// electric-car flag); check states take #TRUE# or any number but 0 as ticked.
std::optional<Autodatei> AtoLesen(std::string_view bytes);

}  // namespace tarvex::storage
