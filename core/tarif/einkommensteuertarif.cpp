#include "core/tarif/einkommensteuertarif.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "core/tarif/gemerkt.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/tarifformen.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

using platform::ExactDecimal;
using platform::Int;

namespace {

// ---- 1992 to 2005: binary arithmetic with the precision the tariff was computed in. ----

enum class Form : uint8_t {
  S,   // stepped quadratic, K = 1000 x the coefficient, products cut to three decimals
  Sx,  // as S in exact decimals (2002-2003, whose incomes are whole euros)
  Se,  // as S, the coefficient a single-precision value, its products in extended precision
  H,   // half-stepped: (Int(K y) / 1000 + L) y
  P,   // plain quadratic in double precision: (a y + L) y + C
  R,   // stepped linear: Int(R x) / 1000 - C, R in per mille
};

struct Zone {
  Form form;
  int32_t basis;  // B of y = (x - B) / 10000
  double k;       // S, H: K; Se, P: the coefficient; R: the rate in per mille
  double l;
  double c;
};

// Each zone runs up to and including its limit. grenzen[0] is the end of the tax-free zone,
// grenzen[i] the limit of zone i; 0 marks the last zone.
struct AlterTarif {
  int16_t von, bis;
  std::array<int32_t, 4> grenzen;
  std::array<Zone, 4> zonen;
};

constexpr Zone kOhne{Form::R, 0, 0, 0, 0};

constexpr std::array<AlterTarif, 9> kAlteTarife{{
    {92,
     95,
     {5616, 8153, 120041, 0},
     {{{Form::R, 0, 190, 0, 1067}, {Form::S, 8100, 151940, 1900, 472}, {Form::R, 0, 530, 0, 22842}, kOhne}}},
    {96,
     97,
     {12095, 55727, 120041, 0},
     {{{Form::Se, 12042, 86.63f, 2590, 0},
       {Form::Se, 55674, 151.91f, 3346, 12949},
       {Form::R, 0, 530, 0, 22842},
       kOhne}}},
    {98,
     98,
     {12365, 58643, 120041, 0},
     {{{Form::Se, 12312, 91.19f, 2590, 0},
       {Form::Se, 58590, 151.96f, 3434, 13938},
       {Form::R, 0, 530, 0, 22843},
       kOhne}}},
    {99,
     99,
     {13067, 17063, 66365, 120041},
     {{{Form::S, 13014, 350350, 2390, 0},
       {Form::S, 17010, 101310, 2670, 1011},
       {Form::S, 66312, 151930, 3669, 16637},
       {Form::R, 0, 530, 0, 22886}}}},
    {100,
     100,
     {13499, 17495, 114695, 0},
     {{{Form::H, 13446, 262760, 2290, 0}, {Form::S, 17442, 133740, 2500, 957}, {Form::R, 0, 510, 0, 20575}, kOhne}}},
    {101,
     101,
     {14093, 18089, 107567, 0},
     {{{Form::S, 14040, 387890, 1990, 0}, {Form::S, 18036, 142490, 2300, 857}, {Form::R, 0, 485, 0, 19299}, kOhne}}},
    {102,
     103,
     {7235, 9251, 55007, 0},
     {{{Form::Sx, 7200, 768850, 1990, 0}, {Form::Sx, 9216, 278650, 2300, 432}, {Form::R, 0, 485, 0, 9872}, kOhne}}},
    {104,
     104,
     {7664, 12739, 52151, 0},
     {{{Form::S, 7664, 793100, 1600, 0}, {Form::P, 12739, 265.78, 2405, 1016}, {Form::R, 0, 450, 0, 8845}, kOhne}}},
    {105,
     105,
     {7664, 12739, 52151, 0},
     {{{Form::P, 7664, 883.74, 1500, 0}, {Form::P, 12739, 228.74, 2397, 989}, {Form::R, 0, 420, 0, 7914}, kOhne}}},
}};

const AlterTarif& AlterTarifDesJahres(int16_t jahr) {
  for (const auto& t : kAlteTarife) {
    if (jahr >= t.von && jahr <= t.bis) return t;
  }
  return kAlteTarife.back();
}

double Zonensteuer(const Zone& z, double x) {
  const double y = tarif::Zonenabstand(x, z.basis);
  switch (z.form) {
    case Form::S:
      return tarif::Stufenform(z.k, z.l, z.c, y);
    case Form::Se: {
      // The single coefficient times 1000 and times y without rounding in between.
      const long double k = 1000.0L * static_cast<long double>(z.k);
      const double ky = static_cast<double>(Int(k * static_cast<long double>(y)));
      return Int((ky / 1000 + z.l) * 1000 * y) / 1000 + z.c;
    }
    case Form::Sx: {
      // The law cuts each product to three decimals; exact decimals keep a product that is
      // a whole number of thousandths from falling one below it.
      const ExactDecimal ye = (tarif::Exakt(x) - ExactDecimal::FromInt(z.basis)).DivPow10(4);
      const ExactDecimal ky = (tarif::Exakt(z.k) * ye).Floor();
      const ExactDecimal t = ((ky + tarif::Exakt(z.l * 1000)) * ye).Floor();
      return (t.DivPow10(3) + tarif::Exakt(z.c)).ToDouble();
    }
    case Form::H:
      return (Int(z.k * y) / 1000 + z.l) * y;
    case Form::P:
      return (z.k * y + z.l) * y + z.c;
    case Form::R:
      return tarif::Linearform(z.k, z.c, x);
  }
  return 0;
}

// D of the year's zone, or nothing in the tax-free zone.
std::optional<double> AlteTarifsteuer(const AlterTarif& t, double x) {
  if (x <= t.grenzen[0]) return std::nullopt;
  std::size_t zone = 0;
  while (zone + 1 < t.grenzen.size() && t.grenzen[zone + 1] != 0 && x > t.grenzen[zone + 1]) ++zone;
  return Zonensteuer(t.zonen[zone], x);
}

// Low-income relief of 1994 and 1995 on the tariff tax D.
double Entlastung9495(int16_t jahr, double x, double d) {
  if (jahr == JC(1994) && x <= 13607) {
    if (x <= 11069) return 0;
    return std::min(d, (Int(d) - 1038) * 3);  // never above the tariff tax
  }
  if (jahr == JC(1995) && x <= 15173) {
    if (x <= 11555) return 0;
    return (Int(d) - 1135) * 2.5;
  }
  return d;
}

double AlterTarifBerechnen(double einkommen, int16_t jahr, int16_t ohneEntlastung, double faktor) {
  // 2001 to 2003 the callers pass the start of a table step; the tariff takes its middle.
  double basis = einkommen;
  if (jahr == JC(2001)) basis = platform::Add(einkommen, int16_t{27});
  if (jahr == JC(2002) || jahr == JC(2003)) basis = platform::Add(einkommen, int16_t{18});
  const double x = static_cast<float>(basis);

  const auto d = AlteTarifsteuer(AlterTarifDesJahres(jahr), x);
  if (!d) return 0;
  if (jahr == JC(1992)) return Int(*d);
  if (jahr == JC(1993)) return Int(std::max(*d, 0.0));
  if (jahr <= JC(1995)) {
    const double tarifsteuer = std::max(*d, 0.0);
    return Int(ohneEntlastung == 0 ? Entlastung9495(jahr, x, tarifsteuer) : tarifsteuer);
  }
  const double t = Int(std::max(*d, 0.0));
  return Int(t * faktor);
}

// ---- From 2006: exact decimal arithmetic, one floor at the end. ----

// The zone limits: before 2014 a zone runs up to and including its limit (grenzen[0] ends
// the tax-free zone); from 2014 a zone starts at its limit (grenzen[0] is the first taxed
// income). grenzen[3] = 0: no fourth zone. Zone 1 is (a1 y + L1) y, zone 2 (a2 y + 2397) y + C2,
// zone 3 0.42 x - C3, zone 4 0.45 x - C4.
struct ExakterTarif {
  int16_t von, bis;
  int16_t abMonat;  // 2022: the row applies from this calculation month
  bool grenzeOben;  // an income equal to a limit belongs to the upper zone
  std::array<int32_t, 4> grenzen;
  int32_t b1;
  double a1;
  int32_t l1;
  int32_t b2;
  double a2, c2, c3, c4;
};

constexpr std::array<ExakterTarif, 16> kExakteTarife{{
    {106, 106, 0, false, {7664, 12739, 52151, 0}, 7664, 883.74, 1500, 12739, 228.74, 989, 7914, 0},
    {107, 108, 0, false, {7664, 12739, 52151, 250000}, 7664, 883.74, 1500, 12739, 228.74, 989, 7914, 15414},
    {109, 109, 0, false, {7834, 13139, 52551, 250400}, 7834, 939.68, 1400, 13139, 228.74, 1007, 8064, 15576},
    {110, 112, 0, false, {8004, 13469, 52881, 250730}, 8004, 912.17, 1400, 13469, 228.74, 1038, 8172, 15694},
    {113, 113, 0, false, {8131, 13469, 52881, 250730}, 8130, 933.7, 1400, 13469, 228.74, 1014, 8196, 15718},
    {114, 114, 0, true, {8355, 13470, 52882, 250731}, 8354, 974.58, 1400, 13469, 228.74, 971, 8239, 15761},
    {115, 115, 0, true, {8473, 13470, 52882, 250731}, 8472, 997.6, 1400, 13469, 228.74, 948.68, 8261.29, 15783.19},
    {116, 116, 0, true, {8653, 13670, 53666, 254447}, 8652, 993.62, 1400, 13669, 225.4, 952.48, 8394.14, 16027.52},
    // 2017: the 45 % formula starts where it reaches the 42 % one, so the tax never falls.
    {117, 117, 0, true, {8821, 13770, 54058, 256304}, 8820, 1007.27, 1400, 13769, 223.76, 939.57, 8475.44, 16164.53},
    {118, 118, 0, true, {9001, 13997, 54950, 260533}, 9000, 997.8, 1400, 13996, 220.13, 948.49, 8621.75, 16437.7},
    {119, 119, 0, true, {9169, 14255, 55961, 265327}, 9168, 980.14, 1400, 14254, 216.16, 965.58, 8780.9, 16740.68},
    {120, 120, 0, true, {9409, 14533, 57052, 270501}, 9408, 972.87, 1400, 14532, 212.02, 972.79, 8963.74, 17078.74},
    {121, 121, 0, true, {9745, 14754, 57919, 274613}, 9744, 995.21, 1400, 14753, 208.85, 950.96, 9136.63, 17374.99},
    {122, 122, 0, true, {9985, 14927, 58597, 277826}, 9984, 1008.7, 1400, 14926, 206.43, 938.24, 9267.53, 17602.28},
    // The basic allowance rose from June 2022.
    {122, 122, 6, true, {10348, 14927, 58597, 277826}, 10347, 1088.67, 1400, 14926, 206.43, 869.32, 9336.45, 17671.2},
    {123, 123, 0, true, {10909, 16000, 62810, 277826}, 10908, 979.18, 1400, 15999, 192.59, 966.53, 9972.98, 18307.73},
}};

const ExakterTarif& ExakterTarifDesJahres(const Rechenstand& rs, int16_t jahr) {
  const ExakterTarif* gefunden = &kExakteTarife.front();
  for (const auto& t : kExakteTarife) {
    if (jahr >= t.von && jahr <= t.bis && rs.RechenMonat >= t.abMonat) gefunden = &t;
  }
  return *gefunden;
}

ExactDecimal Dezimal(double konstante) { return ExactDecimal::FromDouble(konstante); }

ExactDecimal Quadratisch(const ExactDecimal& x, int32_t basis, double a, int32_t l, double c) {
  const ExactDecimal y = (x - ExactDecimal::FromInt(basis)).DivPow10(4);
  return (Dezimal(a) * y + ExactDecimal::FromInt(l)) * y + Dezimal(c);
}

ExactDecimal Linear(const ExactDecimal& x, int32_t prozent, double c) {
  return ExactDecimal::FromInt(prozent).DivPow10(2) * x - Dezimal(c);
}

// 0 in the tax-free zone, else the zone 1..4 of x.
int ExakteZone(const ExakterTarif& t, const ExactDecimal& x) {
  int zone = 0;
  for (const int32_t g : t.grenzen) {
    if (g == 0) break;
    const ExactDecimal grenze = ExactDecimal::FromInt(g);
    if (t.grenzeOben ? x < grenze : x <= grenze) break;
    ++zone;
  }
  return zone;
}

}  // namespace

