/*
 * Describes three popups, for a user, a club and the choice of a flag, and the form that registers
 * a club. The popups get their scrim, card and close button from one helper, and lay their content
 * in the rectangle that it returns. A column then hands out rows from the top down, so changing
 * one height moves whatever comes after it. Figures and names start empty and are reached through
 * their child names.
 */
#include "frontend/views/social_views.h"

#include <numeric>

#include "frontend/screen.h"
#include "frontend/views/decoration.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar {
namespace {

constexpr qreal kMargin = 2 * theme::kGap;
constexpr qreal kPopupWidth = 384;
constexpr qreal kTileHeight = 72;

// Dims the page and puts a card with a close button on it. The row of the menu icon still takes touches.
QRectF addOverlayCard(Clip& page, const Metrics& metrics, QSizeF size) {
  constexpr qreal kMenuRowHeight = 54;
  addPanel(page, "scrim", metrics.page(), theme::kScrim, 0)
      ->setHitArea(metrics.page().adjusted(0, kMenuRowHeight, 0, 0));
  const QRectF card = centredAt(metrics.page().center(), size.width(), size.height());
  addCard(page, "card", card);
  addIconButton(page, "mc_close_button", "close", card.topRight() + QPointF(-30, 30));
  // Callers get the card's inside, less the margin on each side, so they needn't know where the
  // card stands.
  return inset(card, kMargin, kMargin);
}

void addCrest(Clip& page, QPointF centre) {
  constexpr qreal kSize = 72;
  // A corner radius of half the size, 36 of 72, turns the square into a disc.
  addBox(page, "crest_bg", centredAt(centre, kSize, kSize), theme::kRaised, kSize / 2)
      ->setOutline(theme::kHighlight, 2);
  addIcon(page, "crest", "club", centre, 40, theme::kHighlight);
}

void addGameRequestPanel(Clip& page, const QRectF& area) {
  // The group itself stands at the area's corner, so the column inside starts from zero; starting
  // it at the area again would apply the offset twice. The area gives the place and the width but
  // doesn't limit the height: the tiles alone take 112.
  Clip& panel = *addGroup(page, "mc_game_request_panel", area.topLeft());
  Column rows({{}, area.size()});
  const QRectF tiles = rows.next(112);
  for (int cell = 0; const OnlineMode& mode : kOnlineModes) {
    addModeToggle(panel, "option_" + toQText(mode.mode) + "_mode", cellOf(tiles, cell++, 3), mode);
  }
  addButton(panel, "request_game_button", rows.next(theme::kButtonHeight), "Send Request",
            ButtonKind::PRIMARY, "send");
  // It starts in the same place as the action buttons, so it stays hidden until it is asked for.
  panel.hide();
}

}  // namespace

// The actions all start in one place; the popup stacks those that it offers.
void describeUserProfileScreen(Clip& view, const Metrics& metrics) {
  constexpr qreal kPhotoSize = 128;
  // The page's origin takes in the offset at which the popup places this layout on the current
  // platform. Both must come from the same function, or the scrim and the card would drift from
  // the page.
  Clip& page = *addPage(view, kRootOrigin + userProfileViewPosition());
  Column rows(addOverlayCard(page, metrics, {kPopupWidth, 440}));

  // The row is three gaps higher than the photo, so centring leaves one and a half above it and
  // below it.
  const QRectF photo = centredAt(rows.next(kPhotoSize + 3 * theme::kGap).center(), kPhotoSize, kPhotoSize);
  // A negative inset grows the rectangle: 128 becomes 138, which puts the outline 5 units outside
  // the photo.
  addBox(page, "photo_frame", inset(photo, -5, -5), theme::kClear, 30)->setOutline(theme::kHighlight, 2);
  // The holder is scaled from the photo widget's own size to 128, so a photo put into it at its
  // native size fits the frame. A change of kSize is followed without an edit here.
  addGroup(page, "photo_holder", photo.topLeft())->setScale(kPhotoSize / DynamicProfilePhoto::kSize);
  addText(page, "mc_username", rows.next(36), {}, text::strong(23, Qt::AlignHCenter));

  const QRectF tiles = rows.next(kTileHeight);
  addFigureTile(page, "mc_wins", cellOf(tiles, 0, 3), "Wins");
  addFigureTile(page, "mc_losses", cellOf(tiles, 1, 3), "Losses");
  addFigureTile(page, "mc_skill_rating", cellOf(tiles, 2, 3), "PWR Rating")->setColor(theme::kHighlight);
  rows.skip(theme::kGap);

  // The three buttons and the request panel share this one rectangle, so as described they lie on
  // top of each other until the popup arranges them.
  const QRectF action = rows.next(theme::kButtonHeight);
  addButton(page, "mc_send_request_button", action, "Add Friend", ButtonKind::PRIMARY, "user-plus");
  addButton(page, "mc_send_game_request_button", action, "Request a Game", ButtonKind::PRIMARY, "swords");
  addButton(page, "mc_send_club_invite", action, "Invite to Club", ButtonKind::PLAIN, "club");
  addGameRequestPanel(page, action);
}

