// The entry of every test program that needs Qt: offscreen, silent, and away from the user's own data.

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "assets.h"

int main(int argc, char** argv) {
  const QTemporaryDir home;
  for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
    qputenv(folder, home.path().toLocal8Bit());
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");  // no keyring and no tray

  testing::InitGoogleTest(&argc, argv);
  const QApplication application(argc, argv);
  qelvar::loadAssets();
  return RUN_ALL_TESTS();
}

// Fontconfig keeps what it has parsed until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }  // NOLINT
