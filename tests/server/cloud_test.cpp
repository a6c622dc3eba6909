/*
 * Checks the parts of the service that hold shared data: pictures, game chat and push messages to
 * devices. Each test starts with a game between Kai and Mia, and Zed plays the outsider. Chat and
 * push run over sockets that record what they receive, so a test can prove both what arrived and
 * that nothing else did. Pictures and moves go through ordinary requests.
 */
#include "server/support/service_fixture.h"

namespace qelvar::server {
namespace {

using namespace std::string_literals;

class Cloud : public ServiceTest {
 protected:
  // "after" is the id of the last message the reader already has; 0 asks for the whole chat.
  json::object subscribe(int after = 0) const {
    return {{"op", "subscribe"}, {"game_id", table.game}, {"after", after}};
  }
  // The key is chosen by the sender and marks a resend of the same message.
  json::object message(std::string_view key, std::string_view text) const {
    return {{"op", "send"}, {"game_id", table.game}, {"key", key}, {"msgText", text}};
  }
  // The caller must hold on to the returned socket, since it is the device that receives the
  // pushes.
  std::unique_ptr<RecordingPeer> listen(const Player& player, const char* token) {
    auto socket = connect(player);
    socket->say({{"op", "listen"}, {"token", token}});
    return socket;
  }

