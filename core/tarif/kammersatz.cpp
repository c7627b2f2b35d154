#include "core/tarif/kammersatz.hpp"

#include "core/tarif/kalender.hpp"

namespace tarvex::core {

namespace {

// The chamber states in the West list.
constexpr int16_t kBremen = 3;
constexpr int16_t kSaarland = 9;

// Bremen's rate from each year on.
constexpr struct {
  int jahr;
  float satz;
} kBremenSatz[] = {
    {kErstesJahr, 0.15f},
    {2023, 0.14f},
};

constexpr float kSaarlandSatz = 0.15f;

}  // namespace

float KammerSatzDesLandes(int16_t landNeu, int16_t landIndex, int16_t jahrCode) {
  if (landNeu != 0) return 0.0f;
  if (landIndex == kSaarland) return kSaarlandSatz;
  if (landIndex != kBremen) return 0.0f;
  float satz = 0.0f;
  for (const auto& z : kBremenSatz) {
    if (jahrCode >= JC(z.jahr)) satz = z.satz;
  }
  return satz;
}

float KammerSatzVorgabe(const Rechenstand& rs, int16_t jahrCode) {
  const float satz = KammerSatzDesLandes(rs.LandNeu, rs.LandIndex, jahrCode);
  if (satz == 0.0f) return 0.0f;
  return rs.KammerSatzIniGesetzt != 0 ? rs.KammerSatzIni : satz;
}

}  // namespace tarvex::core