std::optional<ExactDecimal> EinkommensteuertarifExakt(const Rechenstand& rs, const ExactDecimal& einkommen,
                                                      int16_t jahr) {
  const ExakterTarif& t = ExakterTarifDesJahres(rs, std::clamp<int16_t>(jahr, 106, 123));
  ExactDecimal d;
  switch (ExakteZone(t, einkommen)) {
    case 0:
      return std::nullopt;
    case 1:
      d = Quadratisch(einkommen, t.b1, t.a1, t.l1, 0);
      break;
    case 2:
      d = Quadratisch(einkommen, t.b2, t.a2, 2397, t.c2);
      break;
    case 3:
      d = Linear(einkommen, 42, t.c3);
      break;
    default:
      d = Linear(einkommen, 45, t.c4);
      break;
  }
  return std::max(d.Floor(), ExactDecimal::FromInt(0));
}

namespace {

// The tax from 2006 with the class IV factor, floored.
double ExakteSteuer(const Rechenstand& rs, double einkommen, int16_t jahr, double faktor) {
  // The income exactly as passed: beyond 2^24 a single would move it by a euro or more.
  const auto t = EinkommensteuertarifExakt(rs, tarif::Exakt(einkommen), jahr);
  if (!t) return 0;
  return (*t * Dezimal(faktor)).Floor().ToDouble();
}

// The tax from 2006 reads nothing but the year, the calculation month (the 2022 tariff
// changed in June), the income and the factor. A recomputation takes the tariff of the same
// annual income several times (the year's tax, the yardstick of the surcharges), and a search
// the income without the one-off payment in every round: the last results are kept (per
// thread).
double ExakteSteuerGemerkt(const Rechenstand& rs, double einkommen, int16_t jahr, double faktor) {
  struct Schluessel {
    int16_t jahr, monat;
    uint64_t einkommen, faktor;
    bool operator==(const Schluessel&) const = default;
  };
  const Schluessel schluessel{jahr, rs.RechenMonat, std::bit_cast<uint64_t>(einkommen),
                              std::bit_cast<uint64_t>(faktor)};
  const uint64_t streuwert = schluessel.einkommen ^ (schluessel.faktor >> 7) ^ (static_cast<uint64_t>(jahr) << 48) ^
                             (static_cast<uint64_t>(rs.RechenMonat) << 56);
  return tarif::Gemerkt<Schluessel, double>(schluessel, streuwert,
                                            [&] { return ExakteSteuer(rs, einkommen, jahr, faktor); });
}

}  // namespace

