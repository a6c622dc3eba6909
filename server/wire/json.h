// JSON, in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

namespace qelvar::server {

namespace json = boost::json;

// For outside input: nothing if it is not JSON, or is nested deeper than anything that the app writes.
std::optional<json::value> parseJson(std::string_view text);

}  // namespace qelvar::server
