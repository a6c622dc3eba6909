/*
 * Exercises the desktop versions of what a phone offers an app: stored credentials and settings,
 * sound, adverts, camera and contacts, besides the command line. The fixture gives a test its own
 * temporary folder and a captured log, so effects are judged by the files left behind, the lines
 * logged and the callbacks received. Most answers arrive through callbacks, so the tests let time
 * pass before they look.
 */
#include "platform/desktop/file_camera.h"
#include "platform/desktop/house_adverts.h"
#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/options.h"
#include "platform/desktop/stores.h"
#include "platform/desktop/vcard_contacts.h"
#include "runtime/images.h"
#include "support/device.h"
#include "support/log_capture.h"
#include "support/real_server.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;

// The leading "app" stands in the program name's place. The line is split at single spaces, so no
// value can contain one.
std::variant<Options, QString> parse(const QString& line) { return parseOptions(("app " + line).split(' ')); }

TEST(CommandLine, TakesItsOptionsAndRefusesTheRest) {
  const auto options = std::get<Options>(parse("--look ios --profile second --server=https://club.test:8"));
  EXPECT_EQ(options.look, Platform::IOS);
  EXPECT_EQ(options.profile, "second");
  // A bare host gets /services/ added, while an address that already has a path only gains the
  // closing slash, as the next case shows.
  EXPECT_EQ(options.server, "https://club.test:8/services/");
  EXPECT_EQ(std::get<Options>(parse("--server http://h/chess/services")).server, "http://h/chess/services/");

  for (const char* line : {"--look windows", "--look", "--profile ../other", "--profile=", "--server host:80",
                           "--server file:///etc/", "--colour red", "stray"}) {
    EXPECT_TRUE(std::holds_alternative<QString>(parse(line))) << line;
  }
}

struct Desktop : DeviceTest {
  QString writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    // The file is closed when this object goes out of scope on return, so the caller finds the
    // bytes on disk.
    EXPECT_TRUE(file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
  }

  std::optional<Credentials> load(CredentialStore& store) {
    // The outer optional tells whether an answer came, the inner one whether it held credentials.
    // Without the two levels, an empty store would look like no answer.
    std::optional<std::optional<Credentials>> answer;
    store.load({&stage, [&](const std::optional<Credentials>& stored) { answer = stored; }});
    EXPECT_TRUE(eventually([&] { return answer.has_value(); }));
    return answer.value_or(std::nullopt);
  }

  QTemporaryDir folder;
  LogCapture log;
};

TEST_F(Desktop, WithNoKeyringCredentialsLastForTheRunAndNothingIsWritten) {
  PrefsFile file(folder.path());
  KeyringCredentials store(file, "default", "http://a/");
  store.save({"mia", "old"});
  store.clear();
  EXPECT_EQ(load(store), std::nullopt);
  store.save({"kai", "secret"});
  // One line is expected for each of the two saves, even though the first was cleared again.
  ASSERT_TRUE(eventually([&] { return log.text().count("not saved") == 2; }));
  EXPECT_EQ(load(store), (Credentials{"kai", "secret"}));
  EXPECT_TRUE(QDir(folder.path()).isEmpty());

  // A second store over the same prefs file plays the next run: it shares no memory with the
  // first, so it must find nothing.
  KeyringCredentials nextRun(file, "default", "http://a/");
  EXPECT_EQ(load(nextRun), std::nullopt);
}

TEST_F(Desktop, PrefsOutliveTheRun) {
  // This object is gone at the end of the statement, so the next one can get the value only from
  // the file.
  PrefsFile(folder.path()).setValue("tutorial_jet", true);
  EXPECT_TRUE(PrefsFile(folder.path()).value("tutorial_jet").toBool());
}

