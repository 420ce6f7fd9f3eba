#include "support/plain_desktop.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include "app/app.h"

void UsePlainDesktop() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  // The names come from desktop_variables.txt, which the real-window test reads too.
  for (const QByteArray& name : QByteArray(QUORVANE_DESKTOP_VARIABLES).split(',')) {
    qunsetenv(name.constData());
  }
}

int RunWidgetTests(int argc, char** argv, const std::function<void()>& setUpDesktop) {
  // However the tests are started, so before the application object reads the environment.
  UsePlainDesktop();
  if (setUpDesktop) setUpDesktop();
  ::testing::InitGoogleTest(&argc, argv);
  fw::Application::SetArguments(argc, argv);
  // Listing the tests, as the build does to learn them, needs no application object; made, it
  // would fill the build's output with warnings about the session (Qt 6.4 warns of an unset
  // XDG_RUNTIME_DIR, as a root build has).
  if (!GTEST_FLAG_GET(list_tests)) _EarlyStartup();
  return RUN_ALL_TESTS();
}
