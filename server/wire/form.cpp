/*
 * Splits a URL-encoded body into decoded name and value pairs, then looks them up by name. The
 * constructor does all the splitting and decoding, so a malformed body is refused before a field
 * is read. The typed getters go through text() and throw a Refusal that names the field when it is
 * missing or does not parse.
 */
#include "wire/form.h"

#include <algorithm>

#include <boost/url/pct_string_view.hpp>

#include "wire/refusal.h"
#include "wire/text.h"

namespace qelvar::server {
namespace {

constexpr std::size_t kMaxFields = 64;

// Takes the text up to the separator, and the separator, off the front.
std::string_view takeUntil(std::string_view& rest, char separator) {
  // Without a separator find() gives npos and the whole rest is taken; min() then keeps
  // remove_prefix() within the text. From "a=1&b=2" this takes "a=1" and leaves "b=2", and the
  // next call leaves nothing.
  const std::string_view taken = rest.substr(0, rest.find(separator));
  rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
  return taken;
}

std::string decode(std::string_view encoded) {
  const auto checked = boost::urls::make_pct_string_view(encoded);
  require(checked.has_value(), "malformed form");
  boost::urls::encoding_opts options;
  // Form encoding writes a space as a plus sign; a real plus arrives as %2B.
  options.space_as_plus = true;
  std::string text = checked->decode(options);
  require(isUtf8(text), "invalid UTF-8");
  return text;
}

}  // namespace

Form::Form(std::string_view body) {
  while (!body.empty()) {
    require(fields_.size() < kMaxFields, "too many fields");
    std::string_view field = takeUntil(body, '&');
    const std::string_view name = takeUntil(field, '=');
    // Decoding comes after the splitting, so an encoded %26 or %3D stays part of the value. A
    // field without "=" gets an empty value.
    fields_.emplace_back(decode(name), decode(field));
  }
}

const std::string& Form::text(std::string_view name) const {
  // If a name occurs twice, the first one counts.
  for (const auto& [key, value] : fields_) {
    if (key == name) return value;
  }
  throw Refusal("missing " + std::string(name));
}

int Form::integer(std::string_view name) const {
  const auto value = parseInteger<int>(text(name));
  if (!value) refuseField(name);
  return *value;
}

bool Form::flag(std::string_view name) const {
  const int value = integer(name);
  if (value != 0 && value != 1) refuseField(name);
  return value == 1;
}

void Form::refuseField(std::string_view name) { throw Refusal("malformed " + std::string(name)); }

}  // namespace qelvar::server
