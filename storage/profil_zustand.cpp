#include "storage/profil_zustand.hpp"

namespace tarvex::storage {

// PLATZHALTER: the profile-codec helper builds these.
ProfileRecord ProfilAusZustand(mainwindow::Lohn&) { return {}; }
void ProfilAnwenden(mainwindow::Lohn&, const Profillesung&) {}
void ProfilAblehnen(mainwindow::Lohn&, const Profillesung&) {}

}  // namespace tarvex::storage
