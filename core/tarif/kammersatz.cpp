#include "core/tarif/kammersatz.hpp"

#include "core/tarif/jahrestabellen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"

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

// Bremen's chamber frees pay below this amount from 2002 to 2020.
constexpr double kBremenFreiBis2020 = 250.0;

// Saarland's share of the general West pension ceiling the chamber levies on, from each year on.
constexpr struct {
  int jahr;
  double anteil;
} kSaarlandGrenzanteil[] = {
    {kErstesJahr, 0.75},
    {2016, 1.0},
};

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

bool LandMitKammer(int16_t landNeu, int16_t landIndex) {
  return landNeu == 0 && (landIndex == kBremen || landIndex == kSaarland);
}

std::optional<float> KammerHoechstbemessung(const Rechenstand& rs) {
  if (!(rs.LandNeu == 0 && rs.LandIndex == kSaarland)) return std::nullopt;
  double anteil = 0;
  for (const auto& z : kSaarlandGrenzanteil) {
    if (rs.JahrCode >= JC(z.jahr)) anteil = z.anteil;
  }
  // The West ceiling of the general scheme, whatever the area and the scheme of the employee.
  const int jahr = Jahrestabellen::JahrIndex(rs.JahrCode);
  const float grenze = rs.tabellen.JahrBBGRV[static_cast<size_t>(Jahrestabellen::Index(jahr, 0, 0))];
  return static_cast<float>(platform::Mul(grenze, anteil));
}

bool KammerbeitragsfreiesEntgelt(const Rechenstand& rs, double betrag, bool geringfuegig) {
  if (rs.LandNeu != 0) return false;
  // Saarland's levy ordinance exempts marginal employment under § 8 SGB IV: a mini-job (§ 8
  // Abs. 1 Nr. 1) and a short-term employment (§ 8 Abs. 1 Nr. 2), whatever its pay.
  if (rs.LandIndex == kSaarland) return rs.JahrCode > JC(2003) && geringfuegig;
  if (rs.LandIndex != kBremen || rs.JahrCode < JC(2002)) return false;
  if (rs.JahrCode <= JC(2020)) return betrag < kBremenFreiBis2020;
  return geringfuegig;
}

float KammerSatzVorgabe(const Rechenstand& rs, int16_t jahrCode) {
  const float satz = KammerSatzDesLandes(rs.LandNeu, rs.LandIndex, jahrCode);
  if (satz == 0.0f) return 0.0f;
  return rs.KammerSatzIniGesetzt != 0 ? rs.KammerSatzIni : satz;
}

}  // namespace tarvex::core