TEST_F(Desktop, SoundsPlayAndAMissingDeviceCostsOneLogLine) {
  {
    MixerSound mixer;
    for (const char* name : {"whoosh", "whoosh_slide", "wood_fall", "thud_big", "thud_mid", "thud_soft",
                             "check_snd", "nothing"}) {
      mixer.play(name);
    }
  }
  // The exchange also empties the log, so the count at the end covers the silent mixer alone.
  EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre("The sound nothing cannot be loaded"));

  // SDL picks its audio driver by this variable, so it must be set before the next mixer is built.
  // An unknown name leaves that mixer without a device, and two plays must still log one line.
  qputenv("SDL_AUDIODRIVER", "absent");
  MixerSound silent;
  silent.play("whoosh");
  silent.play("whoosh");
  qputenv("SDL_AUDIODRIVER", "dummy");
  EXPECT_EQ(log.lines.size(), 1);
}

TEST_F(Desktop, TheVideoRewardsOnlyWhoWatchesItToTheEnd) {
  HouseAdverts house;
  house.attachTo(stage);
  AdUnit& video = *house.createUnit(AdKind::REWARDED_VIDEO);
  QStringList reports;
  video.rewarded.connect(&stage, [&](int amount, const QString&) { reports << QString::number(amount); });
  video.closed.connect(&stage, [&] { reports << "closed"; });
  // One millisecond decides: closing after 4999 ms reports only "closed", after 5000 ms first the
  // reward of 100 and then "closed". The long wait after each round leaves time for a stray
  // report.
  for (const Duration watched : {4999ms, 5000ms}) {
    video.load("house");
    wait(0ms);
    video.show();
    wait(watched);
    savePicture("advert");
    tap("Close");
    wait(10s);
  }
  EXPECT_THAT(reports, ElementsAre("closed", "100", "closed"));
}

TEST_F(Desktop, TheCameraHandsItsPictureOverLyingOnItsSide) {
  QImage portrait(30, 40, QImage::Format_RGB32);
  portrait.fill(Qt::white);
  portrait.setPixelColor(0, 0, Qt::red);
  portrait.save(folder.filePath("me.png"));
  FileCamera fileCamera;
  std::vector<QImage> captures;
  fileCamera.captureComplete.connect(&stage,
                                     [&](const QString& path) { captures.push_back(loadImageFile(path)); });

  fileCamera.handOver(writeFile("broken.png", "no picture"));
  fileCamera.handOver(folder.filePath("me.png"));
  wait(0ms);
  ASSERT_EQ(captures.size(), 1);
  // The 30 by 40 portrait arrives as 40 by 30, and a quarter turn clockwise must restore it, with
  // the red corner pixel showing the direction. Formats are matched first because QImage's
  // comparison includes them.
  EXPECT_EQ(captures[0].transformed(QTransform().rotate(90)).convertedTo(portrait.format()), portrait);
}

TEST_F(Desktop, ContactsComeFromTheVCardFile) {
  VCardContacts book(folder.filePath("contacts.vcf"), dialogs);
  EXPECT_FALSE(book.isSupported());
  // The first card has no number. The second folds its name over two lines, where the line break
  // and one space drop out, and escapes its comma, giving "Jones, Mia". Its numbers carry a group
  // prefix, parameters and a tel: scheme, none of which may reach the result.
  writeFile("contacts.vcf",
            "BEGIN:VCARD\r\nFN:No Phone\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nFN:Jones\\, M\r\n ia\r\nitem1.TEL;TYPE=cell:+1 "
            "555\r\nTEL;VALUE=uri:tel:42\r\nEND:VCARD\r\n");
  ASSERT_TRUE(book.isSupported());

  QStringList numbers;
  const Completion<std::vector<Contact>> picked(
      &stage, [&](const auto& chosen) { numbers = chosen.at(0).phoneNumbers; });
  book.requestList({&stage, [&] { book.showPicker(picked); }}, {});
  wait(0ms);
  tap("Jones, Mia");
  tap("Done");
  EXPECT_THAT(numbers, ElementsAre("+1 555", "42"));
}

}  // namespace
}  // namespace qelvar::test
