#pragma once

#include <string>
#include <vector>

#include "core/tarif/rechenstand.hpp"
#include "core/tarif/rechenstand_felder.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::support {

// Every member of the calculation state as "name(index)=value" lines, numbers in their
// shortest form with a decimal point, texts as they stand (a text variant in quotes): two
// states compare line by line. Header only, for tests that link the core.
inline std::vector<std::string> Zustand(core::Rechenstand& rs) {
  using core::Feldtyp;
  namespace pf = tarvex::platform;
  const pf::Separators punkt{".", ""};
  std::vector<std::string> zeilen;
  for (const core::Feld& f : core::RechenstandFelder()) {
    for (size_t i = 0; i < f.anzahl; ++i) {
      void* ort = f.adresse(rs, i);
      std::string wert;
      switch (f.typ) {
        case Feldtyp::Int16:
          wert = std::to_string(*static_cast<int16_t*>(ort));
          break;
        case Feldtyp::Int32:
          wert = std::to_string(*static_cast<int32_t*>(ort));
          break;
        case Feldtyp::Single:
          wert = pf::PlainNumberText(pf::Variant(*static_cast<float*>(ort)), punkt);
          break;
        case Feldtyp::Double:
          wert = pf::PlainNumberText(pf::Variant(*static_cast<double*>(ort)), punkt);
          break;
        case Feldtyp::Currency:
          wert = pf::PlainNumberText(pf::Variant(*static_cast<pf::Currency*>(ort)), punkt);
          break;
        case Feldtyp::Variant: {
          const pf::Variant& v = *static_cast<pf::Variant*>(ort);
          wert = v.kind() == pf::Variant::Kind::Text ? "\"" + v.AsText() + "\"" : pf::PlainNumberText(v, punkt);
          break;
        }
        case Feldtyp::Text:
          wert = *static_cast<std::string*>(ort);
          break;
      }
      zeilen.push_back(std::string(f.name) + "(" + std::to_string(i) + ")=" + wert);
    }
  }
  return zeilen;
}

// The lines of `nachher` that differ from `vorher`, as "vorher -> nachher" (both lists from
// Zustand, so the lines pair up by position).
inline std::string Zustandsunterschiede(const std::vector<std::string>& vorher,
                                        const std::vector<std::string>& nachher) {
  std::string text;
  for (size_t i = 0; i < vorher.size() && i < nachher.size(); ++i) {
    if (vorher[i] != nachher[i]) text += vorher[i] + " -> " + nachher[i] + "\n";
  }
  return text;
}

}  // namespace tarvex::support
