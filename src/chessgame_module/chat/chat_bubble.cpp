/*
 * Builds one chat message as a row: a half-size profile photo and, beside it, a coloured plate
 * with name, age and text. The constructor lays everything out once, in White's arrangement, and
 * leftOf() mirrors the positions for Black. ageLabel() turns the message's age into words at that
 * moment, so the label does not advance while the bubble stays on screen.
 */
#include "chessgame_module/chat/chat_bubble.h"

#include "chessgame_module/gameboard/side_colors.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar {
namespace {

struct AgeUnit {
  std::chrono::seconds length;
  const char* label;
};

// Longest first, because ageLabel() takes the first unit that the age exceeds.
constexpr AgeUnit kAgeUnits[] = {
    {std::chrono::weeks(1), "week(s) ago"},
    {std::chrono::days(1), "day(s) ago"},
    {1h, "hour(s) ago"},
    {1min, "min ago"},
};

constexpr qreal kPhotoScale = 0.5;
constexpr qreal kPhotoSize = DynamicProfilePhoto::kSize * kPhotoScale;
constexpr QSizeF kPlate{340, 77};
constexpr qreal kAgeWidth = 116;

}  // namespace

QString ageLabel(Duration age) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(age);
  for (const auto& [length, label] : kAgeUnits) {
    // The age must exceed the unit, and the division drops the remainder: 150 s gives "2min ago",
    // 3600 s still "60min ago" and 3601 s "1hour(s) ago". Exactly 60 s, or a negative age, falls
    // through to "Just Now".
    if (seconds > length) return QString::number(seconds / length) + label;
  }
  return "Just Now";
}

ChatBubble::ChatBubble(Color side, const ChatMessage& message, const Services& services) {
  // Black's bubble is White's, mirrored.
  const auto leftOf = [side](qreal left, qreal width) {
    // The distance from the left edge becomes the distance from the right. With a width of 420, a
    // box 340 wide at 10 moves to 420 - 10 - 340 = 70, which ends 10 short of the edge.
    return side == Color::WHITE ? left : kSize.width() - left - width;
  };

  auto* photo = add<DynamicProfilePhoto>(services);
  photo->setName("profile_pic");
  photo->setPos(leftOf(0, kPhotoSize), 0);
  photo->setScale(kPhotoScale);
  photo->init(message.uid);

  const QRectF plate({leftOf(kPhotoSize + theme::kGap, kPlate.width()), 0}, kPlate);
  addBox(*this, "bg", plate, shadeOf(side));
  Column rows(inset(plate, 12, 6), 0);
  const QRectF header = rows.next(22);
  // The name stops kAgeWidth before the right end, so a long one does not run under the age.
  addText(*this, "username_text", header.adjusted(0, 0, -kAgeWidth, 0), message.username, text::strong(14));
  addText(*this, "time_text", header.adjusted(header.width() - kAgeWidth, 0, 0, 0),
          ageLabel(scheduler().wallTime() - message.timestamp), text::body(14, Qt::AlignRight));
  addText(*this, "msg_text", rows.next(44), message.msgText, text::wrapped(text::body(17)));
}

}  // namespace qelvar
