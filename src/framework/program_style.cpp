#include "framework/program_style.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTransform>
#include <cmath>
#include <optional>

namespace fw::detail {

PixelFit::PixelFit(QPainter& painter, const QRectF& rect) : painter_(painter) {
  painter_.save();
  const QTransform toDevice = painter_.deviceTransform();
  // A rotated or sheared drawing has no edges along the pixels to fit.
  if (rect.isEmpty() || toDevice.type() > QTransform::TxScale) return;
  const QRectF device = toDevice.mapRect(rect);
  // Edges a hair off a whole pixel are on it: no sliver of a pixel is taken from the rect.
  constexpr qreal kHair = 1.0 / 64;
  const QRectF whole(
      QPointF(std::ceil(device.left() - kHair), std::ceil(device.top() - kHair)),
      QPointF(std::floor(device.right() + kHair), std::floor(device.bottom() + kHair)));
  if (whole.isEmpty() || whole == device) return;
  const QTransform fit =
      QTransform::fromTranslate(-device.left(), -device.top()) *
      QTransform::fromScale(whole.width() / device.width(), whole.height() / device.height()) *
      QTransform::fromTranslate(whole.left(), whole.top());
  // The world transform that, followed by the painter's own mapping to the device, draws as
  // before and then fits: world' = toDevice * fit * toDevice^-1 * world.
  painter_.setWorldTransform(toDevice * fit * toDevice.inverted() * painter_.worldTransform());
}

PixelFit::~PixelFit() {
  painter_.restore();
}

namespace {

// Fusion, with the outline of a framed panel fitted to whole pixels: Fusion draws it unsmoothed
// along the panel's outermost point, where the pixel may go to the neighbour. The outlines of
// fields and buttons it smooths and lays half a point in, so that they keep most of each line in
// the control's own pixels at any scale.
class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    std::optional<PixelFit> fitted;
    if (element == PE_Frame) fitted.emplace(*painter, option->rect);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

}  // namespace

QStyle* MakeProgramStyle() {
  return new ProgramStyle;
}

}  // namespace fw::detail
