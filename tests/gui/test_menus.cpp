// The Edit menu in the main window and in a help window: each item shows its shortcut beside it,
// and, reached from another menu by the pointer or by keys, its items follow, and act on, the
// text control that the user left the focus in.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/control_wnd.h"
#include "support/user_actions.h"
#include "windows/help_wnd.h"

namespace {

// The stretches of a row of the drawn menu that hold ink, from left to right: the columns in
// which a pixel differs from the row's ground (its commonest colour), joined across gaps
// narrower than GAP pixels, so that the words of one caption make one stretch.
std::vector<std::pair<int, int>> InkRuns(const QImage& shot, const QRect& row, int gap) {
  std::map<QRgb, int> colours;
  for (int y = row.top(); y <= row.bottom(); ++y) {
    for (int x = row.left(); x <= row.right(); ++x) ++colours[shot.pixel(x, y)];
  }
  const QRgb ground = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first;
  std::vector<std::pair<int, int>> runs;
  for (int x = row.left(); x <= row.right(); ++x) {
    bool ink = false;
    for (int y = row.top(); y <= row.bottom() && !ink; ++y) {
      ink = std::abs(qGray(shot.pixel(x, y)) - qGray(ground)) > 40;
    }
    if (!ink) continue;
    if (!runs.empty() && x - runs.back().second <= gap) {
      runs.back().second = x;
    } else {
      runs.emplace_back(x, x);
    }
  }
  return runs;
}

// Opened with a click on its title, the Edit menu shows each item's shortcut in a column of its
// own to the right of every caption, as wide as the shortcut's text drawn in the menu's font;
// Clear has none, and its row holds its caption alone. So in the main window and in a help
// window, whose bar is the same.
TEST(EditMenu, ShowsEachShortcutBesideItsItem) {
  const std::vector<std::pair<const char*, const char*>> shortcuts = {
      {"EditUndo", "Ctrl+Z"},  {"EditCut", "Ctrl+X"}, {"EditCopy", "Ctrl+C"},
      {"EditPaste", "Ctrl+V"}, {"EditClear", ""},     {"EditSelectAll", "Ctrl+A"},
  };
  ControlWnd& main = ControlWnd::Get();
  helpWnd2& help = helpWnd2::Get();
  for (const fw::Window* window :
       {static_cast<const fw::Window*>(&main), static_cast<const fw::Window*>(&help)}) {
    SCOPED_TRACE(window == &main ? "the main window" : "a help window");
    ASSERT_TRUE(ActivateWindow(*window));
    QMenu* edit = OpenMenu(*window, "EditMenu");
    ASSERT_TRUE(edit && edit->isVisible());
    const QImage shot = edit->grab().toImage();
    edit->hide();
    const QFontMetrics metrics(edit->font());
    const int gap = metrics.horizontalAdvance(QStringLiteral("  "));
    // The menu's frame is drawn at its edges, not in the rows.
    const QRect inside = edit->rect().adjusted(2, 2, -2, -2);
    std::map<std::string, std::vector<std::pair<int, int>>> rows;
    int captionsEnd = 0;
    for (const auto& [item, shortcut] : shortcuts) {
      const QRect row = edit->actionGeometry(ItemOf(*window, item)).intersected(inside);
      rows[item] = InkRuns(shot, row, gap);
      ASSERT_FALSE(rows[item].empty()) << item << " shows no caption";
      captionsEnd = std::max(captionsEnd, rows[item].front().second);
    }
    for (const auto& [item, shortcut] : shortcuts) {
      const auto& runs = rows[item];
      if (!*shortcut) {
        EXPECT_EQ(runs.size(), 1u) << item << " shows more than its caption";
        continue;
      }
      if (runs.size() != 2) {
        ADD_FAILURE() << item << " shows " << runs.size()
                      << " stretches of ink, not its caption and " << shortcut;
        continue;
      }
      EXPECT_GT(runs[1].first, captionsEnd)
          << item << ": " << shortcut << " not beside the captions";
      const int drawn = runs[1].second - runs[1].first + 1;
      const int width = metrics.tightBoundingRect(QString::fromUtf8(shortcut)).width();
      EXPECT_LE(std::abs(drawn - width), 3)
          << item << ": " << drawn << " pixels drawn where " << shortcut << " takes " << width;
    }
  }
}

// The ways from an open File menu to the Edit menu.
enum class Way { SlideThePointer, AltFEscAltE, AltFRight };

std::string WayName(Way way) {
  switch (way) {
    case Way::SlideThePointer:
      return "File clicked, pointer slid onto Edit";
    case Way::AltFEscAltE:
      return "Alt+F, Esc, Alt+E";
    case Way::AltFRight:
      return "Alt+F, Right";
  }
  return "";
}

// Opens File and goes on to Edit as the user does, the keys going where the platform sends them:
// to the focused control, the open menu, or the bar while it holds the focus.
void OpenEditThroughFile(const fw::Window& window, Way way) {
  QMenuBar* bar = BarOf(window);
  QMenu* file = MenuOf(window, "FileMenu");
  if (way == Way::SlideThePointer) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, TitleCentre(window, "FileMenu"));
    ASSERT_TRUE(file->isVisible());
    // A move of the real pointer reaches the open menu, which hands it to the bar.
    // The pointer starts on File, so that the slide is a move wherever an earlier one ended.
    QWindow* handle = window.Widget()->windowHandle();
    QTest::mouseMove(handle, bar->mapTo(window.Widget(), TitleCentre(window, "FileMenu")));
    QTest::mouseMove(handle, bar->mapTo(window.Widget(), TitleCentre(window, "EditMenu")));
  } else {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(file->isVisible());
    if (way == Way::AltFRight) {
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    } else {
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
      ASSERT_FALSE(file->isVisible());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    }
  }
  ASSERT_TRUE(MenuOf(window, "EditMenu")->isVisible()) << WayName(way);
  ASSERT_FALSE(file->isVisible());
}