void describeClubProfileScreen(Clip& view, const Metrics& metrics) {
  Clip& page = *addPage(view, kRootOrigin);
  Column rows(addOverlayCard(page, metrics, {kPopupWidth, 500}), 0);
  addCrest(page, rows.next(88).center());
  addText(page, "mc_club_tag", rows.next(26), {}, text::strong(17, Qt::AlignHCenter, theme::kHighlight));
  // The name may wrap, so its row is about twice as high as a single line needs.
  addText(page, "mc_club_name", rows.next(52), {}, text::wrapped(text::strong(21, Qt::AlignHCenter)));
  addText(page, "mc_location", rows.next(22), {}, text::quiet(15, Qt::AlignHCenter));
  rows.skip(kMargin);

  const QRectF tiles = rows.next(kTileHeight);
  addFigureTile(page, "mc_member_count", cellOf(tiles, 0, 3), "Members");
  addFigureTile(page, "mc_club_wins", cellOf(tiles, 1, 3), "Wins");
  addFigureTile(page, "mc_club_score", cellOf(tiles, 2, 3), "Score")->setColor(theme::kHighlight);
  rows.skip(kMargin);

  const QRectF roll = rows.next(176);
  addBox(page, "top_members_bg", roll, theme::kBackground);
  Column lines(inset(roll, kMargin, 12), theme::kGap);
  addText(page, "top_members_caption", lines.next(24), "Top members",
          text::strong(16, Qt::AlignLeft, theme::kHighlight));
  // The members go into one text field, aligned to the top so that a short list still begins right
  // under its caption.
  addText(page, "mc_top_members_list", lines.next(132), {}, text::body(18, Qt::AlignLeft | Qt::AlignTop));
}

void describeClubRegistrationScreen(Clip& view, const Metrics& metrics) {
  Clip& page = *addPage(view, Screen::kOnStage);
  const QRectF form(theme::kGap, Screen::kContentTop, kPageWidth - 2 * theme::kGap, 476);
  addPlate(page, "club_form_bg", form);

  Column rows(inset(form, 3 * theme::kGap, kMargin), 4);
  addCrest(page, rows.next(88).center());
  addText(page, "title", rows.next(32), "Register New Club", text::strong(24, Qt::AlignHCenter));
  addText(page, "hint", rows.next(22), "Its members' online games raise its score.",
          text::quiet(15, Qt::AlignHCenter));
  rows.skip(theme::kGap);

  // The inputs are as high in every look, and start where their fields do.
  const auto addInput = [&](const QString& name, const QRectF& area, const QString& label) {
    constexpr qreal kInputHeight = 37;
    Column parts(area, 4);
    addText(page, {}, parts.next(22), label, text::quiet(15));
    const QRectF well = parts.next(theme::kButtonHeight);
    TextField* field = addField(page, name, well);
    // The input's height is 37 whatever the unit, so it is divided by the unit before half of it
    // is taken off the well's centre. At a unit of 1 the field starts 18.5 above the centre, and
    // at 2 it starts 9.25 above.
    field->setY(well.center().y() - kInputHeight / metrics.unit() / 2);
  };
  addInput("club_name", rows.next(82), "Club name");
  // Tag and location split one row into two cells with a margin between them; the helper works the
  // same way inside a cell as in a full row.
  const QRectF pair = rows.next(74);
  addInput("club_tag", cellOf(pair, 0, 2, kMargin), "Tag (up to 4 letters)");
  addInput("club_location", cellOf(pair, 1, 2, kMargin), "Country (up to 4 letters)");

  addText(page, "status", rows.next(52), {},
          text::wrapped(text::strong(16, Qt::AlignHCenter, theme::kHighlight)));
  addButton(page, "submit_button", rows.next(theme::kButtonHeight + 4), "Create Club", ButtonKind::PRIMARY,
            "plus");
  // The baseline is 48 below the middle of the space under the form, since the figures stand on it
  // and rise from there.
  addLineUp(page, std::midpoint(form.bottom(), metrics.page().bottom()) + 48);
}

void describeFlagScreen(Clip& view, const Metrics& metrics) {
  Clip& page = *addPage(view, kRootOrigin);
  const QRectF area = addOverlayCard(page, metrics, {450, 660});
  addText(page, "title", {area.left() + 4, area.top(), 320, 28}, "Choose your flag", text::strong(22));
  // An empty group that only fixes the origin of the flags, in line with the title's left edge.
  addGroup(page, "_flagContainer", area.topLeft() + QPointF(4, 24));
}

}  // namespace qelvar
