/*
 * Finds clips by name or text, turns them into points on the stage, and sends touches and keys
 * there. A target goes through find, then reach, which scrolls it into view, and then tapAt.
 * Touches and keys end with wait(0ms), which runs what they made due before the test looks again.
 * The look is a global that must be set before the stage is measured and built.
 */
#include "support/device.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>

#include "runtime/text_input.h"
#include "runtime/touch_list.h"
#include "support/server_link.h"
#include "util/kit.h"
#include "vo/json.h"

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace qelvar::test {
namespace {

// No value means that the clip is of neither kind, which differs from a field whose text is empty.
std::optional<QString> ownText(const Clip& clip) {
  if (const auto* field = dynamic_cast<const TextField*>(&clip)) return field->text();
  if (const auto* input = dynamic_cast<const TextInput*>(&clip)) return input->text();
  return std::nullopt;
}

// Goes depth first through the children from the top of the stack down, so the first match is the
// topmost. The steps of a path may lie at any depth below one another: "sidebar/Settings" needs
// "Settings" somewhere below "sidebar". If the rest of the path is not below a match, the search
// goes on with the whole path. An invisible clip rules out all that is below it.
Clip* findBelow(const Clip& parent, const QStringList& path) {
  const std::vector<Clip*> children = parent.childClips();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    Clip& clip = **child;
    if (!clip.isVisible()) continue;
    if (clip.name() == path.first() || ownText(clip).value_or(QString()).trimmed() == path.first()) {
      if (Clip* found = path.size() == 1 ? &clip : findBelow(clip, path.mid(1))) return found;
    }
    if (Clip* found = findBelow(clip, path)) return found;
  }
  return nullptr;
}

void expectWholeTexts(const Clip& clip, const QString& picture) {
  if (!clip.isVisible()) return;
  if (const auto* field = dynamic_cast<const TextField*>(&clip)) {
    EXPECT_FALSE(field->isCut()) << picture.toStdString() << ": " << field->text().toStdString();
  }
  for (const Clip* child : clip.childClips()) expectWholeTexts(*child, picture);
}

// Sets the look first, because the metrics depend on it.
QSizeF enterLook(Platform look) {
  CURRENT_PLATFORM = look;
  return metrics().stage;
}

}  // namespace

void wait(Duration duration) { scheduler().advanceTo(scheduler().now() + duration); }

QStringList textsOf(const Clip& clip) {
  QStringList texts;
  if (!clip.isVisible()) return texts;
  if (const auto text = ownText(clip); text && !text->isEmpty()) texts << *text;
  for (const Clip* child : clip.childClips()) texts << textsOf(*child);
  return texts;
}

// The members are built in the order of their declaration: the link must exist before
// gatherServices chooses between it and the fakes, and the services before anything on the stage
// can use them.
Device::Device(Platform look, const QString& serverUrl)
    : serverUrl(serverUrl),
      link(serverUrl.isEmpty() ? nullptr : std::make_unique<ServerLink>(serverUrl)),
      services(gatherServices()),
      stage(enterLook(look), theme::kBackground) {
  dialogs.attachTo(stage);
  if (link) http.forward = [this](const FakeHttp::Call& call) { link->http.load(call.request, call.done); };
}

// Defined here because the unique_ptr needs the complete ServerLink to delete it, and the header
// only declares that class.
Device::~Device() = default;

// The order is that of the members of Services. The casts give both branches of each choice a
// common type. `http` is the fake even with a link, so that requests are recorded before they are
// forwarded.
Services Device::gatherServices() {
  return {http,
          sound,
          prefs,
          credentials,
          sharing,
          vibration,
          camera,
          contacts,
          dialogs,
          adverts,
          link ? static_cast<CloudApp&>(link->cloud) : cloud,
          crashReports,
          auth,
          link ? static_cast<FileStorage&>(link->storage) : storage,
          link ? static_cast<ChatDatabase&>(link->chat) : chat,
          link ? static_cast<Push&>(link->push) : push};
}