  Table table{kai, mia, GameMode::CLASSIC};
};

TEST_F(Cloud, EveryoneReadsAPictureAndOnlyItsOwnerWritesIt) {
  // The s suffix keeps the full length; a plain literal would end at the zero byte.
  const std::string jpeg = "\xFF\xD8\xFF\xE0\0picture"s;
  // Exactly 1 MiB in total, so one more byte in tooLarge crosses the limit.
  const std::string largest = jpeg + std::string(1024 * 1024 - jpeg.size(), 'x');
  const char* photo = "/storage/user_photos/profilepic_uid1.jpg";
  const char* flag = "/storage/user_flags/flag_uid1.jpg";
  const std::string tooLarge = largest + "x";
  // The requests run in order. The flag is missing although the photo exists, so the two are
  // stored apart. A known player writing to another's picture is forbidden, while a missing or
  // unknown session is unauthorized. Paths with ".." are not resolved but simply match nothing.
  const std::pair<Request, Status> requests[] = {
      {{Method::PUT, photo, largest, kai.sid}, Status::OK},
      {{Method::GET, flag, "", mia.sid}, Status::NOT_FOUND},
      {{Method::PUT, flag, largest, kai.sid}, Status::OK},
      {{Method::PUT, photo, jpeg, kai.sid}, Status::OK},
      {{Method::PUT, photo, largest, mia.sid}, Status::FORBIDDEN},
      {{Method::PUT, photo, largest, ""}, Status::UNAUTHORIZED},
      {{Method::GET, photo, "", "unknown"}, Status::UNAUTHORIZED},
      {{Method::PUT, photo, tooLarge, kai.sid}, Status::TOO_LARGE},
      {{Method::PUT, photo, "<html>", kai.sid}, Status::UNSUPPORTED_MEDIA_TYPE},
      {{Method::POST, photo, largest, kai.sid}, Status::METHOD_NOT_ALLOWED},
      {{Method::GET, "/storage/user_photos/profilepic_uid-1.jpg", "", kai.sid}, Status::NOT_FOUND},
      {{Method::GET, "/storage/../qelvar.db", "", kai.sid}, Status::NOT_FOUND},
      {{Method::PUT, "/storage/user_flags/flag_uid1/../1.jpg", jpeg, kai.sid}, Status::NOT_FOUND},
  };
  for (const auto& [request, status] : requests) EXPECT_EQ(send(request).status, status) << request.path;
  // The short picture replaced the large one, and none of the refused uploads after it changed
  // anything.
  EXPECT_EQ(send({Method::GET, photo, "", mia.sid}).body, jpeg);
  // A plain comparison keeps a failure from printing a megabyte of picture data.
  EXPECT_TRUE(send({Method::GET, flag, "", mia.sid}).body == largest);
}

TEST_F(Cloud, TheServerSetsTheSenderAndTheTimeOfAMessage) {
  const auto socket = connect(kai);
  socket->say(subscribe());
  json::object forged = message("k", "<b>hi</b>");
  // These fields are what a client might claim about itself. The stored message takes the sender,
  // the color and the time from the session, the game and the clock, and keeps the markup in the
  // text as it came.
  forged.insert({{"uid", mia.id}, {"username", "MIA"}, {"timestamp", 1}});
  const json::object stored{{"id", 1},
                            {"key", "k"},
                            {"msgText", "<b>hi</b>"},
                            {"uid", kai.id},
                            {"username", "KAI"},
                            {"color", kai.id == table.white.id ? "white" : "black"},
                            {"timestamp", clock.wall().count()}};
  // The sender is subscribed too, so it first gets the message like any reader and then the
  // receipt with its id.
  EXPECT_THAT(socket->say(forged),
              ElementsAre(Has({{"op", "message"}, {"game_id", table.game}, {"message", stored}}),
                          Has({{"op", "sent"}, {"key", "k"}, {"id", 1}})));
}

TEST_F(Cloud, EveryMessageArrivesOnceAcrossReconnectsResendsAndARestart) {
  connect(kai)->say(message("a", "one"));
  // Mia's key "a" does not clash with Kai's, because keys count per sender. An empty text is a
  // message like any other.
  connect(mia)->say(message("a", ""));
  connect(kai)->say(message("b", "three"));
  restartAfter(1min);

  const auto reader = connect(mia);
  // Id 1 is already known to the reader, so ids 2 and 3 come back, in order.
  EXPECT_EQ(column(reader->say(subscribe(1)).at(0).at("messages"), "msgText"), R"(["", "three"])"_json);
  // The resend after the restart is recognized by its key: it gets the old id 3 again and is not
  // passed on to the reader.
  EXPECT_THAT(connect(kai)->say(message("b", "three")), ElementsAre(Has({{"op", "sent"}, {"id", 3}})));
  EXPECT_THAT(reader->take(), IsEmpty());

  connect(kai)->say(message("c", "four"));
  EXPECT_THAT(reader->take(), ElementsAre(Has({{"op", "message"}})));
  reader->say({{"op", "unsubscribe"}, {"game_id", table.game}});
  connect(kai)->say(message("d", "five"));
  EXPECT_THAT(reader->take(), IsEmpty());
}

TEST_F(Cloud, ChatRefusesStrangersAndBadMessages) {
  const auto player = connect(kai);
  const auto stranger = connect(zed);
  const auto refused = ElementsAre(Has({{"op", "error"}}));
  const int before = dataVersion();
  EXPECT_THAT(stranger->say(subscribe()), refused);
  EXPECT_THAT(stranger->say(message("k", "hi")), ElementsAre(Has({{"op", "error"}, {"key", "k"}})));
  // The limit is 30 characters; this text has one more.
  EXPECT_THAT(player->say(message("k", std::string(31, 'x'))), refused);
  EXPECT_THAT(player->say(message("", "hi")), refused);
  EXPECT_THAT(player->say({{"op", "send"}, {"game_id", "1"}}), refused);
  EXPECT_THAT(player->say({{"op", "shout"}}), refused);
  // Deep nesting and a number beyond the range of a double must end in an error reply, not break
  // the conversation, which goes on to send a good message below.
  for (const std::string& text :
       {std::string(2000, '[') + std::string(2000, ']'), R"({"game_id": 1e999})"s}) {
    player->conversation->receive(text);
    EXPECT_THAT(player->take(), refused);
  }
  // None of the refused messages wrote to the database.
  EXPECT_EQ(dataVersion(), before);

  // The umlauts take more than 30 bytes, yet pass, so the limit counts characters.
  EXPECT_THAT(player->say(message("k", "ääääääääääääääääääääääääääääää")),
              ElementsAre(Has({{"op", "sent"}})));
  // The refused subscription left nothing behind that would forward the game's messages to Zed.
  EXPECT_THAT(stranger->take(), IsEmpty());
}

TEST_F(Cloud, APlayerWhoFloodsAChatSilencesOnlyThemselves) {
  const auto flooder = connect(kai);
  for (int count = 0; count < 1000; ++count) flooder->say(message(std::to_string(count), "hi"));
  EXPECT_THAT(flooder->say(message("more", "hi")), ElementsAre(Has({{"op", "error"}})));
  // The limit is kept per player, so Mia can still write. Her id 1001 follows directly on the
  // thousand accepted messages, as the refused one used up none.
  EXPECT_THAT(connect(mia)->say(message("k", "stop")), ElementsAre(Has({{"op", "sent"}, {"id", 1001}})));
}

TEST_F(Cloud, AMoveIsPushedToTheOpponentsLastUploadedDeviceAlone) {
  // The second upload replaces the first, so just "new" may be notified. Zed listens with that
  // same token, but it belongs to another player's account and brings nothing.
  for (const char* token : {"old", "new"}) table.black.ask("dtoken_update", {{"dtid", token}, {"os", "ios"}});
  const auto device = listen(table.black, "new");
  const auto oldDevice = listen(table.black, "old");
  const auto eavesdropper = listen(zed, "new");
  table.play();
  // Together with play() this must still lead to a single push.
  table.white.move(table.game, 1);

  ASSERT_THAT(device->received, ElementsAre(Has({{"op", "push"}, {"title", "Your Move"}})));
  // The payload is JSON text whose notification is again JSON text, so it has to be parsed twice.
  const json::value payload = parseJson(device->received[0].at("payload").as_string()).value();
  EXPECT_THAT(parseJson(payload.at("data").at("notification").as_string()).value(),
              Has({{"type", "your_move"}, {"game_id", table.game}, {"username", table.white.name}}));
  EXPECT_THAT(oldDevice->take(), IsEmpty());
  EXPECT_THAT(eavesdropper->take(), IsEmpty());
}

TEST_F(Cloud, AMoveThatCannotBeStoredIsNeitherAcknowledgedNorPushed) {
  table.black.ask("dtoken_update", {{"dtid", "token"}, {"os", "android"}});
  const auto device = listen(table.black, "token");
  // A broken deferred key lets every statement through and fails the commit itself.
  db.run("CREATE TABLE trap (user_id REFERENCES users DEFERRABLE INITIALLY DEFERRED)");
  // Any update of a game now adds a row for user -1, who does not exist, so the commit fails after
  // each statement has succeeded.
  db.run("CREATE TRIGGER spring AFTER UPDATE ON games BEGIN INSERT INTO trap VALUES (-1); END");
  const Fields update = with(updateAfter(table.game, 1), {{"usid", table.white.sid}});
  EXPECT_EQ(postForm(transport, "submit_game_update", update).status, Status::INTERNAL_ERROR);
  // The reply, the opponent's poll and the push must all wait for the commit; sent earlier, they
  // would announce a move that was rolled back.
  EXPECT_THAT(table.black.poll(), IsEmpty());
  EXPECT_THAT(device->take(), IsEmpty());

  db.run("DROP TRIGGER spring");
  // With the trigger gone the game can be played as if nothing had happened, and exactly one push
  // goes out.
  table.play();
  EXPECT_EQ(device->take().size(), 1);
}

}  // namespace
}  // namespace qelvar::server
