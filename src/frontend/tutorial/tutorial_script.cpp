/*
 * Turns one named tutorial of the XML script into plain values, so that the player never handles
 * XML. parseTutorial finds the element, then reads its setup and its scenes in document order
 * through small helpers for texts, indexes, pieces and optional commands. Bad input raises no
 * error: unusable pieces and moves are skipped, and an unreadable index becomes a number that
 * fails the range checks made later.
 */
#include "frontend/tutorial/tutorial_script.h"

#include <limits>
#include <map>

namespace qelvar::script {
namespace {

constexpr PieceCode TutorialWhiteJet{Color::WHITE, Piece::JET};
constexpr PieceCode TutorialWhiteTank{Color::WHITE, Piece::TANK};
constexpr PieceCode TutorialBlackJet{Color::BLACK, Piece::JET};
constexpr PieceCode TutorialWhitePawn{Color::WHITE, Piece::PAWN};
constexpr PieceCode TutorialWhiteRook{Color::WHITE, Piece::ROOK};
constexpr PieceCode TutorialWhiteKnight{Color::WHITE, Piece::KNIGHT};
constexpr PieceCode TutorialWhiteBishop{Color::WHITE, Piece::BISHOP};
constexpr PieceCode TutorialWhiteQueen{Color::WHITE, Piece::QUEEN};
constexpr PieceCode TutorialWhiteKing{Color::WHITE, Piece::KING};
constexpr PieceCode TutorialBlackPawn{Color::BLACK, Piece::PAWN};

// The script's Red types are the white side and its Blue types the black side. A type that is not
// in the table gives none, which makes parsePieces skip the piece.
std::optional<PieceCode> pieceOfType(const QString& type) {
  static const std::map<QString, PieceCode> kTypes = {
      {"RedJet", TutorialWhiteJet},       {"RedTank", TutorialWhiteTank},
      {"BlueJet", TutorialBlackJet},      {"RedPawn", TutorialWhitePawn},
      {"RedRook", TutorialWhiteRook},     {"RedKnight", TutorialWhiteKnight},
      {"RedBishop", TutorialWhiteBishop}, {"RedQueen", TutorialWhiteQueen},
      {"RedKing", TutorialWhiteKing},     {"BluePawn", TutorialBlackPawn},
  };
  const auto found = kTypes.find(type);
  return found == kTypes.end() ? std::nullopt : std::optional(found->second);
}

std::vector<QDomElement> childrenOf(const QDomElement& parent, const QString& tag) {
  std::vector<QDomElement> children;
  for (auto child = parent.firstChildElement(tag); !child.isNull(); child = child.nextSiblingElement(tag)) {
    children.push_back(child);
  }
  return children;
}

QString textIn(const QDomElement& parent, const QString& tag) {
  // A missing child is a null element with an empty text, so an absent tag and an empty one read
  // the same.
  return parent.firstChildElement(tag).text().trimmed();
}

// What is no whole number lies beyond every board and every tutorial.
int toIndex(const QString& text) {
  // The text 3 gives 3 and -1 gives -1, while an empty text or 2.5 gives the largest int. Callers
  // must still check the range.
  bool isNumber = false;
  const int number = text.toInt(&isNumber);
  return isNumber ? number : std::numeric_limits<int>::max();
}

int indexIn(const QDomElement& parent, const QString& tag) { return toIndex(textIn(parent, tag)); }

std::vector<Square> parseMoves(const QDomElement& validMoves) {
  std::vector<Square> squares;
  for (const QDomElement& move : childrenOf(validMoves, "Move")) {
    // A move keeps its row and column in attributes, whereas a piece keeps them in child elements.
    const Square square{toIndex(move.attribute("row")), toIndex(move.attribute("col"))};
    if (square.onBoard()) squares.push_back(square);
  }
  return squares;
}

std::vector<NewPiece> parsePieces(const QDomElement& parent) {
  std::vector<NewPiece> pieces;
  for (const QDomElement& piece : childrenOf(parent, "NewPiece")) {
    const auto code = pieceOfType(textIn(piece, "Type"));
    const Square square{indexIn(piece, "Row"), indexIn(piece, "Col")};
    if (!code || !square.onBoard()) continue;
    pieces.push_back({textIn(piece, "ID"), *code, square, parseMoves(piece.firstChildElement("ValidMoves"))});
  }
  return pieces;
}

DeployBranches parseBranches(const QDomElement& popup) {
  return {indexIn(popup, "Jet"), indexIn(popup, "Tank"), indexIn(popup, "None")};
}

// None when the scene does not hold that command.
template <typename Read, typename... Args>
auto commandIn(const QDomElement& scene, const QString& tag, Read read, const Args&... args) {
  // For a dialog this finds the Dialog element and calls textIn on it with the tag Text. A command
  // that is there but lacks its inner tag still counts as present, with an empty text or an index
  // out of range.
  const QDomElement command = scene.firstChildElement(tag);
  return command.isNull() ? std::nullopt : std::optional(read(command, args...));
}

Scene parseScene(const QDomElement& scene) {
  // New pieces need no optional, since an empty list already means that there are none.
  return {.dialog = commandIn(scene, "Dialog", textIn, "Text"),
          .pieceActive = commandIn(scene, "PieceActive", textIn, "ID"),
          .deletePiece = commandIn(scene, "DeletePiece", textIn, "ID"),
          .newPieces = parsePieces(scene),
          .showDeployPopup = commandIn(scene, "ShowDeployPopup", parseBranches),
          .gotoSceneIndex = commandIn(scene, "GotoSceneIndex", indexIn, "ID")};
}

}  // namespace

Tutorial parseTutorial(const QDomDocument& document, const QString& name) {
  for (const QDomElement& element : childrenOf(document.documentElement(), "Tutorial")) {
    // The first tutorial with the name wins, and a later one of the same name is not read.
    if (element.attribute("name") != name) continue;
    // Without a Setup element this reads a null element, which has no children, so the board
    // starts empty.
    Tutorial tutorial{.setup = parsePieces(element.firstChildElement("Setup"))};
    for (const QDomElement& scene : childrenOf(element, "Scene")) {
      tutorial.scenes.push_back(parseScene(scene));
    }
    return tutorial;
  }
  return {};
}

}  // namespace qelvar::script
