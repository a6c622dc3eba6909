/*
 * Shows the chat panel of a match and passes messages to and from the chat service. The first
 * startListening() builds the contents and subscribes to the game's node; from then on history and
 * new messages arrive through addBubble(), whether the panel is open or not. open() and close()
 * show and hide it, and also create and remove the native text field, which exists just while the
 * panel is open. The badge lights for a message that arrives while the panel is hidden, and open()
 * clears it.
 */
#include "chessgame_module/chat/chat_interface.h"

#include "chessgame_module/chat/chat_bubble.h"
#include "chessgame_module/chess_game_module.h"
#include "chessgame_module/gameboard/match_layout.h"
#include "renderers/list_item_renderers.h"

namespace qelvar {
namespace {

constexpr QPointF kPosition{17, 171};
constexpr QRectF kList{13, 50, 428, 350};
constexpr QRectF kInputBar{kList.left(), kList.bottom() + 4, ChatBubble::kSize.width(), 44};
constexpr qreal kLiftAfterTyping = 30;

constexpr Duration kInputDelay = 100ms;
constexpr int kInputFontSize = 22;
constexpr int kLongestMessage = 30;

// Used both for sending and for choosing a bubble in addBubble(), so the two must keep the same
// spelling.
QString colorWordOf(Color color) { return toQText(color).toLower(); }

}  // namespace

// Starts hidden and empty; list_ and inputBar_ are made by describe() on the first
// startListening().
ChatInterface::ChatInterface(ChessGameModule& match, Clip& badge)
    : chessBoardModule(match), services_(match.frontendModule.services()), badge_(badge) {
  setName("mc_chat_interface");
  setPos(kPosition);
  setScale(metrics().unit());
  hide();
}

void ChatInterface::describe() {
  // x() is in the parent's units and the card in the panel's scaled ones, hence the division. At
  // scale 2 the offset of 17 counts as 8.5 here, and the card's left edge lands at twice kGap in
  // the parent, whatever the offset.
  const QRectF card(theme::kGap - x() / scale(), 0, kPageWidth - 2 * theme::kGap,
                    kInputBar.bottom() + theme::kGap);
  addCard(*this, "mc_bg", card);
  // Drawn over the middle of the board in both looks, so that it covers neither player's name or clock.
  const qreal top = (boardCentreOnPage().y() - card.height() / 2) * scale() - kMatchScreenOrigin.y();
  // This adds to the position, which stays at kPosition: y() plus the translation comes to top.
  setTransform(QTransform::fromTranslate(0, top - y()));
  addText(*this, "title", {kList.left(), 0, 200, kList.top()}, "Chat", text::strong(20));
  Clip* closeButton = addIconButton(*this, "mc_close_button", "close", {card.right() - 30, kList.top() / 2});
  closeButton->onPress(this, [this] { close(); });

  list_ = add<TouchList>(kList.size(), Qt::black, 0);
  list_->setPos(kList.topLeft());

  inputBar_ = add();
  // The well leaves 64 of the bar's width to the gap and the send button.
  const QRectF well = kInputBar.adjusted(0, 0, -64, 0);
  addBox(*inputBar_, "input_well", well, theme::kText);
  addGroup(*inputBar_, "mc_chat_input")->setRect(inset(well, 12, perPlatform(6, 10)));
  const QRectF button = kInputBar.adjusted(well.width() + theme::kGap, 0, 0, 0);
  Button* sendButton = addButton(*inputBar_, "mc_send_button", button, {}, ButtonKind::PRIMARY, "send");
  sendButton->onPress(this, [this] { send(); });
}

void ChatInterface::startListening() {
  // A second run would build the contents again and subscribe twice, so that messages showed
  // double.
  if (std::exchange(initialized_, true)) return;
  describe();
  if (services_.cloud.isSupported()) services_.cloud.logEvent("chat_opened");
  if (!services_.hasChat()) return;

  // Old messages do not light the badge; onAdded does that for new ones.
  const auto onHistory = [this](const std::vector<ChatMessage>& messages) {
    for (const ChatMessage& message : messages) addBubble(message);
  };
  const auto onAdded = [this](const ChatMessage& message) {
    addBubble(message);
    if (!isVisible()) badge_.show();
  };
  services_.chat.subscribe(node(), {this, onHistory}, {this, onAdded});
}

void ChatInterface::toggleStatus() { isVisible() ? close() : open(); }

void ChatInterface::open() {
  // Has to come first, since addInput() looks for its place in the input bar that this builds.
  startListening();
  show();
  badge_.hide();
  // Kept in addingInput_ so that close() can cancel it; otherwise closing within the delay would
  // leave a text field over a hidden panel.
  addingInput_ = after(kInputDelay, &ChatInterface::addInput);
}

void ChatInterface::close() {
  addingInput_.cancel();
  // The member is emptied before remove() runs, so if the field's signals reach send() or
  // liftInput() during the removal, they find no field and return.
  if (mc_chat_input_nt) std::exchange(mc_chat_input_nt, nullptr)->remove();
  inputBar_->setY(0);
  hide();
}

void ChatInterface::addInput() {
  // The native field is placed in stage coordinates, not the panel's, so the place is measured
  // from the empty group in the well.
  const QRectF place = inputBar_->find("mc_chat_input")->stageBounds();
  auto* field = mc_chat_input_nt = add<NativeText>();
  field->setName("mc_chat_input_nt");
  field->setFontSize(kInputFontSize);
  field->setMaxChars(kLongestMessage);
  field->setColor(Qt::black);
  field->setWidth(qRound(place.width()));
  field->setStagePos(place.topLeft());
  // The resting place, from which liftInput() measures.
  field->originX = place.left();
  field->originY = place.top();
  field->input->returnPressed.connect(this, [this] { send(); });
  field->input->softKeyboardDeactivated.connect(this, [this] { liftInput(kLiftAfterTyping); });
}

// The well and the button go along with the field.
void ChatInterface::liftInput(qreal distance) {
  if (!mc_chat_input_nt) return;
  // Measured from the origin and not from the present place, so repeated lifts do not add up; a
  // distance of 0 puts the field back.
  mc_chat_input_nt->setStagePos({mc_chat_input_nt->originX, mc_chat_input_nt->originY - distance});
  // The bar moves in the panel's scaled units: at scale 2 a lift of 30 on the stage is 15 here.
  inputBar_->setY(-distance / scale());
}

// The message shows when the database reports it, as the opponent's do.
void ChatInterface::send() {
  // The send button works as soon as the panel shows, but the field comes only after kInputDelay.
  if (!mc_chat_input_nt) return;
  if (services_.hasChat()) {
    const UserSessionVO& user = chessBoardModule.frontendModule.user();
    services_.chat.push(node(), {.msgText = mc_chat_input_nt->text(),
                                 .uid = user.USER_ID,
                                 .username = user.USERNAME,
                                 .color = colorWordOf(chessBoardModule.myColor)});
  }
  mc_chat_input_nt->setText({});
}

void ChatInterface::addBubble(const ChatMessage& message) {
  auto* row = new QCChatMenuListItemRenderer;
  // Any word other than White's gives Black's bubble.
  if (message.color == colorWordOf(Color::WHITE)) {
    row->add<ChatInterfaceChatBubbleA>(message, services_);
  } else {
    row->add<ChatInterfaceChatBubbleB>(message, services_);
  }
  row->setItemHeight(ChatBubble::kSize.height());
  list_->addListItem(row);
  list_->scrollToEnd();
}

// Derived from the game id alone, so both players of a game share the node. SERVER_MATCH_DATA must
// be set before the chat is first opened or listened to.
QString ChatInterface::node() const {
  return "chats/game-chat/gid" + QString::number(chessBoardModule.session.SERVER_MATCH_DATA->game_id);
}

}  // namespace qelvar
