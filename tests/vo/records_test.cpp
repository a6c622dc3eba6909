/*
 * Checks how loosely typed JSON from the server turns into ints, texts and a match record. The
 * first two tests run tables of JSON snippets through the converters; the last one builds a whole
 * record from mixed types, unknown values and missing keys.
 */
#include <limits>

#include "support/device.h"
#include "vo/server_match_game_data_vo.h"

namespace qelvar {
namespace {

// Puts the snippet in an array to parse it, so bare values such as 57 or null can be written in
// the tables, and takes the first element back out.
QJsonValue parsed(const QString& json) { return parseJsonArray('[' + json + ']')->first(); }

TEST(Records, EveryKindOfValueConvertsToAnInt) {
  using Limits = std::numeric_limits<int>;
  // Fractions are cut towards zero, so "-2.9" gives -2 and not -3. Numbers beyond the range of int
  // stop at its limits, while texts that hold no finite number, and arrays and objects, give 0.
  const std::pair<const char*, int> cases[] = {{"57", 57},
                                               {R"("57")", 57},
                                               {"2.9", 2},
                                               {R"("-2.9")", -2},
                                               {"true", 1},
                                               {"false", 0},
                                               {"null", 0},
                                               {R"("x7")", 0},
                                               {R"("")", 0},
                                               {"[3]", 0},
                                               {R"({"a":1})", 0},
                                               {R"("nan")", 0},
                                               {R"("inf")", 0},
                                               {"1e300", Limits::max()},
                                               {"-3000000000", Limits::min()}};
  for (const auto& [json, value] : cases) EXPECT_EQ(jsonToInt(parsed(json)), value) << json;
}

TEST(Records, EveryKindOfValueConvertsToAText) {
  // 1200000 must keep its digits and not turn into an exponent form such as 1.2e+06.
  const std::pair<const char*, const char*> cases[] = {{R"("Kai")", "Kai"},    {"24", "24"},
                                                       {"1200000", "1200000"}, {"1.5", "1.5"},
                                                       {"true", "true"},       {"[1,2]", "[1,2]"}};
  for (const auto& [json, text] : cases) EXPECT_EQ(jsonToText(parsed(json)), text);
  // Tested apart from the table because a null QString compares equal to an empty one, so
  // EXPECT_EQ could not tell them apart.
  EXPECT_TRUE(jsonToText(parsed("null")).isNull());
}

TEST(Records, MatchRecordTakesItsOwnKeysOnly) {
  const ServerMatchGameDataVO record(*parseJsonObject(
      R"({"game_id":"57","game_over":"1","game_mode":24,"white_username":7,"black_tag":null,"extra":[1],
          "current_turn_color":"BLACK","game_over_type":"flood","long_auto_resign_time":23})"));
  EXPECT_EQ(record.game_id, 57);
  EXPECT_EQ(record.game_over, 1);
  EXPECT_EQ(record.game_mode, GameMode::_24);
  EXPECT_EQ(record.white_username, "7");
  EXPECT_TRUE(record.black_tag.isNull());
  EXPECT_EQ(record.current_turn_color, Color::BLACK);
  // "flood" names no known type, so the field stays empty instead of taking a wrong value. The
  // absent white_level likewise keeps its default of 0.
  EXPECT_EQ(record.game_over_type, std::nullopt);
  EXPECT_EQ(record.white_level, 0);
  EXPECT_EQ(record.long_auto_resign_time, 23);
}

}  // namespace
}  // namespace qelvar
