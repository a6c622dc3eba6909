// Per-platform layouts, and how a layout's children come into its controller's fields.
//
//   void describeLoginScreen(Clip& view, const Metrics& metrics);
//   using LoginScreenAndroidView = Layout<Platform::ANDROID, describeLoginScreen>;
//   using LoginScreeniOSView = Layout<Platform::IOS, describeLoginScreen>;
//
//   view = buildLayout<LoginScreenAndroidView, LoginScreeniOSView>(*this, QELVAR_SLOTS(status,
//   submit_button));
#pragma once

#include "runtime/clip.h"
#include "runtime/metrics.h"

namespace qelvar {

// A controller's field, and the name of the child that belongs in it.
struct Slot {
  QString name;
  std::function<void(Clip* child)> fill;
};

using Slots = std::vector<Slot>;

// A slot whose name `layout` does not hold keeps its value.
void bindSlots(const Clip& layout, const Slots& table);

template <typename... Fields>
Slots makeSlots(const char* commaSeparatedNames, Fields*&... fields) {
  const QStringList names = QString::fromLatin1(commaSeparatedNames).split(',');
  auto name = names.begin();
  return {Slot{(name++)->trimmed(), [&fields](Clip* child) {
                 fields = dynamic_cast<Fields*>(child);
                 Q_ASSERT(fields);
               }}...};
}

using LayoutDescription = void(Clip& view, const Metrics& metrics);

// Builds itself, binds the controller's fields and adds itself to the controller.
template <Platform kPlatform, LayoutDescription* describe>
class Layout : public Clip {
 public:
  Layout(Clip& controller, const Slots& table) {
    describe(*this, metrics(kPlatform));
    bindSlots(*this, table);
    controller.addChild(this);
  }
};

template <typename AndroidView, typename IosView>
Clip* buildLayout(Clip& controller, const Slots& table) {
  if (CURRENT_PLATFORM == Platform::ANDROID) return new AndroidView(controller, table);
  return new IosView(controller, table);
}

}  // namespace qelvar

// The table of slots for these fields, each under its own name.
#define QELVAR_SLOTS(...) ::qelvar::makeSlots(#__VA_ARGS__, __VA_ARGS__)
