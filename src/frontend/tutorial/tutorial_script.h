// A tutorial as plain values, read from the script. assets/xml/Tutorials.xml tells the format.
#pragma once

#include <QDomDocument>
#include <vector>

#include "enums/piece.h"
#include "enums/square.h"

namespace qelvar::script {

struct NewPiece {
  QString id;
  PieceCode code;
  Square square;
  std::vector<Square> validMoves;
};

// The index of the scene that each choice leads to.
struct DeployBranches {
  int jet;
  int tank;
  int none;
};

// Its commands, in the order in which they run. A scene index may lie outside the tutorial.
struct Scene {
  std::optional<QString> dialog;
  std::optional<QString> pieceActive;
  std::optional<QString> deletePiece;
  std::vector<NewPiece> newPieces;
  std::optional<DeployBranches> showDeployPopup;
  std::optional<int> gotoSceneIndex;
};

struct Tutorial {
  std::vector<NewPiece> setup;
  std::vector<Scene> scenes;
};

// Empty for a name that the script does not hold. Pieces of an unknown type, and pieces and moves off the
// board, are left out.
Tutorial parseTutorial(const QDomDocument& document, const QString& name);

}  // namespace qelvar::script
