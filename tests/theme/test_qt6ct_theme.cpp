// The program under the qt6ct platform theme with its "darker" colour scheme, as a desktop set up
// with qt6ct starts it, and while the user switches the scheme in qt6ct. This executable has a
// main() of its own: every other widget test runs without a platform theme.

#include <gtest/gtest.h>

#include "support/desktop_themes.h"
#include "support/plain_desktop.h"
#include "support/program_colours.h"

namespace {

constexpr int kStartFont = 11;

// qt6ct hands its palette over only to a program that had set none of its own when qt6ct first
// read its configuration, which this one does as it starts: a scheme switched later reaches it as
// a theme change and a new font alone, the font showing when qt6ct has taken the switch in. A
// palette that a theme does hand over later is put right on the dark desktops of another test.
TEST(Qt6ctTheme, TheDarkerSchemeFromTheStartAndSchemesSwitchedLaterLeaveEveryWindowsLook) {
  AwaitQt6ct(kStartFont);
  ExpectProgramColours("under qt6ct's darker scheme");
  SwitchQt6ct(false, 10);
  AwaitQt6ct(10);
  ExpectProgramColours("after qt6ct switched to the style's colours");
  SwitchQt6ct(true, 12);
  AwaitQt6ct(12);
  ExpectProgramColours("after qt6ct switched back to its darker scheme");
}

}  // namespace

int main(int argc, char** argv) {
  return RunWidgetTests(argc, argv, [] { UseQt6ct(true, kStartFont); });
}
