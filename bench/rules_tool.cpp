// qelvar-rules: asks the rules library about a position from the command line.
#include <charconv>
#include <iostream>
#include <random>
#include <string>

#include "rules/fen.h"
#include "rules/perft.h"
#include "rules/search.h"

namespace qelvar::rules {
namespace {

constexpr int kMaxPerftDepth = 32;
constexpr int kMaxLevel = 4;

// Returns the exit status, so that a caller can print its message and leave in one statement.
int fail(std::string_view message) {
  std::cerr << "qelvar-rules: " << message << '\n';
  return EXIT_FAILURE;
}

// Accepts the text only if all of it is one number in range. "3x" fails because `stop` stays
// before `end`, an empty text or an overflow sets `error`, and a leading space or plus sign is
// refused as well.
std::optional<int> parseNumber(std::string_view text, int lowest, int highest) {
  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || number < lowest || number > highest) return std::nullopt;
  return number;
}

// Row 0 is the eighth rank, so column 4 and row 6 give "e2".
std::string nameOf(Square square) {
  return {static_cast<char>('a' + square.col), static_cast<char>('8' - square.row)};
}

int printPerft(std::string_view depthText, const Fen& fen) {
  const auto depth = parseNumber(depthText, 0, kMaxPerftDepth);
  if (!depth) return fail("DEPTH must be from 0 to " + std::to_string(kMaxPerftDepth));
  std::cout << perft(fen.position, fen.toMove, *depth) << '\n';
  return EXIT_SUCCESS;
}

int printChoice(std::string_view levelText, const Fen& fen) {
  const auto level = parseNumber(levelText, 1, kMaxLevel);
  if (!level) return fail("LEVEL must be from 1 to " + std::to_string(kMaxLevel));
  std::random_device device;
  // The distribution includes both of its ends, hence `count - 1`.
  const auto move = chooseMove(
      fen.position, *level, [&](int count) { return std::uniform_int_distribution(0, count - 1)(device); });
  std::cout << (move ? nameOf(move->from) + nameOf(move->to) : "none") << '\n';
  return EXIT_SUCCESS;
}

// The program's own name is args[0], so three arguments make four entries. The FEN holds spaces
// and must arrive quoted as one argument. It is parsed before the number, so if both are
// malformed, only the FEN is reported.
int run(const std::vector<std::string_view>& args) {
  if (args.size() != 4 || (args[1] != "perft" && args[1] != "cpu")) {
    return fail(R"(expected perft DEPTH "FEN" or cpu LEVEL "FEN")");
  }
  const auto fen = parseFen(args[3]);
  if (!fen) return fail("malformed FEN; expected four fields, as in \"" + std::string(kStartFen) + '"');
  return args[1] == "perft" ? printPerft(args[2], *fen) : printChoice(args[2], *fen);
}

}  // namespace
}  // namespace qelvar::rules

int main(int argc, char** argv) { return qelvar::rules::run({argv, argv + argc}); }
