#include "framework/program_style.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTransform>
#include <cmath>

namespace fw::detail {

PixelFit::PixelFit(QPainter& painter, const QRectF& rect) : painter_(painter) {
  painter_.save();
  const QTransform toDevice = painter_.deviceTransform();
  // A rotated or sheared drawing has no edges along the pixels to fit.
  if (rect.isEmpty() || toDevice.type() > QTransform::TxScale) return;
  const QRectF device = toDevice.mapRect(rect);
  // Edges a hair off a whole pixel are on it: no sliver of a pixel is taken from the rect.
  constexpr qreal kHair = 1.0 / 64;
  const QRectF whole(QPointF(std::ceil(device.left() - kHair), std::ceil(device.top() - kHair)),
                     QPointF(std::floor(device.right() + kHair),
                             std::floor(device.bottom() + kHair)));
  if (whole.isEmpty() || whole == device) return;
  const QTransform fit = QTransform::fromTranslate(-device.left(), -device.top()) *
                         QTransform::fromScale(whole.width() / device.width(),
                                               whole.height() / device.height()) *
                         QTransform::fromTranslate(whole.left(), whole.top());
  // The world transform that, followed by the painter's own mapping to the device, draws as
  // before and then fits: world' = toDevice * fit * toDevice^-1 * world.
  painter_.setWorldTransform(toDevice * fit * toDevice.inverted() * painter_.worldTransform());
}

PixelFit::~PixelFit() {
  painter_.restore();
}

namespace {

// Fusion, with every frame and panel that outlines a control drawn fitted to whole pixels.
class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (!OutlinesItsRect(element)) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const PixelFit fitted(*painter, option->rect);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // A tab's outline; its caption is drawn apart.
    if (element != CE_TabBarTabShape) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    const PixelFit fitted(*painter, option->rect);
    QProxyStyle::drawControl(element, option, painter, widget);
  }

 private:
  // The elements that draw lines along the edges of the rect they are given. A separator's line
  // runs through its middle, where no neighbour reaches, and Qt draws it on whole pixels itself.
  static bool OutlinesItsRect(PrimitiveElement element) {
    switch (element) {
      case PE_Frame:
      case PE_FrameLineEdit:
      case PE_PanelLineEdit:
      case PE_PanelButtonCommand:
      case PE_FrameTabBarBase:
      case PE_FrameMenu:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

QStyle* MakeProgramStyle() {
  return new ProgramStyle;
}

}  // namespace fw::detail
