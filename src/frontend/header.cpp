// The header above every full screen: the user's photo, flag, name and figures.

#include "frontend/frontend_module.h"
#include "frontend/screen.h"
#include "frontend/views/header_view.h"
#include "runtime/text_input.h"
#include "util/layout.h"
#include "widgets/dynamic_flag.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar {
namespace {

constexpr qreal kPhotoScale = 0.67;
constexpr qreal kFlagScale = 0.18;

// Puts a new widget in the place of `placed`, and starts its download.
template <typename Widget>
Widget* renew(Widget* placed, qreal scale, const FrontendModule& frontend) {
  // The caller must store the result over its old pointer, which would otherwise go on naming the
  // widget that was replaced.
  auto* widget = placed->replaceWith(new Widget(frontend.services()));
  widget->setScale(scale);
  widget->init(frontend.userSession.USER_ID);
  return widget;
}

}  // namespace

void FrontendModule::buildHeader() {
  describeHeader(*this, services_);
  bindSlots(*this, QELVAR_SLOTS(home_icon, header_flag_icon, profile_header_text, header_stats_group,
                                rank_icon, mc_menu_icon, bg_back, bg_back_bleed, mc_anim_bg, password_input,
                                password_text, password_submit_button));
  header_stats_group->onPress(this, [this] { onHeaderStatsTap(); });
  hideHeader();
  // hideHeader leaves this icon out, so its hidden start is set here.
  mc_menu_icon->hide();
}

// Each call puts in a new photo and a new flag, so their press handlers have to be attached again
// here. Those of the lasting parts, such as header_stats_group, are attached once in buildHeader.
void FrontendModule::showHeader() {
  for (Clip* clip : {mc_menu_icon, rank_icon, bg_back, mc_anim_bg}) clip->show();
  header_stats_group->show();

  home_icon = renew(home_icon, kPhotoScale, *this);
  if (services_.camera.isSupported()) home_icon->onPress(this, [this] { editProfilePicture(); });
  header_flag_icon = renew(header_flag_icon, kFlagScale, *this);
  header_flag_icon->onPress(this, [this] { onHeaderFlagTap(); });
}

void FrontendModule::hideHeader() {
  // Read from the fields on each call, so that it holds the photo and flag that showHeader last
  // put in.
  const std::initializer_list<Clip*> clips = {home_icon, header_flag_icon, rank_icon, header_stats_group,
                                              bg_back,   bg_back_bleed,    mc_anim_bg};
  for (Clip* clip : clips) clip->hide();
  // Emptied, not hidden: a screen brings the name back just by setting the text, as HomeScreen
  // does.
  profile_header_text->setText({});
}

void FrontendModule::onHeaderStatsTap() {
  if (!activeScreen) return;
  activeScreen->killScreen();
  showKitsScreen();
}

}  // namespace qelvar