// The whole target is tried in both layers before it is split at its slashes. The overlay comes
// first because it lies above the root.
Clip* Device::find(const QString& target) {
  // A text may hold a slash of its own.
  for (const QStringList& path : {QStringList{target}, target.split('/')}) {
    for (const Clip* layer : {&stage.overlay(), &stage.root()}) {
      if (Clip* found = findBelow(*layer, path)) return found;
    }
  }
  return nullptr;
}

QStringList Device::texts() { return textsOf(stage.root()) + textsOf(stage.overlay()); }

QString Device::textOf(const QString& target) {
  const Clip* clip = find(target);
  if (const auto text = clip ? ownText(*clip) : std::nullopt) return *text;
  ADD_FAILURE() << "no text called " << target.toStdString() << " shows";
  return {};
}

QPointF Device::centreOf(const QString& target) {
  if (const Clip* clip = find(target)) return reach(*clip);
  ADD_FAILURE() << target.toStdString() << " does not show; these do: " << texts().join(" | ").toStdString();
  return {-1, -1};
}

// Walks up through all ancestors, so that lists within lists are each scrolled, the innermost
// first.
QPointF Device::reach(const Clip& clip) {
  for (Clip* ancestor = clip.parentClip(); ancestor; ancestor = ancestor->parentClip()) {
    auto* list = dynamic_cast<TouchList*>(ancestor);
    if (!list) continue;
    const QPointF centre = list->mapFromScene(clip.stageBounds().center());
    if (!list->rect().contains(centre)) {
      // Brings the clip to the middle of the list: at offset 100, a centre at 900 in a list whose
      // middle is 300 gives 100 + 900 - 300 = 700.
      list->scrollTo(list->scrollOffset() + centre.y() - list->rect().center().y());
    }
  }
  // Read again, since scrolling has moved the clip.
  return clip.stageBounds().center();
}

void Device::tapAt(QPointF pos) {
  stage.touchBegin(0, pos);
  stage.touchEnd(0, pos);
  wait(0ms);
}

void Device::drag(QPointF from, QPointF to, Duration duration, int touchId) {
  constexpr int kSteps = 8;
  stage.touchBegin(touchId, from);
  for (int step = 1; step <= kSteps; ++step) {
    // The difference of two running shares, so that rounding loses no time: in whole milliseconds,
    // 325ms is split into 40, 41, 40 and so on, and still adds up to 325.
    wait(duration * step / kSteps - duration * (step - 1) / kSteps);
    stage.touchMove(touchId, from + (to - from) * step / kSteps);
  }
  stage.touchEnd(touchId, to);
  wait(0ms);
}

void Device::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(&stage, &event);
  wait(0ms);
}

void Device::type(const QString& text) {
  // Goes by code points, so that a character outside the basic plane, such as an emoji, arrives as
  // one key press and not as two halves.
  for (const char32_t character : text.toUcs4()) key(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
}

void Device::fill(const QString& target, const QString& text) {
  tap(target);
  // Selects the old text for Backspace to delete; otherwise the new text would be added to it.
  key(Qt::Key_A, Qt::ControlModifier);
  key(Qt::Key_Backspace);
  type(text);
}

void Device::savePicture(const QString& name) {
  const QDir folder(QStringLiteral(QELVAR_SCREENS_DIR "/") + toQText(CURRENT_PLATFORM));
  // An unset or unreadable variable counts as 0, which becomes 1.
  const int scale = std::max(qEnvironmentVariableIntValue("QELVAR_SCREEN_SCALE"), 1);
  EXPECT_TRUE(folder.mkpath(".") && stage.toImage(scale).save(folder.filePath(name + ".png")));
}

void Device::inspect(const QString& pictureName) {
  savePicture(pictureName);
  expectWholeTexts(root(), pictureName);
}

}  // namespace qelvar::test
