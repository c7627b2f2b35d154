#pragma once

namespace tarvex::mainwindow {

// The message of a window picture that could not be taken, in every window that copies one.
inline constexpr const char* kBildNichtAufgenommen = "Das Fensterbild konnte nicht aufgenommen werden.";

}  // namespace tarvex::mainwindow
