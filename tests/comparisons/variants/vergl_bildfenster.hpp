#pragma once

// The comparison window's pictures: a window filled in the raise mode whose pictures come
// from a double of the renderer's.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/window_picture.hpp"
#include "tests/comparisons/variants/vergl_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::comparisons::variants::testing {

namespace fs = std::filesystem;
namespace pf = tarvex::platform;

// Pictures as the renderer would take them: a few bytes per format, or none.
class Bilder : public pf::WindowPictureService {
 public:
  std::vector<pf::PictureFormat> formate;
  bool gelingt = true;
  std::vector<uint8_t> Grab(pf::Form&, pf::PictureFormat format) override {
    formate.push_back(format);
    if (!gelingt) return {};
    return format == pf::PictureFormat::Png ? std::vector<uint8_t>{0x89, 'P', 'N', 'G'}
                                            : std::vector<uint8_t>{'B', 'M', 1, 2, 3};
  }
};

inline const std::string kBmp("BM\x01\x02\x03", 5);

// The window over Lohnerhoehung2023, loaded, its graphics folder in the temporary folder.
struct Bildfenster {
  Bildfenster() {
    h.dienste.windowPictures.Use(bilder);
    // The graphics folder as a user may type it: without a closing separator.
    h.rs.OrdnerGrafiken = (h.ordner.path() / "Grafiken").string();
    Lohnerhoehung2023(v);
    v.Laden();
  }
  std::string Datei(const fs::path& pfad) { return support::ReadBytes(pfad); }
  GefuellterVergleich v{2023, kLohnerhoehung};
  support::Kopienprofil& h = v.h;
  vergl& f = v.fenster();
  Bilder bilder;
};

}  // namespace tarvex::comparisons::variants::testing
