/*
 * Builds list rows with a player's photo and flag, and turns such a row into a request that can be
 * answered. addPlayerRows calls addPlayerRow for each entry of an answer and uses the user id as
 * index, while other callers choose their own index. makeRequestRow works on a finished row:
 * accept shows its result before the answer is in and takes it back on failure, whereas decline
 * removes the row for good.
 */
#include "frontend/social/social_screen.h"

#include "util/text_util.h"
#include "widgets/dynamic_flag.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar {
namespace {

constexpr qreal kPhotoScale = 0.4;
constexpr qreal kFlagScale = 0.15;

void placePicture(Clip& picture, const QString& name, qreal left, qreal scale) {
  picture.setName(name);
  picture.setScale(scale);
  // The bounds do not include the scale, so the height is multiplied by it before halving: a
  // picture 100 high at 0.4 starts 20 above the bar's middle.
  picture.setPos(BarRow::kBar.left() + left,
                 BarRow::kBar.center().y() - scale * picture.bounds().height() / 2);
}

TextField* addAcceptedText(BarRow& row, const QString& text) {
  TextField* field = addText(*row.widgets, "accepted_text", inset(BarRow::kBar, 2 * theme::kGap, 0), text,
                             {.size = 18, .color = Qt::white, .align = Qt::AlignRight});
  // Hidden until the request is accepted, as the buttons use the same end of the row.
  field->hide();
  return field;
}

}  // namespace

QString nameAndRating(const QJsonObject& player) {
  return TextUtil::isolated(jsonToText(player["username"])) + " - " + jsonToText(player["skill_rating"]);
}

QString nameAndTag(const QJsonObject& club) {
  return TextUtil::isolated(jsonToText(club["club_name"])) + " [" +
         TextUtil::isolated(jsonToText(club["club_tag"])) + ']';
}

BarRow* SocialScreen::addPlayerRow(BarColor color, int index, int userId, const QString& text) {
  BarRow* row = addBarRow(color, index);
  // The text starts with blank room, because the photo and the flag lie over the left end of the
  // bar.
  row->bar->mc_header_left_align->setText(kRoomForPictures + text);
  // The user's own row stands out from the others.
  if (userId == frontendModule.userSession.USER_ID) {
    row->bar->mc_header_left_align->setColor(theme::kHighlight);
  }

  auto* photo = row->widgets->add<DynamicProfilePhoto>(frontendModule.services());
  placePicture(*photo, "photo", 4, kPhotoScale);
  photo->init(userId);
  auto* flag = row->widgets->add<DynamicFlag>(frontendModule.services());
  placePicture(*flag, "flag", 50, kFlagScale);
  flag->init(userId);
  return row;
}

std::vector<BarRow*> SocialScreen::addPlayerRows(const QJsonArray& players) {
  std::vector<BarRow*> rows;
  for (int position = 0; const QJsonValue player : players) {
    const int userId = jsonToInt(player["user_id"]);
    rows.push_back(
        addPlayerRow(alternatingBar(position++), userId, userId, nameAndRating(player.toObject())));
  }
  return rows;
}

void SocialScreen::makeRequestRow(BarRow& row, int requestId, const Answers& answers) {
  const auto [accept, decline] = row.addRequestButtons(requestId);
  // Both buttons share this parent, so hiding it hides the two together.
  Clip* buttons = accept->parentClip();
  TextField* acceptedText = addAcceptedText(row, answers.acceptedText);
  // Works in both directions: true puts the text in place of the buttons, and false brings them
  // back. The room kept at the right end follows whichever is shown, so that the row's other text
  // does not run under it.
  const auto showAccepted = [&row, buttons, acceptedText](bool accepted) {
    buttons->setVisible(!accepted);
    acceptedText->setVisible(accepted);
    row.reserveRightEnd((accepted ? acceptedText->textWidth() : buttons->bounds().width()) + theme::kGap);
  };

  accept->onPress(this, [this, &row, showAccepted, answers] {
    showAccepted(true);
    const auto takeBackIfFailed = [showAccepted](RequestOutcome outcome) {
      showAccepted(outcome == RequestOutcome::SUCCESS);
    };
    // The row owns the callback, since showAccepted works on the row and its clips and must not
    // run once they are gone.
    frontendModule.ask(answers.script, answers.accept, {&row, takeBackIfFailed});
  });
  // Once the row is removed there is nothing to restore, so this posts without a callback where
  // accept uses ask.
  decline->onPress(this, [this, item = decline->item, answers] {
    list->removeListItem(item);
    frontendModule.post(answers.script, answers.decline);
  });
}

}  // namespace qelvar
