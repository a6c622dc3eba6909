/*
 * Tests the client's network services against a real server process, with two signed-in devices
 * that run no app. Requests are sent and time is then driven on until the answers are in, so the
 * outcomes gathered by the callbacks can be compared as ordered lists. Killing and restarting the
 * server shows how loading and chat behave when the connection is lost.
 */
#include "runtime/images.h"
#include "support/device.h"
#include "support/real_server.h"
#include "support/server_link.h"
#include "vo/json.h"
#include "widgets/user_files.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;

// A signed-in device with no app on it.
struct Client : Device {
  Client(const RealServer& server, const QString& name) : Device(Platform::ANDROID, server.url()) {
    // Space, +, &, = and % have a meaning in form data and é lies outside ASCII, so the login
    // depends on the form's escaping.
    const QString password = "a+b &c=%20é";
    post("signup.php", {{"action", "create"}, {"username", name}, {"password", password}, {"email", ""}});
    const QJsonObject login =
        post("login.php", {{"action", "login"}, {"username", name}, {"password", password}});
    session = login["sid"].toString();
    uid = login["uid"].toInt();
    services.cloud.setSession(session);
  }

  // The form is taken by value because the session is added to it. That session is still empty
  // during sign-up and login. A failed request or unreadable answer gives an empty object, whose
  // fields read as "" or 0.
  QJsonObject post(const QString& script, Form form) {
    form.add({"usid", session});
    HttpAnswer answer;
    http.load({script, serverUrl + script, form}, {&stage, [&](const HttpAnswer& text) { answer = text; }});
    // The callback writes to a local variable, so the answer has to come before this method
    // returns.
    settle();
    return parseJsonObject(answer.value_or(QString())).value_or(QJsonObject());
  }

  // Subscribing notes the size of the history, then one line for each message added, so seen shows
  // both what arrived and in which order.
  void follow(const QString& node) {
    const auto history = [this](const std::vector<ChatMessage>& messages) {
      seen << "history of " + QString::number(messages.size());
    };
    const auto added = [this](const ChatMessage& message) {
      seen << message.username + ": " + message.msgText;
    };
    services.chat.subscribe(node, {&stage, history}, {&stage, added});
  }

  QString session;
  int uid = 0;
  QStringList seen;
};

struct ServerServicesTest : testing::Test, HandDrivenTime {
  QJsonObject search(Client& client) {
    return client.post("find_game.php", {{"mClassic", 1}, {"mBlitz", 0}, {"m24", 0}})["data"].toObject();
  }

  RealServer server;
  Client kai{server, "kai"};
  Client mia{server, "mia"};
};

TEST_F(ServerServicesTest, AQueueFailsWithItsFirstFailingLoader) {
  std::vector<QueueAnswer> answers;
  const auto load = [&](const QString& last) {
    loadQueue(kai.http, "queue",
              {{"AppInfo", server.url() + "xml/AppInfo.xml"}, {"last", server.url() + last}},
              {&kai.stage, [&](const QueueAnswer& answer) { answers.push_back(answer); }});
    settle();
  };
  load("xml/AppInfo.xml");
  load("missing");
  // The server stays down from here on, so this case has to be the last.
  server.kill();
  load("xml/AppInfo.xml");
  ASSERT_THAT(answers, ElementsAre(testing::Optional(testing::SizeIs(2)), std::nullopt, std::nullopt));
  EXPECT_TRUE(answers[0]->at("AppInfo").contains("AndroidLatestVersion"));
}

TEST_F(ServerServicesTest, StorageReportsOneOutcomeForEachTransfer) {
  const QByteArray jpeg = encodeJpeg(loadImageAsset("assets/flags/flag-of-Ghana.png"), kUserFileJpegQuality);
  QStringList outcomes;
  // Uploads and downloads share these reports: success with the original bytes is noted as "the
  // file", any other success as "done".
  const TransferReports reports{
      .success = {&kai.stage,
                  [&](const QByteArray& bytes) { outcomes << (bytes == jpeg ? "the file" : "done"); }},
      .error = {&kai.stage, [&] { outcomes << "error"; }}};
  const QString path = flagPathOf(kai.uid);
  // The order matters. Mia first finds no file, then may not write to Kai's path. After Kai's own
  // upload, a limit of exactly the file's size lets the download through, and one byte less
  // refuses it.
  const std::function<void()> transfers[] = {
      [&] { mia.services.storage.download(path, kLargestUserFile, reports); },
      [&] { mia.services.storage.upload(path, jpeg, reports); },
      [&] { kai.services.storage.upload(path, jpeg, reports); },
      [&] { mia.services.storage.download(path, jpeg.size(), reports); },
      [&] { mia.services.storage.download(path, jpeg.size() - 1, reports); }};
  for (const auto& transfer : transfers) {
    transfer();
    settle();
  }
  EXPECT_THAT(outcomes, ElementsAre("error", "error", "done", "the file", "error"));
}

TEST_F(ServerServicesTest, EveryChatMessageArrivesOnceAlsoAcrossARestart) {
  // Kai's search opens the game and Mia's joins it, so her answer names the chat that both follow.
  search(kai);
  const QString node = "chats/game-chat/gid" + QString::number(search(mia)["game_id"].toInt());
  kai.follow(node);
  kai.services.chat.push(node, {"early"});
  // Kai must have the first message before Mia subscribes, so that it reaches her as a history of
  // 1 and not as a new message.
  ASSERT_TRUE(eventually([&] { return kai.seen.size() == 2; }));
  mia.follow(node);
  ASSERT_TRUE(eventually([&] { return mia.seen.size() == 1; }));

  server.kill();
  mia.services.chat.push(node, {"into the void"});
  waitOnline(5s);
  mia.services.chat.push(node, {"while down"});
  server.start();
  // The bounds are open upwards so that a duplicate does not fail the wait. The 40 seconds that
  // follow give late repeats time to arrive, and the exact lists then show that each message came
  // once and in order.
  ASSERT_TRUE(eventually([&] { return kai.seen.size() >= 4 && mia.seen.size() >= 3; }));
  waitOnline(40s);
  EXPECT_THAT(kai.seen, ElementsAre("history of 0", "KAI: early", "MIA: into the void", "MIA: while down"));
  EXPECT_THAT(mia.seen, ElementsAre("history of 1", "MIA: into the void", "MIA: while down"));
}

}  // namespace
}  // namespace qelvar::test
