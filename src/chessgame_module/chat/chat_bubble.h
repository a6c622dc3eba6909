// One message of the chat, with its sender's photo and name and its age.
#pragma once

#include "enums/piece.h"
#include "runtime/clip.h"
#include "runtime/services.h"

namespace qelvar {

// As in "5min ago".
QString ageLabel(Duration age);

// White's messages are red and on the left, Black's blue and on the right, on both devices.
class ChatBubble : public Clip {
 public:
  static constexpr QSizeF kSize{420, 85};

 protected:
  ChatBubble(Color side, const ChatMessage& message, const Services& services);
};

template <Color kSide>
struct BubbleOfSide : ChatBubble {
  BubbleOfSide(const ChatMessage& message, const Services& services) : ChatBubble(kSide, message, services) {}
};

using ChatInterfaceChatBubbleA = BubbleOfSide<Color::WHITE>;
using ChatInterfaceChatBubbleB = BubbleOfSide<Color::BLACK>;

}  // namespace qelvar
