#include "storage/formate/profil.hpp"

namespace tarvex::storage {

// PLATZHALTER: the profile-codec helper builds both.
Profillesung ParseProfile(std::string_view) { return {}; }
std::string WriteProfile(const ProfileRecord&) { return {}; }

}  // namespace tarvex::storage
