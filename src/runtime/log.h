// The debug log: free text that never holds a password or a session id.
#pragma once

#include <QString>

namespace qelvar {

// Shown when the app runs with QT_LOGGING_RULES="qelvar.debug=true".
void debugLog(const QString& line);

}  // namespace qelvar
