// A device for tests: an offscreen stage, fake services, and a user's finger and eyes.
#pragma once

#include <gmock/gmock.h>

#include "platform/desktop/stage_dialogs.h"
#include "runtime/metrics.h"
#include "runtime/stage.h"
#include "support/fakes.h"

// So that failures show texts, not bytes.
void PrintTo(const QString& text, std::ostream* out);

namespace qelvar::test {

class ServerLink;

// Advances the hand-driven time.
void wait(Duration duration);

// Every text that shows in `clip`, from the bottom of the stack up, also where a list has scrolled it away.
QStringList textsOf(const Clip& clip);

// A target is an instance name, a visible text (blanks around it aside), or a path of them, as in
// "mc_resign_popup/Yes". Where several match, the topmost is meant. A missing target fails the test.
class Device {
 public:
  // With the URL of a RealServer, requests, storage, chat and push go there; `http` still records them.
  explicit Device(Platform look = Platform::ANDROID, const QString& serverUrl = {});
  ~Device();

  Clip& root() { return stage.root(); }

  // The visible clip, or none.
  Clip* find(const QString& target);
  bool shows(const QString& target) { return find(target) != nullptr; }
  QStringList texts();
  // The text of a text field or an input.
  QString textOf(const QString& target);

  // Every touch goes through the stage's own hit test, and is followed by whatever it made due at once. A
  // target in a list is scrolled into view first.
  void tap(const QString& target) { tapAt(centreOf(target)); }
  void tap(const Clip& clip) { tapAt(reach(clip)); }
  void tapAt(QPointF pos);
  void drag(QPointF from, QPointF to, Duration duration = 320ms, int touchId = 0);
  QPointF centreOf(const QString& target);

  // Types into the input that has the focus.
  void type(const QString& text);
  // Taps an input and replaces its text.
  void fill(const QString& target, const QString& text);
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});

  // Saves the stage as screens/<look>/NAME.png in the build folder; QELVAR_SCREEN_SCALE enlarges it.
  void savePicture(const QString& name);
  // Saves the stage's picture, and fails the test for every text on it that is cut.
  void inspect(const QString& pictureName);

  // The fakes come before the stage, so that they outlive what is on it.
  FakeHttp http;
  FakeSound sound;
  FakeStore prefs;
  FakeCredentials credentials;
  FakeSharing sharing;
  FakeVibration vibration;
  FakeCamera camera;
  FakeContacts contacts;
  FakeService<StageDialogs> dialogs;
  FakeAdverts adverts;
  FakeCloud cloud;
  FakeService<Service> crashReports;
  FakeAuth auth;
  FakeStorage storage;
  FakeChat chat;
  FakePush push;
  const QString serverUrl;
  const std::unique_ptr<ServerLink> link;
  const Services services;
  Stage stage;

 private:
  Services gatherServices();
  static QPointF reach(const Clip& clip);
};

struct HandDrivenTime {
  Scheduler time;
};

// The fixture of a test with one device, in the Android look unless it says otherwise.
class DeviceTest : public testing::Test, private HandDrivenTime, public Device {
 protected:
  explicit DeviceTest(Platform look = Platform::ANDROID) : Device(look) {}
};

// Runs each TEST_P of a fixture in both looks: derive from InBothLooks<Fixture>, then QELVAR_IN_BOTH_LOOKS.
template <typename Fixture = DeviceTest>
struct InBothLooks : testing::WithParamInterface<Platform>, Fixture {
  InBothLooks() : Fixture(GetParam()) {}
};

}  // namespace qelvar::test

#define QELVAR_IN_BOTH_LOOKS(fixture)                                                         \
  INSTANTIATE_TEST_SUITE_P(Looks, fixture, testing::Values(Platform::ANDROID, Platform::IOS), \
                           [](const auto& info) { return std::string(toText(info.param)); })
