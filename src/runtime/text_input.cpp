/*
 * Embeds a QLineEdit in a clip through a proxy widget: Qt does the editing, while touches from the
 * stage are turned into cursor positions and selections. Changes, the return key and the closing
 * of the soft keyboard are passed on as the clip's own signals. Focus requested before the input
 * is on the stage is remembered and taken in addedToStage.
 */
#include "runtime/text_input.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>

#include "runtime/text_field.h"

namespace qelvar {
namespace {

constexpr int kUnlimitedChars = 32767;  // QLineEdit's own limit

// Goes depth first, so the focus moves in the order of the tree. A hidden clip is skipped with
// everything below it.
void collectShownInputs(const Clip& clip, std::vector<TextInput*>& inputs) {
  for (Clip* child : clip.childClips()) {
    if (!child->isVisible()) continue;
    if (auto* input = dynamic_cast<TextInput*>(child)) inputs.push_back(input);
    collectShownInputs(*child, inputs);
  }
}

}  // namespace

TextInput::TextInput(const QRectF& viewport, const InputStyle& style)
    : proxy_(new QGraphicsProxyWidget(this)), edit_(new QLineEdit) {
  edit_->setFrame(false);
  edit_->setAttribute(Qt::WA_TranslucentBackground);
  edit_->setContextMenuPolicy(Qt::NoContextMenu);
  // Lets the edit become as small as the viewport; its own minimum could hold it larger.
  edit_->setMinimumSize(1, 1);
  // The proxy owns the edit from here on, so deleting the proxy deletes both.
  proxy_->setWidget(edit_);
  setStyle(style);
  setViewport(viewport);

  connect(edit_, &QLineEdit::textChanged, this, [this] { textChanged(); });
  connect(edit_, &QLineEdit::returnPressed, this, [this] { returnPressed(); });
  // The input method belongs to the whole application, so an input hears of its closing even
  // without the focus.
  connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] {
    if (!QGuiApplication::inputMethod()->isVisible()) softKeyboardDeactivated();
  });

  onPress(this, [this](const Touch& touch) {
    assignFocus();
    selectionAnchor_ = cursorPositionAt(touch);
    edit_->setCursorPosition(selectionAnchor_);
  });
  moved.connect(this, [this](const Touch& touch) {
    // The length is signed, so a drag to the left works too: anchor 5 and finger at 2 give a
    // length of -3, which selects from 2 to 5.
    edit_->setSelection(selectionAnchor_, cursorPositionAt(touch) - selectionAnchor_);
  });
}

// The line edit goes while the signals that it may still raise are whole.
TextInput::~TextInput() { delete proxy_; }

QString TextInput::text() const { return edit_->text(); }

void TextInput::setText(const QString& text) { edit_->setText(text); }

void TextInput::selectAll() { edit_->selectAll(); }

void TextInput::setStyle(const InputStyle& style) {
  style_ = style;
  edit_->setFont(appFont(style.fontSize));
  // Qt truncates a text that is already longer than the new limit.
  edit_->setMaxLength(style.maxChars > 0 ? style.maxChars : kUnlimitedChars);
  edit_->setEchoMode(style.masked ? QLineEdit::Password : QLineEdit::Normal);
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Text, style.color);
  edit_->setPalette(palette);
}

void TextInput::setViewport(const QRectF& viewport) {
  setPos(viewport.topLeft());
  // The position holds the offset, so the rectangle and the proxy both start at the origin.
  // cursorPositionAt relies on this when it uses the clip's local point as one in the edit.
  setRect({{}, viewport.size()});
  proxy_->setGeometry(rect());
}

void TextInput::assignFocus() {
  // A request made on the stage also clears an older wish, so that wish is not served twice.
  wantsFocus_ = !isOnStage();
  if (wantsFocus_) return;
  proxy_->setFocus();
  edit_->setFocus();  // the proxy alone would pass the keys on, but show no cursor
  QGuiApplication::inputMethod()->show();
}

bool TextInput::isFocused() const { return proxy_->hasFocus(); }

void TextInput::addedToStage() {
  if (wantsFocus_) assignFocus();
}

int TextInput::cursorPositionAt(const Touch& touch) const {
  return edit_->cursorPositionAt(mapFromScene(touch.pos).toPoint());
}

void TextInput::focusNext(const Clip& tree, bool forward) {
  std::vector<TextInput*> inputs;
  collectShownInputs(tree, inputs);
  if (inputs.empty()) return;
  if (!forward) std::ranges::reverse(inputs);
  auto next = std::ranges::find_if(inputs, &TextInput::isFocused);
  // Wraps around, and also starts at the front when no input has the focus. With A, B and C, Tab
  // on C goes to A; Backtab searches C, B, A, so from A it goes to C.
  if (next == inputs.end() || ++next == inputs.end()) next = inputs.begin();
  (*next)->assignFocus();
  (*next)->selectAll();
}

}  // namespace qelvar
