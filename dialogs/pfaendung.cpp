#include "dialogs/pfaendung.hpp"

#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::dialogs {

namespace {

using core::JC;

// The amounts of the law in cents: monthly, in DM (pfennigs) before 2002, in euro from 2002.
// Each row: caption, step width S, upper limit L, then T / B / I for 0 to 5 dependants.
// clang-format off
constexpr Pfaendungstabelle kBis2001{"", 2000, 379600,
    {{{122000, 770, 1400}, {168000, 150, 1000}, {204000, 480, 800}, {238000, 30, 600}, {274000, 200, 400},
      {310000, 190, 200}}}};
constexpr Pfaendungstabelle kAb2002{"Tabelle gültig vom 1.1.2002 bis 30.6.2005", 1000, 285100,
    {{{94000, 700, 700}, {129000, 500, 500}, {148000, 200, 400}, {168000, 300, 300}, {187000, 100, 200},
      {207000, 100, 100}}}};
constexpr Pfaendungstabelle kAb2005{"Tabelle gültig ab 1.7.2005 bis 30.6.2011", 1000, 302006,
    {{{99000, 340, 700}, {136000, 205, 500}, {157000, 301, 400}, {177000, 29, 300}, {198000, 88, 200},
      {219000, 79, 100}}}};
constexpr Pfaendungstabelle kAb2011{"Tabelle gültig 1.7.2011 bis 30.6.2013", 1000, 315415,
    {{{103000, 78, 700}, {142000, 195, 500}, {164000, 326, 400}, {185000, 73, 300}, {207000, 134, 200},
      {228000, 10, 100}}}};
// From July 2013 the amounts stay until June 2015; only the caption changes with 2014.
constexpr std::array<Pfaendungsstufe, 6> kStufen2013{
    {{105000, 347, 700}, {144000, 83, 500}, {166000, 102, 400}, {188000, 103, 300}, {210000, 86, 200},
     {232000, 52, 100}}};
constexpr Pfaendungstabelle kAb2013{"Tabelle gültig ab 1.7.2013", 1000, 320367, kStufen2013};
constexpr Pfaendungstabelle kAb2014{"Tabelle gültig 1.7.2013 bis 30.6.2015", 1000, 320367, kStufen2013};
// The 2015 announcement: "Der Mehrbetrag über 3 292,09 Euro ist voll pfändbar".
constexpr Pfaendungstabelle kAb2015{"Tabelle gültig 1.7.2015 bis 30.6.2017", 1000, 329209,
    {{{108000, 428, 700}, {148000, 98, 500}, {171000, 272, 400}, {193000, 49, 300}, {216000, 129, 200},
      {238000, 13, 100}}}};
constexpr Pfaendungstabelle kAb2017{"Tabelle gültig 1.7.2017 bis 30.6.2019", 1000, 347579,
    {{{114000, 434, 700}, {157000, 475, 500}, {180000, 70, 400}, {204000, 121, 300}, {228000, 126, 200},
      {252000, 86, 100}}}};
constexpr Pfaendungstabelle kAb2019{"Tabelle gültig 1.7.2019 bis 30.6.2021", 1000, 361308,
    {{{118000, 99, 700}, {163000, 392, 500}, {187000, 29, 400}, {212000, 108, 300}, {237000, 130, 200},
      {262000, 94, 100}}}};
constexpr Pfaendungstabelle kAb2021{"Tabelle gültig 1.7.2021 bis 30.6.2022", 1000, 384008,
    {{{126000, 515, 700}, {173000, 296, 500}, {199000, 131, 400}, {225000, 19, 300}, {252000, 159, 200},
      {278000, 53, 100}}}};
constexpr Pfaendungstabelle kAb2022{"Tabelle gültig 1.7.2022 bis 30.6.2023", 1000, 407772,
    {{{134000, 689, 700}, {184000, 461, 500}, {211000, 13, 400}, {239000, 43, 300}, {267000, 50, 200},
      {295000, 36, 100}}}};
// The 2023 announcement: free 1402.28, plus 527.76 for the first dependant and 294.02 for each
// of the second to fifth; the excess over 4298.81 is garnishable in full. The program computes
// up to 2023, so the caption names no end.
constexpr Pfaendungstabelle kAb2023{"Tabelle gültig ab 1.7.2023", 1000, 429881,
    {{{141000, 540, 700}, {194000, 498, 500}, {223000, 238, 400}, {252000, 58, 300}, {282000, 158, 200},
      {311000, 39, 100}}}};
// clang-format on

struct Monat {
  int16_t JahrCode;
  int16_t RechenMonat;
};

}  // namespace

const Pfaendungstabelle& Pfaendungstabelle_fuer(int16_t jahrCode, int16_t monat) {
  const Monat m{jahrCode, monat};
  using core::AbMonat;
  if (AbMonat(m, 2023, 7)) return kAb2023;
  if (AbMonat(m, 2022, 7)) return kAb2022;
  if (AbMonat(m, 2021, 7)) return kAb2021;
  if (AbMonat(m, 2019, 7)) return kAb2019;
  if (AbMonat(m, 2017, 7)) return kAb2017;
  if (AbMonat(m, 2015, 7)) return kAb2015;
  if (AbMonat(m, 2014, 1)) return kAb2014;
  if (AbMonat(m, 2013, 7)) return kAb2013;
  if (AbMonat(m, 2011, 7)) return kAb2011;
  if (AbMonat(m, 2005, 7)) return kAb2005;
  if (jahrCode >= JC(2002)) return kAb2002;
  return kBis2001;
}

int64_t PfaendbarCent(const Pfaendungstabelle& tabelle, int64_t nettoCent, int unterhalt) {
  const int d = unterhalt < 0 ? 0 : unterhalt > 5 ? 5 : unterhalt;
  const Pfaendungsstufe& z = tabelle.stufen[static_cast<size_t>(d)];
  int64_t betrag = 0;
  if (nettoCent > tabelle.obergrenze) {
    // Above the upper limit the excess is garnishable in full, on top of the limit's step.
    betrag =
        z.basis + (tabelle.obergrenze - z.schwelle) / tabelle.schritt * z.zuwachs + (nettoCent - tabelle.obergrenze);
  } else if (nettoCent >= z.schwelle) {
    // Whole steps only: the difference is not negative here, so the division floors.
    betrag = z.basis + (nettoCent - z.schwelle) / tabelle.schritt * z.zuwachs;
  }
  return betrag < 0 ? 0 : betrag;
}

std::optional<int64_t> NettoCent(const platform::Variant& netto, const platform::Separators& trenner) {
  const std::string text = platform::FormatNumber(netto, "Fixed", trenner);
  // "Fixed" writes a sign, the digits and exactly two decimals, without grouping; a text
  // that is no number comes back unchanged and is refused here.
  if (!platform::ParseStrictAmount(text, trenner, true)) return std::nullopt;
  int64_t cent = 0;
  int ziffern = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    if (++ziffern > 17) return std::nullopt;
    cent = cent * 10 + (c - '0');
  }
  return !text.empty() && text.front() == '-' ? -cent : cent;
}

std::string Centtext(int64_t cent, const platform::Separators& trenner) {
  const bool negativ = cent < 0;
  const uint64_t betrag = negativ ? static_cast<uint64_t>(-(cent + 1)) + 1 : static_cast<uint64_t>(cent);
  const uint64_t rest = betrag % 100;
  std::string text = negativ ? "-" : "";
  text += std::to_string(betrag / 100) + trenner.decimal;
  text += static_cast<char>('0' + rest / 10);
  text += static_cast<char>('0' + rest % 10);
  return text;
}

}  // namespace tarvex::dialogs
