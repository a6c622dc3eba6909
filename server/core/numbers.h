// Every amount, limit and delay of the service, in one place. docs/protocol.md has the same table.
#pragma once

#include <chrono>
#include <cstddef>

namespace qelvar::server {

using namespace std::chrono_literals;

// Ratings
inline constexpr int kStartRating = 1200;
inline constexpr int kEloK = 32;

// Experience and coins. A dozen games, with the video after each, pay for the first kit.
inline constexpr int kWinExperience = 100;
inline constexpr int kDrawExperience = 50;
inline constexpr int kLossExperience = 25;
inline constexpr int kTopLevel = 20;
constexpr int experienceForLevel(int level) { return 50 * level * (level - 1); }
constexpr int coinsForLevel(int level) { return 200 * level; }
inline constexpr int kVideoCoins = 100;
inline constexpr auto kVideoLength = 5s;
inline constexpr int kClassicalKitPrice = 3000;
inline constexpr int kCollectorKitPrice = 5000;

// Signing in
inline constexpr auto kSessionLifetime = 30 * 24h;
inline constexpr int kFreeLoginAttempts = 5;
inline constexpr auto kFirstLoginDelay = 1s;
inline constexpr auto kLongestLoginDelay = 16s;
inline constexpr auto kLoginAttemptMemory = 15min;

// Pairing
inline constexpr auto kSearchSilence = 15s;
inline constexpr auto kFoundGameReminder = 10s;

// Automatic resignation
inline constexpr auto kClassicTurnLimit = 24h;
inline constexpr auto kFetchLimit = 1min;
inline constexpr auto kSilenceLimit = 1min;
inline constexpr auto kOverrunLimit = 30s;
inline constexpr auto kBlitzTime = 420s;
inline constexpr auto k24TurnTime = 24s;

// Lists
inline constexpr int kRankingRows = 50;
inline constexpr int kHistoryRows = 20;
inline constexpr int kActiveGameRows = 100;
inline constexpr int kTopMemberRows = 5;
inline constexpr int kMaxChatMessages = 1000;  // Of one player in one game.

// Texts, in characters
inline constexpr std::size_t kMaxUserName = 15;
inline constexpr std::size_t kMaxEmail = 254;
inline constexpr std::size_t kMaxClubName = 32;
inline constexpr std::size_t kMaxClubTag = 4;
inline constexpr std::size_t kMaxClubLocation = 4;
inline constexpr std::size_t kMaxChatText = 30;
inline constexpr std::size_t kMaxChatKey = 64;
inline constexpr std::size_t kMaxDeviceToken = 1024;

// Files, in bytes
inline constexpr std::size_t kMaxPicture = 1024 * 1024;

// The versions of the app
inline constexpr int kLatestAppVersion = 24;
inline constexpr int kRequiredAppVersion = 24;

}  // namespace qelvar::server
