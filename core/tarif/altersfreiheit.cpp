#include "core/tarif/altersfreiheit.hpp"

#include "core/tarif/kalender.hpp"

namespace tarvex::core {

namespace {

constexpr int16_t kBesondereTabelle = 1;

}  // namespace

Altersfreiheit AltersfreiheitBestimmen(const Rechenstand& rs, int16_t tabelle) {
  const bool ueberAltersgrenze = rs.SVPflicht != 0 && rs.Alter64 == 1;
  const bool altersrente = rs.Alter64 == 1 && rs.AltersrentenBezug == 1;
  Altersfreiheit a;
  a.rentenversicherungsfrei = ueberAltersgrenze && rs.BeitrSatzRV == 0;
  a.arbeitslosenversicherungsfrei = ueberAltersgrenze && rs.BeitrSatzAV == 0;
  const bool ohneRententeil = rs.JahrCode >= JC(2010) && altersrente && rs.BeitrSatzRV == 0;
  a.vorsorgetabelle = ohneRententeil ? kBesondereTabelle : tabelle;
  return a;
}

bool AllgemeineTabelleAusgeschlossen(const Rechenstand& rs) {
  return AltersfreiheitBestimmen(rs, 0).vorsorgetabelle == kBesondereTabelle;
}

}  // namespace tarvex::core
