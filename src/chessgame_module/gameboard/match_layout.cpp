/*
 * Describes the match screen: the top bar, each player's panels, the controls, the empty layers
 * for the board and the choosers, and the popups. The clips are made under fixed names, by which
 * the screen's own code later finds and wires them, so a name is a contract between the two. Page
 * items are placed around boardOnPage(), and the popups open on its centre. The order of adding
 * sets what covers what.
 */
#include "chessgame_module/gameboard/match_layout.h"

#include "chessgame_module/gameboard/chess_board_view.h"
#include "chessgame_module/sides.h"
#include "chessgame_module/ui/game_over_popup.h"

namespace qelvar {
namespace {

constexpr qreal kMargin = 16;
constexpr qreal kPlayerGap = 12;  // between a player's row and the clock bar
// The notation's frame is exactly this high, so the two must change together.
constexpr qreal kControlsHeight = 68;

// The clip names of one side's panels. addPlayer() creates by them and findPanels() looks up by
// them, so both read the same table.
struct PanelNames {
  const char* profile;
  const char* rankHolder;
  const char* statusBar;
  const char* clockBar;
  const char* username;
};

// Slot 1 and "far" belong to Black, slot 2 and "near" to White.
constexpr PanelNames kBlackPanels{"mc_profile_icon_slot1", "rank_icon_slot1", "mc_match_status_bar_far",
                                  "gameclockslot1", "username_slot1"};
constexpr PanelNames kWhitePanels{"mc_profile_icon_slot2", "rank_icon_slot2", "mc_match_status_bar_near",
                                  "gameclockslot2", "username_slot2"};

// A popup with a text and two buttons. The first two captions are what the user reads; yesName and
// noName are the clip names under which the buttons are wired.
struct Question {
  const char* name;
  const char* text;
  const char* yes;
  const char* no;
  const char* yesName;
  const char* noName;
};

// Opened by the user's own taps, and placed above the choosers.
constexpr Question kConfirmations[] = {
    {"mc_resign_popup", "Resign this game?", "Resign", "Play On", "mc_yes_resign_button",
     "mc_no_resign_button"},
    {"mc_offer_draw_popup", "Offer your opponent a draw?", "Offer", "Cancel", "mc_yes_offer_draw_button",
     "mc_no_offer_draw_button"},
    {"mc_take_back_move_popup", "Ask to take back your move, and leave for the home screen?", "Ask", "Cancel",
     "mc_yes_take_back_button", "mc_no_take_back_button"},
};

// Asked by the opponent, and placed below the choosers.
constexpr Question kOpponentsRequests[] = {
    {"mc_take_back_move_received_popup", "Your opponent would like a move back. The board stays as it is.",
     "OK", "Dismiss", "mc_yes_take_back_request_button", "mc_no_take_back_request_button"},
    {"mc_offer_draw_request_popup", "Your opponent offers a draw.", "Accept", "Decline",
     "mc_yes_offer_draw_request_button", "mc_no_offer_draw_request_button"},
};

// A square as wide as the page, so only its top differs between platforms.
QRectF boardOnPage() { return {0, perPlatform(136.0, 159.0), kPageWidth, kPageWidth}; }

// Adds, names and places a clip in one step, and returns it for further setting up. The arguments
// after the position go to the clip's constructor.
template <typename T, typename... Args>
T* addAt(Clip& parent, const QString& name, QPointF pos, Args... args) {
  T* clip = parent.add<T>(args...);
  clip->setName(name);
  clip->setPos(pos);
  return clip;
}

void addTopBar(Clip& page) {
  const qreal y = perPlatform(30.0, 42.0);
  addMenuIcon(page, "mc_menu_icon", {32, y});
  // Starts empty and hidden.
  addText(page, "mc_secondary_status", {64, y - 12, 256, 24}, {}, text::quiet(15))->hide();
  Clip* chat = addIconButton(page, "mc_chatmenu_icon", "chat", {352, y});
  // Has to be a child of the chat icon, because the screen looks for it there. It stays hidden
  // until something shows it.
  Box* badge = addBox(*chat, "mc_notification_icon", centredAt({11, -11}, 16, 16), theme::kHighlight, 8);
  badge->setOutline(theme::kBackground, 2);
  badge->hide();
  addIconButton(page, "mc_home_icon", "home", {400, y});
  addIconButton(page, "mc_settings_icon", "settings", {448, y});
}

// Black starts above the board and White below it.
void addPlayer(Clip& page, Color color) {
  const QRectF board = boardOnPage();
  const qreal bar = ClockBar::kSize.height();
  // The two sides mirror each other. White's clock bar hangs from the board's bottom edge with the
  // player's row 12 below it; Black's stands on the top edge with the row 12 above it.
  const qreal barTop = ofSide(color, board.bottom(), board.top() - bar);
  const qreal top = ofSide(color, barTop + bar + kPlayerGap, barTop - kPlayerGap - ProfileSlot::kHeight);
  const qreal textLeft = kMargin + ProfileSlot::kTextLeft;
  // Flush with the right margin: the bar is 168 wide, so it starts 184 from the page's right edge.
  const QPointF status(kPageWidth - kMargin - MatchStatusBar::kSize.width(), top + 3);
  const PanelNames& names = ofSide(color, kWhitePanels, kBlackPanels);

  addAt<ClockBar>(page, names.clockBar, {0, barTop}, color);
  // The slot's origin is not its corner, so the corner's offset is taken off to bring the corner
  // itself to the margin.
  addAt<ProfileSlot>(page, names.profile, QPointF(kMargin, top) - ProfileSlot::corner(), color);
  // The name gets what is left between the picture and the status bar, less a gap.
  addText(page, names.username, {textLeft, top, status.x() - textLeft - theme::kGap, 24}, {},
          text::strong(17));
  addGroup(page, names.rankHolder, {textLeft + 36, top + 8});
  addAt<MatchStatusBar>(page, names.statusBar, status);
}

// Draws a tile with its caption, and returns the middle of the room above that.
QPointF addTile(Clip& page, const QRectF& tile, const QString& caption) {
  // The tile and its caption have no names, since nothing looks them up.
  addBox(page, {}, tile, theme::kPanel);
  addText(page, {}, {tile.left(), tile.bottom() - 26, tile.width(), 20}, caption,
          text::quiet(14, Qt::AlignHCenter));
  // In a tile 68 high the caption takes 42 to 62, so an icon centred at 24 stays above it.
  return {tile.center().x(), tile.top() + 24};
}

void addControls(Clip& page, const QRectF& row) {
  // An empty holder for the notation list, which is 227 wide with its frame. The tiles start at
  // 235 and so leave 8 between.
  addGroup(page, "mc_chess_notation", row.topLeft());
  const QRectF tiles = row.adjusted(235, 0, 0, 0);
  const auto tileAt = [&](int index) { return cellOf(tiles, index, 3, 6); };

  Clip* flip = addGroup(page, "mc_flip_side", addTile(page, tileAt(0), "Flip"));
  addIcon(*flip, "up", "flip", {}, 26);
  // Lies on the same spot as "up", hidden, so only one of them shows at the start.
  addIcon(*flip, "down", "flip", {}, 26, theme::kHighlight)->hide();
  Clip* deploy = addSwitch(page, "mc_deployment_switch", addTile(page, tileAt(1), "Deploy"));
  Clip* resign = addIconButton(page, "mc_resign", "resign", addTile(page, tileAt(2), "Resign"));
  for (int index = 0; Clip * control : {flip, deploy, resign}) {
    // Makes the whole tile respond, not just the icon. A hit area is in the control's own
    // coordinates, hence the shift: for a tile 68 high it runs from -24 to 44.
    control->setHitArea(tileAt(index++).translated(-control->pos()));
  }
}

// Starts a hidden popup over the board, and returns the rows of its card.
std::pair<Clip*, Column> addPopup(Clip& page, const QString& name, qreal height) {
  // Centred on the popup's origin, which itself sits on the middle of the board.
  const QRectF card = centredAt({}, 368, height);
  Clip* popup = addGroup(page, name, boardCentreOnPage());
  popup->hide();
  addCard(*popup, "mc_bg", card);
  return {popup, Column(inset(card, 3 * theme::kGap, 2 * theme::kGap))};
}

void addResignGroup(Clip& page) {
  auto [popup, rows] = addPopup(page, "mc_resign_group_popup", 248);
  // Each next() takes the following strip of the card, so the order of these calls is the order
  // from top to bottom.
  const QRectF header = rows.next(40);
  addText(*popup, "title", header, "Game Options", text::strong(20));
  addIconButton(*popup, "mc_resign_close_button", "close", {header.right() - 12, header.center().y()});
  // The buttons are added to the popup itself and not to its card, because a press hides the
  // button's parent.
  addButton(*popup, "mc_offer_draw_button", rows.next(theme::kButtonHeight), "Offer a Draw",
            ButtonKind::PLAIN, "draw");
  addButton(*popup, "mc_take_back_move_button", rows.next(theme::kButtonHeight), "Ask for a Take-Back",
            ButtonKind::PLAIN, "take-back");
  addButton(*popup, "mc_resign_button", rows.next(theme::kButtonHeight), "Resign", ButtonKind::DECLINE,
            "resign");
}

void addQuestion(Clip& page, const Question& question) {
  auto [popup, rows] = addPopup(page, question.name, 176);
  addText(*popup, "title", rows.next(80), question.text, text::wrapped(text::strong(20, Qt::AlignHCenter)));
  const QRectF buttons = rows.next(theme::kButtonHeight);
  // The refusal is always on the left and the consent on the right.
  addButton(*popup, question.noName, cellOf(buttons, 0, 2, 2 * theme::kGap), question.no, ButtonKind::PLAIN);
  addButton(*popup, question.yesName, cellOf(buttons, 1, 2, 2 * theme::kGap), question.yes);
}

}  // namespace

QPointF boardCentreOnPage() { return boardOnPage().center(); }

// The screen must have been laid out already. The values are listed in the order of PlayerPanels'
// fields, so a change there must be followed here.
PlayerPanels findPanels(const Clip& screen, Color color) {
  const PanelNames& names = ofSide(color, kWhitePanels, kBlackPanels);
  return {screen.find<ProfileSlot>(names.profile), screen.find(names.rankHolder),
          screen.find<MatchStatusBar>(names.statusBar), screen.find<ClockBar>(names.clockBar),
          screen.find<TextField>(names.username)};
}

// The board layer's position turns the page's board centre into stage units, takes off the
// screen's own origin, and then takes off the board view's centre, so that the two centres meet.
void describeMatchScreen(Clip& view, const Metrics& metrics) {
  Clip& page = *addPage(view, kMatchScreenOrigin);
  addPanel(page, "mc_bg", metrics.page(), theme::kBackground, 0);
  addTopBar(page);
  for (const Color color : kColors) addPlayer(page, color);
  // Measured up from the page's bottom, with the platform's own gap beneath.
  const qreal controlsTop = metrics.page().bottom() - perPlatform(24, 40) - kControlsHeight;
  addControls(page, {kMargin, controlsTop, kPageWidth - 2 * kMargin, kControlsHeight});

  // The board and the choosers are measured in stage units. A chooser covers what the opponent asks, which
  // the move declines, but not what the user opens.
  addGroup(view, "mc_board_layer",
           boardCentreOnPage() * metrics.unit() - kMatchScreenOrigin - ChessBoardView::centre());
  Clip& requests = *addPage(view, kMatchScreenOrigin);
  for (const Question& question : kOpponentsRequests) addQuestion(requests, question);
  addGroup(view, "mc_chooser_layer");

  Clip& popups = *addPage(view, kMatchScreenOrigin);
  addAt<GameOverPopup>(popups, "mc_checkmate_popup", boardCentreOnPage())->hide();
  addResignGroup(popups);
  for (const Question& question : kConfirmations) addQuestion(popups, question);
}

}  // namespace qelvar
