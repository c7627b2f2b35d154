#include "tables/couples/vergleichszeilen.hpp"

#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

namespace {

constexpr const char* kNL = "\r\n";
// 25 points from the paper's printable corner, in millimetres.
constexpr double kRandMm = 25 * 25.4 / 72;

// Where UTF-8 code point `n` of `text` starts (the text's end when it has fewer).
size_t Zeichenstelle(const std::string& text, size_t n) {
  size_t i = 0;
  for (size_t gezaehlt = 0; i < text.size() && gezaehlt < n; ++gezaehlt) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

size_t Zeichenzahl(const std::string& text) {
  size_t n = 0;
  for (const unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string Links(const std::string& text, size_t n) { return text.substr(0, Zeichenstelle(text, n)); }

std::string Rechts(const std::string& text, size_t n) {
  const size_t laenge = Zeichenzahl(text);
  return laenge <= n ? text : text.substr(Zeichenstelle(text, laenge - n));
}

}  // namespace

std::array<std::string, kVergleichszeilen> Vergleichszeilen_bauen(const paar& f) {
  const core::Rechenstand& rs = f.rs;
  const auto L32 = [&](const std::string& t) { return core::Linksbuendig32(rs, pf::Variant(t)); };
  const auto R12 = [&](const std::string& t) { return core::Rechtsbuendig12(rs, pf::Variant(t)); };
  const auto geld = [&](const pf::Variant& v) { return core::Betragstext(rs, v); };
  const auto anzahl = [&](float kfb) { return pf::PlainNumberText(pf::Variant(kfb), rs.separators); };
  const std::string besondere = ", " + Rechts(f.Bezeichnung14.caption(), 17);
  const bool ab1996 = rs.JahrCode >= core::JC(1996);

  const std::string soli = f.SoliEin == 1 ? f.SoliMit.caption : "";
  std::string kirche;
  if (f.KirchEin != 0) {
    kirche = f.KirchRech.caption + " " + std::to_string(f.KirchProzent) + "%";
    if (f.KirchFrau == 1) kirche += " Ehefrau";
    if (f.KirchMann == 1) kirche += " Ehemann";
  }
  // A result line: the row's caption, then per column the class digit and the amount.
  const auto zeile = [&](const std::string& vorn, const char* z0, int s0, const char* z1, int s1, const char* z2,
                         int s2) {
    return vorn + z0 + ":" + R12(f.St(s0).caption()) + "  " + z1 + ":" + R12(f.St(s1).caption()) + "  " + z2 + ":" +
           R12(f.St(s2).caption());
  };
  const auto summen = [&](const std::string& vorn, int erste) {
    return vorn + R12(f.Summe(erste).caption()) + "    " + R12(f.Summe(erste + 1).caption()) + "    " +
           R12(f.Summe(erste + 2).caption());
  };
  const std::string drei = f.Bezeichnung5(0).caption(), fuenf = f.Bezeichnung7(0).caption(),
                    vier = f.Bezeichnung9(0).caption();
  const std::string frau = "Ehefrau" + std::string(11, ' '), mann = "Ehemann" + std::string(11, ' ');
  const std::string& kopf1 = f.Bezeichnung11.caption();
  const std::string& kopf2 = f.Bezeichnung16.caption();
  const bool fuss = rs.FusszeileDrucken == "1";

  std::array<std::string, kVergleichszeilen> e;
  e[0] = f.Kinderfreibetraegewahl.caption + ":   " + anzahl(f.KfbFrau) + (f.SonderFrau == 1 ? besondere : "");
  e[1] = f.Frame3D2.caption + ": " + anzahl(f.KfbMann) + (f.SonderMann == 1 ? besondere : "");
  e[2] = soli.empty() && kirche.empty() ? kNL : soli;
  e[3] = kirche + kNL;
  e[4] = f.Bezeichnung2.caption();
  e[5] = L32(f.Bezeichnung3.caption()) + R12(geld(pf::Variant(f.Frau.text())));
  e[6] = L32("AG-Anteil an VL zus.") + R12(geld(pf::Variant(f.VWLFrau)));
  e[7] = L32("zus. Freibeträge") + R12(geld(pf::Variant(f.FrauZUS.text())));
  e[8] = kNL;
  e[9] = f.Bezeichnung1.caption();
  e[10] = L32(f.Bezeichnung3.caption()) + R12(geld(pf::Variant(f.Mann.text())));
  e[11] = L32("AG-Anteil an VL zus.") + R12(geld(pf::Variant(f.VWLMann)));
  e[12] = L32("zus. Freibeträge") + R12(geld(pf::Variant(f.MannZUS.text())));
  e[13] = std::string(kNL) + kNL;
  e[14] = Links(kopf1, 38);
  e[15] = ab1996 ? Rechts(kopf1, 36) + kNL : kNL;
  e[16] = zeile(frau, drei.c_str(), 0, fuenf.c_str(), 4, vier.c_str(), 1);
  e[17] = zeile(mann, fuenf.c_str(), 5, drei.c_str(), 2, vier.c_str(), 3) + kNL;
  e[18] = summen("Summe:" + std::string(14, ' '), 0);
  e[19] = std::string(kNL) + kNL;
  e[20] = ab1996 ? Links(kopf2, 38) : kNL;
  e[21] = ab1996 ? Rechts(kopf2, 36) + kNL : kNL;
  e[22] = ab1996 ? zeile(frau, drei.c_str(), 6, fuenf.c_str(), 10, vier.c_str(), 7) : kNL;
  e[23] = ab1996 ? zeile(mann, fuenf.c_str(), 11, drei.c_str(), 8, vier.c_str(), 9) : kNL;
  e[24] = ab1996 ? "Kindergeld" + std::string(10, ' ') + R12(f.St(14).caption()) + "    " + R12(f.St(12).caption()) +
                       "    " + R12(f.St(13).caption()) + kNL
                 : kNL;
  e[25] = ab1996 ? summen("Summe:" + std::string(14, ' '), 3) : kNL;
  e[26] = std::string(kNL) + kNL + kNL;
  e[27] = fuss ? "\"" + rs.FussAnfangstext + kNL : "";
  e[28] = fuss ? f.Fusszeilenzusatz() + "gedruckt am " + f.Druckdatum() : "";
  return e;
}

pf::Page Vergleichsseite(const paar& f, const std::array<std::string, kVergleichszeilen>& zeilen,
                         const pf::TextMetrics& metrics, pf::PageSize flaeche) {
  pf::PageCanvas seite(metrics, flaeche);
  seite.font = {"Arial", 14, true};
  seite.currentX = kRandMm;
  seite.currentY = kRandMm;
  seite.Print(f.caption() + kNL);
  seite.currentX = kRandMm;
  seite.Print(f.Bezeichnung15.caption() + kNL);
  seite.font = {"Courier New", 12, false};
  for (const std::string& z : zeilen) {
    seite.currentX = kRandMm;
    seite.Print(z);
  }
  return seite.pages().front();
}

}  // namespace tarvex::tables
