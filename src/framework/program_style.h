#pragma once

// The look of every control: the platform-neutral Fusion style, with the frames that would lose
// a line between whole scales fitted to the screen's whole pixels. Never included outside src/framework.

#include <QRectF>

class QPainter;
class QStyle;

namespace fw::detail {

// The style the application draws with.
QStyle* MakeProgramStyle();

// While it lives, what the painter draws in RECT covers exactly the whole device pixels that lie
// inside RECT. On a screen between whole scales (125 %, 150 %) a control's edge can fall inside a
// device pixel that it shares with its neighbour, and Qt leaves that pixel to whichever side its
// rounding picks: a one-point line drawn along the edge, as every frame is, would land there and
// be lost. Fitted, the line lands on the control's own outermost pixels, at any scale; at whole
// scales the fit changes nothing.
class PixelFit {
 public:
  PixelFit(QPainter& painter, const QRectF& rect);
  ~PixelFit();
  PixelFit(const PixelFit&) = delete;
  PixelFit& operator=(const PixelFit&) = delete;

 private:
  QPainter& painter_;
};

}  // namespace fw::detail
