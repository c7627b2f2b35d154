#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvex::storage {

// The layouts a profile file (*.ein) may have: the current one (99 items in line 1 and 31
// in line 2) and the three older ones of 89, 80 and 59 items.
enum class Profillayout { Aktuell, Items89, Items80, Items59 };

// One profile file's items, typed.
struct ProfileRecord {
  // PLATZHALTER: the profile-codec helper defines the items.
};

// What reading a profile's bytes gave: the checked items, or why the file is refused.
struct Profillesung {
  std::optional<ProfileRecord> profil;  // nothing: the file is refused
  Profillayout layout = Profillayout::Aktuell;
  int altformatHinweise = 0;  // how many times the older-layout notice is shown
  bool beschaedigt = false;   // refused as damaged rather than as an outdated layout
};

// Reads a profile file's bytes whole (Windows-1252 or UTF-8, CR LF or LF) in whichever
// layout they have and checks every item; nothing of the program changes.
Profillesung ParseProfile(std::string_view bytes);

// The bytes of a profile file in the current layout: Windows-1252, CR LF.
std::string WriteProfile(const ProfileRecord& profil);

}  // namespace tarvex::storage