Tarifergebnis Einkommensteuertarif(const Rechenstand& rs, double einkommen, int16_t jahr, int16_t ohneEntlastung,
                                   double faktor) {
  jahr = tarif::BegrenzterJahrCode(jahr);
  // The factor procedure of class IV exists from 2010.
  if (jahr < JC(2010)) faktor = 1.0;
  if (jahr < JC(2006)) return {AlterTarifBerechnen(einkommen, jahr, ohneEntlastung, faktor), faktor};

  return {ExakteSteuerGemerkt(rs, einkommen, jahr, faktor), faktor};
}

namespace {

// The 1993 relief of a class: a tax up to `untereGrenze` becomes 0, above it the tax grows
// threefold from there, up to the end of the relief zone `bis`.
float Entlastung1993(float steuer, float bis, float untereGrenze) {
  if (steuer > bis) return steuer;
  if (steuer <= untereGrenze) return 0;
  return std::min(steuer, (Int(steuer) - untereGrenze) * 3);
}

}  // namespace

float Lohnsteuer1993(const Rechenstand& rs, double einkommen, int16_t ohneEntlastung, int16_t klasse) {
  const Tarifergebnis tarif = Einkommensteuertarif(rs, einkommen, 93, ohneEntlastung, rs.FaktorverfWert);
  float t = static_cast<float>(tarif.steuer);
  const bool entlasten = ohneEntlastung == 0;
  switch (klasse) {
    case 1:
    case 2:
      if (entlasten) t = Entlastung1993(t, 1857, 1233);
      break;
    case 3: {
      // The couple's tax is relieved; the caller doubles the half again.
      float paar = 2 * t;
      if (entlasten) paar = Entlastung1993(paar, 2228, 1482);
      t = paar / 2;
      break;
    }
    case 4:
      if (entlasten) t = Entlastung1993(t, 1114, 741);
      break;
    default:
      break;
  }
  return Int(std::max(t, 0.0f));
}

}  // namespace tarvex::core
