// The layouts of the start, login and registration screens.

#include "frontend/views/decoration.h"
#include "frontend/views/views.h"
#include "widgets/are_you_sure_popup.h"

namespace qelvar {
namespace {

TextStyle statusStyle(int size) {
  return text::wrapped(text::strong(size, Qt::AlignHCenter, theme::kHighlight));
}

// The registration form is measured in stage units, since its inputs have the same place on every platform.
class RegistrationForm {
 public:
  // The group is shifted back by the root origin, so the rows inside it can use stage coordinates.
  // The right edge mirrors the left: on a stage 640 wide it is 640 - 44 = 596, and the card, 20
  // wider on each side, runs from 24 to 616.
  RegistrationForm(Clip& view, const Metrics& metrics)
      : form_(*addGroup(view, "form", -kRootOrigin)), right_(metrics.stage.width() - kLeft) {
    addPlate(form_, "card", QRectF(QPointF(kLeft - 20, 228), QPointF(right_ + 20, 644)));
  }

  void addInputRow(const QString& name, const QString& label, qreal inputTop, const QString& hint) {
    const QRectF well = addLabel(label, inputTop);
    addField(form_, name, well)->setRect({0, 4, 235, 40});
    const QRectF beside(QPointF(well.right() + 14, well.top()), QPointF(right_ + 12, well.bottom()));
    // The well ends at 432, so the hint starts at 446 and ends 32 before the stage's right edge. A
    // stage 640 wide leaves 162 and shows the hint; one 480 wide leaves 2 and goes without.
    if (beside.width() > kNarrowestHint) addText(form_, name + "_hint", beside, hint, text::quiet(15));
  }

  void addBirthDateRow(qreal top) {
    const QRectF row = addLabel("Birth date", top);
    addPickerField("day", cellOf(row, 0, 3), "Day");
    addPickerField("month", cellOf(row, 1, 3), "Month");
    addPickerField("year", cellOf(row, 2, 3), "Year");
  }

  void addGenderRow(qreal top) {
    const QRectF well = addLabel("Gender", top);
    addPickerField("gender", well, {});
    addIcon(form_, "gender_arrow", "chevron-down", {well.right() - 22, well.center().y()}, 20,
            theme::kQuietText);
  }

 private:
  static constexpr qreal kLeft = 44;
  static constexpr qreal kNarrowestHint = 120;

  // Returns the well beside the label.
  QRectF addLabel(const QString& label, qreal inputTop) {
    // The row positions given by callers are those of the input, and the well starts 4 above: 252
    // for the username gives a well from 248.
    const QRectF well(173, inputTop - 4, 259, theme::kButtonHeight);
    addText(form_, {}, {kLeft, well.top(), well.left() - kLeft, well.height()}, label, text::body(17));
    return well;
  }

  void addPickerField(const QString& name, const QRectF& well, const QString& placeholder) {
    TextField* field = addField(form_, name, well, placeholder);
    field->setColor(theme::kQuietText);
    // The well is mapped into the field's own coordinates, so that a press anywhere in it reaches
    // the field and not only one on the text.
    field->setHitArea(field->mapRectFromParent(well));
  }

