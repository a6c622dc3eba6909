// The command line of qelvar-chess.
#pragma once

#include <QStringList>
#include <optional>
#include <variant>

#include "enums/settings.h"

namespace qelvar {

struct Options {
  Platform look = Platform::ANDROID;
  QString profile = "default";
  std::optional<QString> server;  // a base URL, ending in a slash
  bool help = false;
};

// The options, or a line that says what is wrong with them. The first argument is the program.
std::variant<Options, QString> parseOptions(const QStringList& arguments);
QString usageText();

}  // namespace qelvar
