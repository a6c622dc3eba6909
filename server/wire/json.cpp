/*
 * Parses a whole text as JSON and gives nullopt, instead of throwing, for a syntax error or for
 * nesting beyond max_depth.
 */
#include "wire/json.h"

#include <boost/json/parse.hpp>

namespace qelvar::server {

std::optional<json::value> parseJson(std::string_view text) {
  json::parse_options options;
  options.max_depth = 8;
  json::error_code error;
  json::value value = json::parse(text, error, {}, options);
  if (error) return std::nullopt;
  return value;
}

}  // namespace qelvar::server
