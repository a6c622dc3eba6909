// The rows that the lists of friends, clubs and rankings share.
#pragma once

#include "frontend/list_screen.h"

namespace qelvar {

// As in "Kai - 1200", from an answer's entry for a player.
QString nameAndRating(const QJsonObject& player);
// As in "Rooks [RKS]", from an answer's entry for a club.
QString nameAndTag(const QJsonObject& club);

class SocialScreen : public ListScreen {
 protected:
  using ListScreen::ListScreen;

  // How a request is answered: by posting `accept` or `decline` to `script`.
  struct Answers {
    QString script;
    Form accept;
    Form decline;
    QString acceptedText;
  };

  void createList() { ListScreen::createList(perPlatform<QSizeF>({480, 600}, {640, 820})); }

  // A row with that user's photo, named "photo", and flag before the text.
  BarRow* addPlayerRow(BarColor color, int index, int userId, const QString& text);
  // A row with name and rating for each player, with the player's id as its index.
  std::vector<BarRow*> addPlayerRows(const QJsonArray& players);
  // Gives the row its accept and decline buttons, which show their result at once.
  void makeRequestRow(BarRow& row, int requestId, const Answers& answers);
};

}  // namespace qelvar
