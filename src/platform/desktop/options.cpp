/*
 * Turns the command line into options, or into a line that names the first thing wrong with it. Qt
 * splits the arguments, and the values are then checked one option after another. The parser and
 * the help text share one list of options, so they cannot disagree.
 */
#include "platform/desktop/options.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QUrl>

#include "vo/json.h"

namespace qelvar {
namespace {

void addOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription("Chess with two extra pieces, the Jet and the Tank.");
  parser.addOptions({
      {"look", "The look of the app: android (the default) or ios.", "android|ios"},
      {"profile", "Play as a separate device, with its own stored data and saved password.", "NAME"},
      {"server", "The base URL of the server, as in http://host:8424/services/.", "URL"},
      {{"h", "help"}, "Show this text."},
  });
}

// It names a folder, so it must not be able to name another one.
bool isProfileName(const QString& name) {
  // Letters and digits of any script will do, but no dot, slash or space: "guest_2" passes, ".."
  // and "a/b" do not. The pattern is anchored, since a match within the name would not be enough.
  static const QRegularExpression kName(QRegularExpression::anchoredPattern(R"([\p{L}\p{N}_-]{1,32})"));
  return kName.match(name).hasMatch();
}

// The path must end in a slash, or resolving a relative path against it would replace its last
// part. "/chess" becomes "/chess/", while an empty path and "/" both become "/services/".
std::optional<QString> toBaseUrl(const QString& text) {
  QUrl url(text, QUrl::StrictMode);
  const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
  // The scheme has to be written out: in "host:8424" the parser takes "host" for the scheme, and
  // the text is refused.
  if (!url.isValid() || !isWeb || url.host().isEmpty() || url.hasQuery() || url.hasFragment()) {
    return std::nullopt;
  }
  if (!url.path().endsWith('/')) url.setPath(url.path() + '/');
  if (url.path() == "/") url.setPath("/services/");  // the address that the server prints
  return url.toString();
}

}  // namespace

std::variant<Options, QString> parseOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  addOptions(parser);
  // Unlike process, parse neither prints nor exits, which leaves both to main.
  if (!parser.parse(arguments)) return parser.errorText();
  if (!parser.positionalArguments().empty()) {
    return "Unexpected argument '" + parser.positionalArguments().first() + "'.";
  }

  // Help does not cut the checks short: together with a bad --look, the error wins.
  Options options{.help = parser.isSet("help")};
  if (parser.isSet("look")) {
    const auto look = fromQText<Platform>(parser.value("look"));
    if (!look) return "--look takes android or ios.";
    options.look = *look;
  }
  if (parser.isSet("profile")) {
    options.profile = parser.value("profile");
    if (!isProfileName(options.profile)) return "--profile takes up to 32 letters, digits, - and _.";
  }
  if (parser.isSet("server")) {
    options.server = toBaseUrl(parser.value("server"));
    if (!options.server) return "--server takes an http or https URL, as in http://host:8424/services/.";
  }
  return options;
}

QString usageText() {
  QCommandLineParser parser;
  addOptions(parser);
  // Without an application object, which would need a display, the parser does not know the program's name.
  return parser.helpText().replace("<executable_name>", "qelvar-chess");
}

}  // namespace qelvar
