// The layouts of the sidebar and of the settings panel over a match.

#include "frontend/views/views.h"
#include "util/kit.h"

namespace qelvar {
namespace {

struct LabelledIcon {
  const char* name;
  const char* icon;
  const char* label;
};

constexpr LabelledIcon kSidebarButtons[] = {
    {"mc_home_icon", "home", "Home"},
    {"mc_button_play_online", "globe", "Play Online"},
    {"mc_button_play_cpu", "cpu", "Play Offline"},
    {"mc_button_games", "games", "Games"},
    {"mc_button_friends", "friends", "Friends"},
    {"mc_button_club", "club", "Club"},
    {"mc_button_rankings", "trophy", "Rankings"},
    {"mc_button_tutorials", "tutorial", "Tutorials"},
    {"mc_button_kits", "kit", "Kits"},
    {"mc_button_settings", "settings", "Settings"},
};

constexpr LabelledIcon kSwitches[] = {
    {"switch_moves", "hints", "Move hints"},
    {"switch_sounds", "sound", "Sounds"},
    {"switch_animations", "animation", "Landing effect"},
};

constexpr qreal kSidebarWidth = 384;
// The sidebar's origin is this far down the stage, and its panel reaches up to the row of the menu icon.
constexpr qreal kSidebarOnStage = 70;
constexpr qreal kIconRowHeight = 54;

// The offsets count from the row's left edge. A sidebar row starts at 20, so its icon is centred
// at 48 and its label runs from 80 to the row's right edge.
void addIconAndLabel(Clip& parent, const QRectF& row, const QString& icon, const QString& label) {
  addIcon(parent, "icon", icon, {row.left() + 28, row.center().y()});
  addText(parent, "label", row.adjusted(60, 0, 0, 0), label, text::body(19));
}

void addSidebarButton(Clip& page, const QRectF& area, const LabelledIcon& entry) {
  Clip& button = *addGroup(page, entry.name);
  button.setRect(area);
  // The settings entry gets no "bg" child, so code that switches the buttons between "inactive"
  // and "active" has to pass over it. In the others the inactive frame is empty, and the active
  // one holds the mark.
  if (button.name() != "mc_button_settings") {
    Clip* bg = addGroup(button, "bg");
    bg->addFrame("inactive");
    addBox(*bg->addFrame("active"), "mark", area, theme::kBlue);
  }
  addIconAndLabel(button, area, entry.icon, entry.label);
}

// Only the marked level shows: a row of them would look like a choice, and the player has none.
void addLevelMark(Clip& page, const QRectF& area, int level) {
  // The marks are all given the same area by the settings layout, so two of them on "marked" would
  // print their numbers over each other. The unmarked frame is empty.
  Clip* mark = addGroup(page, cpuLevelMarkName(level));
  addText(*mark->addFrame("marked"), "level", area, QString::number(level),
          text::figures(20, Qt::AlignHCenter, theme::kQuietText));
  mark->addFrame("unmarked");
}

}  // namespace

void describeSidebarMenu(Clip& view, const Metrics& metrics) {
  Clip& page = *addPage(view, {});
  const qreal height = metrics.page().height();
  // The offset on the stage becomes page units before it is compared with the icon row. At a unit
  // of 1 this gives 54 - 70 = -16, so the panel reaches 16 above its origin; at a unit of 2 it
  // gives 54 - 35 = 19, which is capped at 0.
  const qreal top = std::min(kIconRowHeight - kSidebarOnStage / metrics.unit(), 0.0);
  addPanel(page, "mc_bg", {0, top, 2 * kPageWidth, height - top}, theme::kClear, 0);
  // Seven faint boxes overlap to make a soft edge. Just right of the panel all seven add up to
  // roughly 44% black, while beyond 15 units only the widest is left, at about 8%. The panel has
  // to come after them, as it covers the part that they share with it.
  for (const qreal spread : {2, 4, 6, 9, 12, 15, 18}) {
    addBox(page, "shadow", {0, top, kSidebarWidth + spread, height - top}, {0, 0, 0, 20}, 0);
  }
  addPanel(page, "panel", {0, top, kSidebarWidth, height - top}, theme::kPanel, 0);

  Clip& profile = *addGroup(page, "mc_profile_section");
  addBox(profile, "band", {0, top, kSidebarWidth, 150}, theme::kRaised, 0);
  // The children count from the frame's corner: the flag at 126 stands at 24 + 126 = 150 on the
  // page, in line with the username.
  Clip& frame = *addGroup(profile, "profile_frame", {24, top + 20});
  addGroup(frame, "home_icon");
  addGroup(frame, "flag_icon", {126, 58});
  addText(profile, "username", {150, top + 38, kSidebarWidth - 162, 32}, {}, text::strong(21));

  // The rows start 16 below the band, which is 150 high. Ten rows of 51 with gaps of 4 end at top
  // + 712, so a new entry lengthens the menu by 55.
  Column rows({20, top + 166, kSidebarWidth - 34, 0}, 4);
  for (const LabelledIcon& entry : kSidebarButtons) addSidebarButton(page, rows.next(51), entry);
}

void describeSettingsScreen(Clip& view, const Metrics& metrics) {
  Clip& page = *addPage(view, kRootOrigin);
  const QRectF card = centredAt(metrics.page().center(), 368, 300);
  addCard(page, "mc_bg", card);

  // The rows fill the card exactly: 300 less two insets of 12 is 276, which is 52 for the head and
  // four rows of 56. Another switch needs a card that is 56 higher.
  Column rows(inset(card, 12, 12), 0);
  const QRectF head = rows.next(52);
  addText(page, "title", head.adjusted(16, 0, 0, 0), "Settings", text::strong(22));
  addIconButton(page, "close_button", "close", {head.right() - 24, head.center().y()});
  for (const auto& [name, icon, label] : kSwitches) {
    const QRectF row = rows.next(56);
    addIconAndLabel(page, row, icon, label);
    addSwitch(page, name, {row.right() - 40, row.center().y()});
  }

  const QRectF row = rows.next(56);
  addIconAndLabel(page, row, "cpu", "CPU level");
  for (const int level : kCpuLevelMarks) {
    addLevelMark(page, centredAt({row.right() - 40, row.center().y()}, 52, 32), level);
  }
}

}  // namespace qelvar
