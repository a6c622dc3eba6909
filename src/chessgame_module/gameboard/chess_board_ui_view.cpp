/*
 * Turns the laid-out match screen into a working one: it finds the clips that the layout has named
 * and connects their presses to the match, its frontend module, or another popup. The constructor
 * builds the layout first, because the later steps use the pointers that this fills. Popups are
 * built once and then shown and hidden, except the confirm question, which is created on demand.
 * What a control does to the game itself goes through match().
 */
#include "chessgame_module/gameboard/chess_board_ui_view.h"

#include "chessgame_module/chat/chat_interface.h"
#include "chessgame_module/chess_game_module.h"
#include "chessgame_module/gameboard/chess_notation.h"
#include "chessgame_module/gameboard/match_layout.h"
#include "chessgame_module/ui/game_over_popup.h"
#include "widgets/are_you_sure_popup.h"

namespace qelvar {
namespace {

// Counted from the building of the screen, and used in online matches only.
constexpr Duration kChatStartDelay = 500ms;

}  // namespace

ChessBoardUIView::ChessBoardUIView(ChessBoard& chessBoard) : chessBoard(chessBoard) {
  // Each slot is filled from the clip of the same name, so a clip renamed in describeMatchScreen
  // must be renamed here and in the header too.
  buildLayout<ChessBoardUIAndroidView, ChessBoardUIiOSView>(
      *this,
      QELVAR_SLOTS(mc_board_layer, mc_chooser_layer, mc_secondary_status, mc_menu_icon, mc_chatmenu_icon,
                   mc_home_icon, mc_settings_icon, mc_flip_side, mc_deployment_switch, mc_resign_group_popup,
                   mc_resign_popup, mc_offer_draw_popup, mc_take_back_move_popup, mc_offer_draw_request_popup,
                   mc_take_back_move_received_popup, mc_checkmate_popup));
  for (const Color color : kColors) bindPanels(color);
  wireControls();
  wireQuestions();
  wireGameOverPopup();
  addChat();
  // The layout leaves an empty group where the list belongs, so the list takes its position from
  // there.
  chessNotation = find("mc_chess_notation")->add<ChessNotation>(match());
  activeSidebar = match().frontendModule.addInMatchSidebar(*this);
}

ChessGameModule& ChessBoardUIView::match() const { return chessBoard.chessBoardModule; }

// The color's number is the index, the same one that panelsOf() reads with. The layout must
// already hold this side's panels, since the profile is used at once.
void ChessBoardUIView::bindPanels(Color color) {
  const PlayerPanels panels = findPanels(*this, color);
  panels.profile->addPictures(match().frontendModule.services());
  panels_[static_cast<int>(color)] = panels;
}

void ChessBoardUIView::wireControls() {
  mc_home_icon->onPress(this, [this] { match().frontendModule.onHomeIconTap(); });
  mc_settings_icon->onPress(this, [this] { match().frontendModule.onSettingsTap(); });
  mc_flip_side->onPress(this, [this] { match().flipBoardTo(); });
  find("mc_resign")->onPress(this, [this] { mc_resign_group_popup->show(); });
  mc_deployment_switch->onPress(this, [this] {
    // A reference, so that the flip lands in the settings themselves and not in a copy.
    bool& offers = match().settings().SETTINGS_DEPLOY_POPUP_ACTIVE;
    offers = !offers;
    showDeploymentSetting();
  });
  // Sets the switch to the stored setting before the first press.
  showDeploymentSetting();
}

// Reads the setting rather than flipping the picture, so the switch and the setting cannot drift
// apart.
void ChessBoardUIView::showDeploymentSetting() {
  mc_deployment_switch->gotoLabel(match().settings().SETTINGS_DEPLOY_POPUP_ACTIVE ? "on" : "off");
}

void ChessBoardUIView::wireQuestions() {
  // Every button closes the popup that it is on, and some do more.
  const auto wire = [this](const QString& name, const Action& action = {}) {
    // The button has to be a direct child of its popup, because its parent is what gets hidden.
    Clip* button = find(name);
    // Captures copies: the action parameter is gone by the time of a press.
    button->onPress(this, [button, action] {
      // Hides before acting, so the resign group is already closed when its buttons open the next
      // popup.
      button->parentClip()->hide();
      if (action) action();
    });
  };
  // These only close. That includes the OK to a take-back request, which changes nothing on the
  // board.
  for (const char* name : {"mc_resign_close_button", "mc_no_resign_button", "mc_no_offer_draw_button",
                           "mc_no_offer_draw_request_button", "mc_no_take_back_button",
                           "mc_no_take_back_request_button", "mc_yes_take_back_request_button"}) {
    wire(name);
  }
  wire("mc_resign_button", [this] { mc_resign_popup->show(); });
  wire("mc_offer_draw_button", [this] { mc_offer_draw_popup->show(); });
  wire("mc_take_back_move_button", [this] { mc_take_back_move_popup->show(); });
  wire("mc_yes_resign_button", [this] { resignAndLeave(); });
  // Offering a draw leaves the user in the match, unlike asking for a take-back, which goes home
  // after sending.
  wire("mc_yes_offer_draw_button", [this] { match().sendActionRequest(ActionRequestType::DRAW_REQUEST); });
  wire("mc_yes_offer_draw_request_button", [this] {
    match().isMatchDraw();
    match().frontendModule.onHomeIconTap();
  });
  wire("mc_yes_take_back_button", [this] {
    match().sendActionRequest(ActionRequestType::TAKE_BACK_MOVE_REQUEST);
    match().frontendModule.onHomeIconTap();
  });
}

void ChessBoardUIView::closeQuestions() {
  for (Clip* popup : {mc_resign_group_popup, mc_resign_popup, mc_offer_draw_popup, mc_take_back_move_popup,
                      mc_offer_draw_request_popup, mc_take_back_move_received_popup}) {
    popup->hide();
  }
  // The QPointer is null before the first question and after the popup object has been deleted, so
  // a finished popup is not touched again.
  if (confirmPopup_) confirmPopup_->destroy();
}

void ChessBoardUIView::wireGameOverPopup() {
  GameOverPopup& popup = *mc_checkmate_popup;
  popup.mc_rematch->onPress(this, [this] { onRematchTap(); });
  popup.mc_find_new_game->onPress(this, [this] { match().frontendModule.startOnlineSearch(); });
  popup.mc_reward_video_button->onPress(this, [this] {
    match().frontendModule.showRewardVideo();
    match().frontendModule.onHomeIconTap();
  });
  popup.mc_send_friend_request->onPress(this, [this] { onSendFriendRequest(); });
  // Decided once, when the screen is built, from the kind of match.
  popup.offerFriendship(match().isOnline());
}

// The kind of match is read at the tap. Whatever is neither online nor offline counts as a match
// against the CPU.
void ChessBoardUIView::onRematchTap() {
  if (match().isOnline()) {
    match().requestOnlineRematch();
  } else if (match().isOffline()) {
    match().startOfflineRematch();
  } else {
    match().startRematchWithCPU();
  }
}

void ChessBoardUIView::onSendFriendRequest() { match().frontendModule.showUserProfile(match().opponentId()); }

// The chat interface is created for every match, so mc_chat_interface is set even where the icon
// is hidden. Only an online match gets the press handler and starts listening.
void ChessBoardUIView::addChat() {
  mc_chat_interface = add<ChatInterface>(match(), *mc_chatmenu_icon->find("mc_notification_icon"));
  mc_chatmenu_icon->setVisible(match().isOnline());
  if (!match().isOnline()) return;
  mc_chatmenu_icon->onPress(this, [this] { onChatIconTap(); });
  mc_chat_interface->after(kChatStartDelay, &ChatInterface::startListening);
}

void ChessBoardUIView::onChatIconTap() { mc_chat_interface->toggleStatus(); }

void ChessBoardUIView::showConfirmResign(const QString& question) {
  // Keeps to one question at a time: a second tap on the menu replaces the first popup instead of
  // stacking another on it.
  if (confirmPopup_) confirmPopup_->destroy();
  auto* popup = add<AreYouSurePopup>();
  popup->mc_title->setText(question);
  popup->mc_yes->onPress(this, [this] { resignAndLeave(); });
  popup->mc_no->onPress(this, [popup] {
    popup->setTouchable(false);  // or a touch meant for the board could still resign
    popup->fadeOut();
  });
  confirmPopup_ = popup;
}

// The yes of the resign popup and that of the confirm question both end here. The match is told
// before the screen is left.
void ChessBoardUIView::resignAndLeave() {
  match().resignFromMatch();
  match().frontendModule.onHomeIconTap();
}

}  // namespace qelvar