  Clip& form_;
  qreal right_;
};

}  // namespace

void describeStartScreen(Clip& view, const Metrics& metrics) {
  Clip& page = *addPage(view, kRootOrigin);
  // The parts are placed from the middle of the page, so they keep their distances from each other
  // on a page of any height.
  const qreal middle = metrics.page().center().y();
  addBox(page, "bg", metrics.page(), theme::kBackground, 0);

  Clip& logo = *addBrand(page, "mc_logo", middle - 170, 176);
  // The tagline joins the logo's group and not the page, so it moves and hides together with the
  // logo.
  addText(logo, "tagline", {40, middle + 92, 400, 28}, "Chess, with Jets and Tanks",
          text::quiet(18, Qt::AlignHCenter));
  addText(page, "mc_status", {40, middle - 260, 400, 148}, {},
          text::wrapped(text::body(19, Qt::AlignHCenter | Qt::AlignBottom)));
  view.add<AreYouSurePopup>()->setName("mc_version_popup");
}

void describeLoginScreen(Clip& view, const Metrics& metrics) {
  Clip& page = *addPage(view, kRootOrigin);
  const qreal top = metrics.page().center().y() - 340;
  addBrand(page, "brand", top, 128);

  // With a logo of 128 the wordmark ends about 184 below the top, so the card at 216 leaves a gap
  // of about 32.
  const QRectF card(68, top + 216, 344, 352);
  addPlate(page, "card", card);
  // The column deals out rows from the top down, so the order of the calls below is the layout,
  // and a row put in between moves everything after it.
  Column rows(inset(card, 28, 20), 4);
  for (const auto& [name, label] : {std::pair{"username", "Username"}, std::pair{"password", "Password"}}) {
    addText(page, {}, rows.next(22), label, text::quiet(15));
    addField(page, name, rows.next(theme::kButtonHeight));
    rows.skip(theme::kGap);
  }
  addText(page, "status", inset(rows.next(24), -20, 0), {}, statusStyle(15));
  rows.skip(4);

  // Both frames use this one rectangle, so the button does not shift when it changes from ready to
  // connecting.
  const QRectF submit = rows.next(theme::kButtonHeight);
  Clip* button = addGroup(page, "submit_button");
  addButton(*button->addFrame(), "ready", submit, "Log In");
  addButton(*button->addFrame(), "connecting", submit, "Logging In", ButtonKind::PLAIN);
  rows.skip(theme::kGap);
  addButton(page, "create_account_button", rows.next(theme::kButtonHeight), "Create Account",
            ButtonKind::PLAIN, "user-plus");
  addText(page, "mc_environment", {40, metrics.page().bottom() - 48, 400, 24}, {},
          text::quiet(14, Qt::AlignHCenter));
}

void describeRegistrationScreen(Clip& view, const Metrics& metrics) {
  // The page is measured in page units and the form in stage units. Dividing a stage height by
  // this unit brings it into page units, which keeps the title and the buttons in line with the
  // form at any scale.
  const qreal unit = metrics.unit();
  Clip& page = *addPage(view, kRootOrigin);
  addIconButton(page, "back_button", "back", {32, 28});
  addArt(page, "logo", "logo", centredAt({kPageWidth / 2, 100 / unit}, 96, 96));
  addText(page, "title", centredAt({kPageWidth / 2, 192 / unit}, 400, 36), "Create your account",
          text::strong(24, Qt::AlignHCenter));

  RegistrationForm form(view, metrics);
  form.addInputRow("username", "Username", 252, "Up to 15 characters");
  form.addInputRow("password", "Password", 320, "Up to 15 characters");
  form.addInputRow("password_confirm", "Confirm", 385, "The password again");
  form.addInputRow("email", "Email", 450, "Up to 30 characters");
  form.addBirthDateRow(515);
  form.addGenderRow(580);
  // With an empty rectangle and no text, the field can be found by its name but takes up no room.
  addText(page, "last_name", {}, {});

  // The form's card ends at 644 on the stage, so the status line starts 8 stage units below it.
  Column rows({24, 652 / unit, 432, 0});
  addText(page, "status", rows.next(40), {}, statusStyle(15));
  addButton(page, "submit_button", rows.next(theme::kButtonHeight + 4), "Sign Up");

  constexpr qreal kRoomForLineUp = 200;
  const qreal foot = metrics.page().bottom();
  // A row of height 0 tells where the column has got to. The figures stand 72 above the foot and
  // the tallest is 96 high, so they reach 168 up, and a room of more than 200 keeps them at least
  // 32 away from that row.
  if (foot - rows.next(0).top() > kRoomForLineUp) addLineUp(page, foot - 72);
}

}  // namespace qelvar
