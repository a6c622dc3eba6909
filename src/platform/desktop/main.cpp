// qelvar-chess: the app in a desktop window.

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <iostream>

#include "assets.h"
#include "configured_settings.h"
#include "platform/android/android_main.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/options.h"
#include "platform/ios/ios_main.h"
#include "runtime/live_scheduler.h"
#include "runtime/stage_window.h"
#include "util/kit.h"

namespace qelvar {
namespace {

constexpr int kBadUsage = 2;

// An address from the command line replaces all four configured ones, so it holds whichever of
// them ServerURL picks.
BuildSettings settingsFor(const Options& options) {
  BuildSettings settings = configuredSettings();
  if (options.server) {
    settings.LOGIN = settings.FRONTEND = settings.LOGIN_DEV = settings.FRONTEND_DEV = *options.server;
  }
  return settings;
}

QIcon windowIcon() {
  constexpr int kSize = 128;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  Art("logo", pixmap.rect()).paint(&painter, nullptr, nullptr);
  return pixmap;
}

// The locals are destroyed in reverse order, and the app relies on that: the window goes first,
// then the stage with the app in it, then the services the app uses, and the scheduler last.
int run(const Options& options) {
  loadAssets();
  QApplication::setApplicationName("qelvar-chess");
  QApplication::setApplicationDisplayName("Qelvar Chess");
  QApplication::setWindowIcon(windowIcon());

  LiveScheduler time;
  const BuildSettings settings = settingsFor(options);
  DesktopServices desktop(settings, options.profile);
  Stage stage(metrics(options.look).stage, theme::kBackground);
  const Services& services = desktop.attachTo(stage);
  FrontendModule* app = nullptr;
  // The look decides the stage's size and which entry class is built. Both take the same services
  // and settings, and the module is kept for the farewell after the event loop.
  if (options.look == Platform::ANDROID) {
    app = stage.root().add<QelvarChessAndroidMain>(services, settings)->frontendModule;
  } else {
    app = stage.root().add<QelvarChessiOSMain>(services, settings)->frontendModule;
  }

  StageWindow window(stage);
  // A window of another profile is titled with its name, so that two running side by side can be
  // told apart.
  if (options.profile != Options().profile) window.setWindowTitle(options.profile);
  window.show();
  const int status = QApplication::exec();

  // Closing the window leaves the match too, and an online move that was just made must still get out.
  app->closeMatch();
  // The event loop has ended by now, so this call processes events itself while it waits.
  desktop.finishRequests();
  return status;
}

}  // namespace
}  // namespace qelvar

// The options are read before QApplication exists, so that the help text and a usage error need no
// display. The exit status is 2 for bad usage, 0 for help, and otherwise that of the event loop.
int main(int argc, char** argv) {
  const auto parsed = qelvar::parseOptions({argv, argv + argc});
  if (const auto* error = std::get_if<QString>(&parsed)) {
    // An error text of several lines is drawn together into one.
    std::cerr << "qelvar-chess: " << error->simplified().toStdString() << " Try --help.\n";
    return qelvar::kBadUsage;
  }
  const auto& options = *std::get_if<qelvar::Options>(&parsed);
  if (options.help) {
    std::cout << qelvar::usageText().toStdString();
    return 0;
  }

  const QApplication application(argc, argv);
  return qelvar::run(options);
}
