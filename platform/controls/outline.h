#pragma once

class QColor;
class QPainter;
class QRect;

namespace platform {

// The one-pixel outline just inside `area`, filled as four strips rather than stroked: a
// stroked edge can fall a pixel away from its place, off the widget's pixels at a fractional
// scale factor, or beside the edge of an area that lies partly off the surface.
void fillOutline(QPainter& painter, const QRect& area, const QColor& color);

}  // namespace platform
