/*
 * Checks, measures and changes UTF-8 text by way of wide characters. isUtf8() works on the bytes
 * and has to come first for outside input, since the other functions decode without reporting bad
 * sequences. Case and character classes come from one shared locale, so the results do not depend
 * on the user's settings.
 */
#include "wire/text.h"

#include <algorithm>
#include <locale>

#include <boost/locale/encoding_utf.hpp>

namespace qelvar::server {
namespace {

using boost::locale::conv::utf_to_utf;

const std::ctype<wchar_t>& unicode() {
  // Made once and kept, so the facet reference stays valid. The constructor throws if the system
  // has no such locale.
  static const std::locale locale("C.UTF-8");
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

std::wstring decode(std::string_view text) {
  return utf_to_utf<wchar_t>(text.data(), text.data() + text.size());
}

// Maps one character to one character, so a letter whose other case needs two, such as the German
// sharp s, cannot grow.
template <typename Change>
std::string changeCharacters(std::string_view text, Change change) {
  std::wstring characters = decode(text);
  std::ranges::transform(characters, characters.begin(), change);
  return utf_to_utf<char>(characters);
}

}  // namespace

bool isUtf8(std::string_view text) {
  namespace utf = boost::locale::utf;
  for (auto next = text.begin(); next != text.end();) {
    // decode() moves next past the character it read, which is why the loop has no step of its
    // own.
    const utf::code_point character = utf::utf_traits<char>::decode(next, text.end());
    if (character == utf::illegal || character == utf::incomplete) return false;
  }
  return true;
}

std::size_t characterCount(std::string_view text) { return decode(text).size(); }

std::string upperCase(std::string_view text) {
  return changeCharacters(text, [](wchar_t c) { return unicode().toupper(c); });
}

std::string foldCase(std::string_view text) {
  // Upper case first merges letters that share a capital: both Greek small sigmas become the
  // capital one and then the same small one. Lower case alone would keep them apart.
  return changeCharacters(text, [](wchar_t c) { return unicode().tolower(unicode().toupper(c)); });
}

// An empty text passes here, but not in isName(), where any_of() finds nothing in it.
bool isLabel(std::string_view text, std::size_t maxCharacters) {
  const std::wstring characters = decode(text);
  return characters.size() <= maxCharacters &&
         std::ranges::none_of(characters, [](wchar_t c) { return unicode().is(std::ctype_base::cntrl, c); });
}

bool isName(std::string_view text, std::size_t maxCharacters) {
  return isLabel(text, maxCharacters) && std::ranges::any_of(decode(text), [](wchar_t c) {
           return !unicode().is(std::ctype_base::space, c);
         });
}

}  // namespace qelvar::server
