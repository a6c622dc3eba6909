/*
 * Turns a piece's colour, type, kit and facing into the path of its picture, when built and again
 * in showKit.
 */
#include "chessgame_module/gamepiece/piece_art.h"

#include "util/kit.h"
#include "vo/json.h"

namespace qelvar {
namespace {

QString pathOf(PieceCode code, KitType kit, Facing facing) {
  QString piece = QStringLiteral("pieces/%1-%2").arg(toQText(code.color), toQText(code.type)).toLower();
  if (!isSpecialUnit(code.type)) return piece;
  // Facing counts only in the default kit: in another kit a special unit has one path per colour.
  if (kit != KitType::DEFAULT) return piece + '-' + toQText(kit);
  return piece + (facing == Facing::NEAR ? "-near" : "-far");
}

}  // namespace

PieceArt::PieceArt(PieceCode code, KitType kit, Facing facing)
    : Art(pathOf(code, kit, facing), centredAt({}, kSize, kSize)), code_(code) {}

void PieceArt::showKit(KitType kit, Facing facing) { setPath(pathOf(code_, kit, facing)); }

}  // namespace qelvar