// Chooses an item of the open Edit menu with a click on it.
void ClickItem(const fw::Window& window, const char* item) {
  QMenu* edit = MenuOf(window, "EditMenu");
  QAction* action = ItemOf(window, item);
  QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(action).center());
  ASSERT_FALSE(edit->isVisible());
}

using Offered = std::vector<bool>;

// The main window: a number typed into a field after a click into it, so that the typing can be
// undone, and the clipboard holds text; once with nothing selected, once with the number selected
// by Shift+Home, which the trip through the menu bar must leave selected.
TEST(EditMenuFromAnotherMenu, FollowsTheFieldTheUserLeftTheFocusIn) {
  for (Way way : {Way::SlideThePointer, Way::AltFEscAltE, Way::AltFRight}) {
    for (bool selected : {false, true}) {
      const std::string what = WayName(way) + (selected ? ", the number selected" : "");
      ControlWnd& main = ControlWnd::Get();
      ASSERT_TRUE(ActivateWindow(main));
      main.m1fld().SetText("");
      main.sd1fld().SetText("2");
      QTest::mouseClick(main.m1fld().Widget(), Qt::LeftButton);
      QTest::keyClicks(main.m1fld().Widget(), "12.5");
      if (selected) QTest::keyClick(main.m1fld().Widget(), Qt::Key_Home, Qt::ShiftModifier);
      QGuiApplication::clipboard()->setText("7");

      OpenEditThroughFile(main, way);
      //                                       Undo  Cut       Copy      Paste Clear     Select All
      EXPECT_EQ(EditItemStates(main), (Offered{true, selected, selected, true, selected, true}))
          << what;
      ClickItem(main, selected ? "EditCut" : "EditSelectAll");
      auto* field = static_cast<QLineEdit*>(main.m1fld().Widget());
      if (selected) {
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "12.5") << what;
        EXPECT_EQ(main.m1fld().Text(), "") << what;
      } else {
        EXPECT_EQ(field->selectedText().toStdString(), "12.5") << what;
      }
      // The user goes on typing where they were.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
      EXPECT_EQ(main.m1fld().Text(), "3") << what;
      EXPECT_EQ(main.sd1fld().Text(), "2") << what;
    }
  }
}

// A help window: a line of its text selected, nothing typed.
TEST(EditMenuFromAnotherMenu, FollowsTheHelpTextOfItsOwnWindow) {
  ControlWnd& main = ControlWnd::Get();
  main.m1fld().SetText("12.5");
  main.m1fld().SetFocus();
  helpWnd3& help = helpWnd3::Get();
  const std::string original = help.EditField1().Text();
  for (Way way : {Way::SlideThePointer, Way::AltFEscAltE, Way::AltFRight}) {
    help.EditField1().SetText(original);
    ASSERT_TRUE(ActivateWindow(help));
    auto* text = static_cast<QPlainTextEdit*>(help.EditField1().Widget());
    help.EditField1().SetFocus();
    QTextCursor cursor(text->document());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    QGuiApplication::clipboard()->clear();

    OpenEditThroughFile(help, way);
    //                                 Undo   Cut   Copy  Paste  Clear Select All
    EXPECT_EQ(EditItemStates(help), (Offered{false, true, true, false, true, true}))
        << WayName(way);
    ClickItem(help, "EditCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Quorvane -- Proportions")
        << WayName(way);
    QTest::keyClicks(QApplication::focusWidget(), "N");
    EXPECT_EQ(help.EditField1().Text(), "N" + original.substr(original.find('\n'))) << WayName(way);
  }
  EXPECT_EQ(main.m1fld().Text(), "12.5");
}

}  // namespace
