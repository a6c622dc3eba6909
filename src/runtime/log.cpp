/*
 * Writes debug lines to a category that is silent by default.
 */
#include "runtime/log.h"

#include <QLoggingCategory>

namespace qelvar {

void debugLog(const QString& line) {
  static const QLoggingCategory category("qelvar", QtInfoMsg);
  qCDebug(category).noquote() << line;
}

}  // namespace qelvar
