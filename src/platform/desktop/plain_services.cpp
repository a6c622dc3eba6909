/*
 * Leaves copying and links to the desktop, and lets signing in succeed without asking a server.
 */
#include "platform/desktop/plain_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include "runtime/log.h"

namespace qelvar {

void DesktopSharing::copyText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void DesktopSharing::openLink(const QUrl& link) {
  // Names the scheme alone, which keeps the rest of the link out of the log.
  if (!QDesktopServices::openUrl(link)) debugLog("Nothing opens links of the kind " + link.scheme());
}

bool LoggedAuth::signInAnonymously(Completion<bool> done) {
  // Set before done is called, so that a callback asking for the current user finds it.
  user_ = "this-desktop";
  done(true);
  return true;
}

void LoggedCrashReports::initialise() { debugLog("Crash reports stay on this machine"); }

}  // namespace qelvar
