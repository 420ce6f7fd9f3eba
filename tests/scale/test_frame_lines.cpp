// Every frame line that the windows draw, whole on a screen of the scale that ctest hands this
// program (--scale=1.25 and the like): the tab panel's frame, the group boxes, the separators, the
// fields' and the help text's borders and the buttons. This executable has a main() of its own:
// every other widget test draws at scale 1.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "mainwindow/control_wnd.h"
#include "support/plain_desktop.h"
#include "support/window_checks.h"
#include "windows/about_wnd.h"
#include "windows/help_wnd.h"

namespace {

QByteArray gScale = "1";

// How far a pixel stands out from the white page: its largest difference in a colour channel.
int Contrast(QRgb pixel) {
  return 255 - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

enum class Side { kLeft, kTop, kRight, kBottom };

const char* SideName(Side side) {
  switch (side) {
    case Side::kLeft:
      return "left";
    case Side::kTop:
      return "top";
    case Side::kRight:
      return "right";
    default:
      return "bottom";
  }
}

// One edge of a frame as the shot shows it: the line, parallel to the edge and no further in than
// DEPTH pixels, that stands out most along the stretch FROM to TO of the edge. Its strength is the
// contrast that nine in ten of the stretch's pixels reach, so that a line with gaps is a weak one;
// a line that falls between two rows of pixels counts with both.
struct Edge {
  Side side;
  int strength = 0;
  int depth = 0;  // how far in from the control's edge the line was found
};

Edge FindEdge(const QImage& shot, const QRect& box, Side side, int from, int to, int depth) {
  Edge best{side};
  const bool vertical = side == Side::kLeft || side == Side::kRight;
  for (int in = 0; in < depth; ++in) {
    std::vector<int> along;
    for (int at = from; at < to; ++at) {
      int sum = 0;
      for (int step = 0; step < 2; ++step) {
        const int d = in + step;
        int x = 0, y = 0;
        if (vertical) {
          x = side == Side::kLeft ? box.left() + d : box.right() - d;
          y = at;
        } else {
          y = side == Side::kTop ? box.top() + d : box.bottom() - d;
          x = at;
        }
        if (shot.rect().contains(x, y)) sum += Contrast(shot.pixel(x, y));
      }
      along.push_back(sum);
    }
    if (along.empty()) return best;
    std::nth_element(along.begin(), along.begin() + along.size() / 10, along.end());
    const int strength = along[along.size() / 10];
    if (strength > best.strength) best = {side, strength, in};
  }
  return best;
}

// A control's frame in the shot, in the screen's pixels.
struct Framed {
  std::string name;
  QRect box;                // the control as the screen's pixels cover it
  std::vector<Side> sides;  // the edges that lie in the window, drawn as lines
  int depth;                // how far in from the control's edge its frame may lie
  int topDepth = 0;         // the same for the top edge, where it differs (below a caption)
};

QRect InPixels(const QWidget* top, const QWidget* widget, qreal ratio) {
  const QRectF logical(widget->mapTo(top, QPoint(0, 0)), widget->size());
  const QRectF device(logical.topLeft() * ratio, logical.size() * ratio);
  return QRect(QPoint(int(std::floor(device.left())), int(std::floor(device.top()))),
               QPoint(int(std::ceil(device.right())) - 1, int(std::ceil(device.bottom())) - 1));
}

// Every edge of the control's frame is there along its whole length, and none is much fainter
// than the frame's strongest: a dropped line leaves the page, or the control's fill, in its place.
::testing::AssertionResult WholeFrame(const QImage& shot, const Framed& framed, qreal ratio) {
  const QRect& box = framed.box;
  // The corners may be rounded: the middle of each edge is judged.
  const int insetX = std::max(int(box.width() * 0.15), int(std::ceil(4 * ratio)));
  const int insetY = std::max(int(box.height() * 0.15), int(std::ceil(4 * ratio)));
  std::vector<Edge> edges;
  for (Side side : framed.sides) {
    const bool vertical = side == Side::kLeft || side == Side::kRight;
    const int depth = side == Side::kTop && framed.topDepth ? framed.topDepth : framed.depth;
    edges.push_back(
        vertical ? FindEdge(shot, box, side, box.top() + insetY, box.bottom() + 1 - insetY, depth)
                 : FindEdge(shot, box, side, box.left() + insetX, box.right() + 1 - insetX, depth));
  }
  int strongest = 0;
  for (const Edge& edge : edges) strongest = std::max(strongest, edge.strength);
  std::string found;
  bool whole = true;
  for (const Edge& edge : edges) {
    found += std::string(found.empty() ? "" : ", ") + SideName(edge.side) + " " +
             std::to_string(edge.strength) + " at " + std::to_string(edge.depth);
    // A line of the page's grey stands out by 20 at least, over the two rows it may fall on.
    if (edge.strength < 20 || 2 * edge.strength < strongest) whole = false;
  }
  auto result = whole ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
  return result << framed.name << " at " << RectText(box) << ": edges " << found;
}

// The frames that a grab of the whole window shows, each edge found in it.
void ExpectWholeFrames(const QImage& shot, const std::vector<Framed>& frames) {
  for (const Framed& framed : frames) {
    EXPECT_TRUE(WholeFrame(shot, framed, shot.devicePixelRatio())) << "at scale " << gScale.data();
  }
}

// The visible framed controls of the main window's selected tab, and the tab panel's own frame:
// its four sides, the top one beside the tab strip on either hand.
std::vector<Framed> MainWindowFrames(const ControlWnd& main) {
  QWidget* top = main.Widget();
  const qreal ratio = top->devicePixelRatioF();
  std::vector<Framed> frames;
  const auto add = [&](const fw::Control& control, std::vector<Side> sides, int depthPoints,
                       int topDepthPoints = 0) {
    frames.push_back({control.Name(), InPixels(top, control.Widget(), ratio), std::move(sides),
                      int(std::ceil(depthPoints * ratio)), int(std::ceil(topDepthPoints * ratio))});
  };
  const std::vector<Side> all{Side::kLeft, Side::kTop, Side::kRight, Side::kBottom};
  for (const fw::Object* object : main.Objects()) {
    const auto* control = dynamic_cast<const fw::Control*>(object);
    if (!control || !control->Widget()->isVisible()) continue;
    if (dynamic_cast<const fw::GroupBox*>(control)) {
      // The caption stands above the top edge, which lies that much further in.
      add(*control, all, 3, control->Widget()->height() / 4);
    } else if (dynamic_cast<const fw::Separator*>(control)) {
      add(*control, {Side::kTop}, control->Widget()->height());
    } else if (dynamic_cast<const fw::PushButton*>(control) ||
               dynamic_cast<const fw::TextField*>(control)) {
      add(*control, all, 3);
    }
  }
  // The tab panel: its pane's frame starts halfway down the tab strip.
  const QWidget* panel = main.TabPanel1().Widget();
  const QTabBar* bar = panel->findChild<QTabBar*>();
  const QRect box = InPixels(top, panel, ratio);
  const int strip = int(std::ceil(bar->height() / 2.0 * ratio));
  const QRect pane = box.adjusted(0, strip - int(std::ceil(2 * ratio)), 0, 0);
  frames.push_back(
      {"TabPanel1", pane, {Side::kLeft, Side::kRight, Side::kBottom}, int(std::ceil(3 * ratio))});
  const QRect barBox = InPixels(top, bar, ratio);
  frames.push_back({"TabPanel1 beside the tabs on the left",
                    QRect(pane.topLeft(), QPoint(barBox.left() - 1, pane.bottom())),
                    {Side::kTop},
                    int(std::ceil(5 * ratio))});
  frames.push_back({"TabPanel1 beside the tabs on the right",
                    QRect(QPoint(barBox.right() + 1, pane.top()), pane.bottomRight()),
                    {Side::kTop},
                    int(std::ceil(5 * ratio))});
  return frames;
}

// Where the leftmost pixel that stands out by at least MINIMUM lies in the rows FROM to TO of the
// shot, between the columns LEFT and RIGHT; RIGHT + 1 where none does.
int LeftmostInk(const QImage& shot, int from, int to, int left, int right, int minimum) {
  for (int x = left; x <= right; ++x) {
    for (int y = from; y <= to; ++y) {
      if (Contrast(shot.pixel(x, y)) >= minimum) return x;
    }
  }
  return right + 1;
}

// A captioned group box's caption starts where its frame starts, at the box's left as laid out.
void ExpectCaptionsAtTheFramesLeft(const ControlWnd& main, const QImage& shot) {
  const qreal ratio = shot.devicePixelRatio();
  const int slack = int(std::ceil(2 * ratio));
  for (const fw::Object* object : main.Objects()) {
    const auto* box = dynamic_cast<const fw::GroupBox*>(object);
    if (!box || box->Caption().empty() || !box->Widget()->isVisible()) continue;
    const QRect pixels = InPixels(main.Widget(), box->Widget(), ratio);
    const int inset = int(pixels.height() * 0.15);
    const Edge left = FindEdge(shot, pixels, Side::kLeft, pixels.top() + inset * 2,
                               pixels.bottom() - inset, int(std::ceil(3 * ratio)));
    const Edge top = FindEdge(shot, pixels, Side::kTop, pixels.left() + inset,
                              pixels.right() - inset, pixels.height() / 4);
    const int frameLeft = pixels.left() + left.depth;
    const int captionLeft = LeftmostInk(shot, pixels.top(), pixels.top() + top.depth - 1,
                                        pixels.left() - slack, pixels.right(), 96);
    EXPECT_LE(frameLeft - pixels.left(), slack)
        << box->Name() << ": the frame starts " << left.depth << " pixels in";
    EXPECT_LE(std::abs(captionLeft - frameLeft), slack)
        << box->Name() << ": the caption starts at " << captionLeft << ", the frame at "
        << frameLeft;
  }
}

// A separator is a light groove across its width: a grey line lighter than the text, a pixel or
// two thick, never a solid dark line.
void ExpectLightGrooves(const ControlWnd& main, const QImage& shot) {
  const qreal ratio = shot.devicePixelRatio();
  for (const fw::Object* object : main.Objects()) {
    const auto* line = dynamic_cast<const fw::Separator*>(object);
    if (!line || !line->Widget()->isVisible()) continue;
    const QRect pixels = InPixels(main.Widget(), line->Widget(), ratio);
    int darkest = 0, rows = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
      std::vector<int> across;
      for (int x = pixels.left() + pixels.width() / 5; x < pixels.right() - pixels.width() / 5;
           ++x) {
        across.push_back(Contrast(shot.pixel(x, y)));
      }
      std::nth_element(across.begin(), across.begin() + across.size() / 2, across.end());
      const int contrast = across[across.size() / 2];
      darkest = std::max(darkest, contrast);
      rows += contrast >= 24;
    }
    EXPECT_GE(darkest, 0x30) << line->Name() << " is not drawn";
    EXPECT_LE(darkest, 0x80) << line->Name() << " is a dark line, not a light groove";
    EXPECT_LE(rows, int(std::ceil(ratio))) << line->Name() << " is " << rows << " pixels thick";
  }
}

// The row of tabs stands at the top of the tab panel, centred over it.
void ExpectTheTabStripCentredAtTheTop(const ControlWnd& main, const QImage& shot) {
  const qreal ratio = shot.devicePixelRatio();
  const QWidget* panel = main.TabPanel1().Widget();
  const QRect pixels = InPixels(main.Widget(), panel, ratio);
  const int strip = int(panel->findChild<QTabBar*>()->height() / 2.0 * ratio) - 1;
  const int left =
      LeftmostInk(shot, pixels.top(), pixels.top() + strip - 1, pixels.left(), pixels.right(), 24);
  int right = left;
  int top = pixels.bottom();
  for (int y = pixels.top() - int(std::ceil(2 * ratio)); y < pixels.top() + strip; ++y) {
    for (int x = left; x <= pixels.right(); ++x) {
      if (Contrast(shot.pixel(x, y)) < 24) continue;
      right = std::max(right, x);
      top = std::min(top, y);
    }
  }
  const int slack = int(std::ceil(2 * ratio));
  EXPECT_LE(std::abs((left + right) - (pixels.left() + pixels.right())), 2 * slack)
      << "the tabs span " << left << " to " << right << " over a panel from " << pixels.left()
      << " to " << pixels.right();
  EXPECT_LE(std::abs(top - pixels.top()), slack)
      << "the tabs start at " << top << ", the panel at " << pixels.top();
}

ControlWnd& OpenMainWindow() {
  _LateStartup();
  AboutWnd& about = AboutWnd::Get();
  QApplication::processEvents();
  // Qt holds the ratio to a few decimal places.
  EXPECT_NEAR(about.Widget()->devicePixelRatioF(), gScale.toDouble(), 1e-3);
  QTest::keyClick(about.Widget(), Qt::Key_Space);
  ControlWnd& main = ControlWnd::Get();
  QApplication::processEvents();
  return main;
}

// Each tab, in its Related design, which shows the separators between the rows of r: every frame
// whole, each group box's caption over its frame's left, the separators light grooves and the
// tabs centred over the panel.
TEST(FrameLines, EveryFrameOfEachTabIsWholeAndInItsPlace) {
  ControlWnd& main = OpenMainWindow();
  fw::RadioButton* related[] = {&main.RBtn(),  &main.RBtn1(), &main.RBtn2(),
                                &main.RBtn3(), &main.RBtn4(), &main.RBtn5()};
  for (int tab = 0; tab < 6; ++tab) {
    SCOPED_TRACE("tab " + main.TabPanel1().TabCaption(tab));
    main.TabPanel1().SetValue(tab);
    related[tab]->SetValue(true);
    QApplication::processEvents();
    const QImage shot = main.Widget()->grab().toImage();
    ExpectWholeFrames(shot, MainWindowFrames(main));
    ExpectCaptionsAtTheFramesLeft(main, shot);
    ExpectLightGrooves(main, shot);
    ExpectTheTabStripCentredAtTheTop(main, shot);
  }
}

// The help text lies one point beyond the window's left and top edges; its right and bottom edges
// lie in the window.
TEST(FrameLines, TheHelpTextsBorderIsWhole) {
  ControlWnd& main = OpenMainWindow();
  main.helpBtn().RaiseMouseDown(10, 10);
  helpWnd& help = helpWnd::Get();
  QApplication::processEvents();
  QWidget* top = help.Widget();
  const qreal ratio = top->devicePixelRatioF();
  ExpectWholeFrames(top->grab().toImage(), {{"EditField1",
                                             InPixels(top, help.EditField1().Widget(), ratio),
                                             {Side::kRight, Side::kBottom},
                                             int(std::ceil(3 * ratio))}});
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--scale=", 8) == 0) gScale = argv[i] + 8;
  }
  return RunWidgetTests(argc, argv, [] { qputenv("QT_SCALE_FACTOR", gScale); });
}
