/*
 * Joins and splits piece codes. Parsing strips a colour prefix and needs the whole rest to name a
 * type, so "WHITEPawn" reads and "WHITEPawns" does not.
 */
#include "enums/piece.h"

namespace qelvar {

std::string toText(PieceCode code) { return std::string(toText(code.color)).append(toText(code.type)); }

std::optional<PieceCode> parsePieceCode(std::string_view text) {
  for (const auto& [color, prefix] : kTexts<Color>) {
    if (!text.starts_with(prefix)) continue;
    if (const auto type = fromText<Piece>(text.substr(prefix.size()))) return PieceCode{color, *type};
  }
  return std::nullopt;
}

}  // namespace qelvar
