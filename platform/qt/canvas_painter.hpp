#pragma once

#include <QRectF>
#include <vector>

#include "platform/canvas/canvas.hpp"

class QPainter;

namespace tarvex::platform::qt {

// Paints recorded canvas operations into `area` (pixels of the painter's device): twips at
// the renderer's twips per pixel from the area's top-left corner, or a user scale stretched
// over the whole area. Pen widths count in pixels times `penScale` (a printer passes its
// pixels per screen pixel, so that a pen of one pixel stays visible on paper).
void PaintCanvas(QPainter& painter, const std::vector<CanvasOp>& ops, const QRectF& area, double penScale = 1.0);

}  // namespace tarvex::platform::qt
