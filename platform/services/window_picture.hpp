#pragma once

#include <cstdint>
#include <vector>

namespace tarvex::platform {

class Form;

// The message of a window picture that could not be taken, in every window that copies one.
inline constexpr const char* kBildNichtAufgenommen = "Das Fensterbild konnte nicht aufgenommen werden.";

// Encodings of a window picture.
enum class PictureFormat : int16_t { Png = 0, Bmp = 1 };

// Pictures of a window as the user sees it: the renderer draws the form's window (menu bar
// included) into an image and hands it over encoded. The answer is empty when the form has
// no window or the picture cannot be taken.
class WindowPictureService {
 public:
  virtual ~WindowPictureService() = default;
  virtual std::vector<uint8_t> Grab(Form& form, PictureFormat format) = 0;
};

}  // namespace tarvex::platform
