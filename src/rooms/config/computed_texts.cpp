#include <fmt/chrono.h>

#include <array>
#include <chrono>
#include <vector>

#include "rooms/config/config_texts.h"

namespace rooms {
namespace {

using namespace std::chrono;

// Each week's event counts the next of these, so four weeks can be listed without two sharing one.
constexpr std::array kStatistics = {"Win", "Goal", "Kill", "Gold"};
constexpr int kEndedWeeksListed = 2;
constexpr int kPlayers = 100;
constexpr sys_days kFirstMonday = 1970y / January / 5;
// Devices read the dates as their own wall-clock time. Going by the zone that gets to Monday first
// leaves every zone with one event running and one to come.
constexpr hours kEarliestZone{14};

std::string StartOf(std::int64_t week) {
    const sys_seconds start = kFirstMonday + weeks(week);
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(start.time_since_epoch().count()));
}

std::string WeeklyEvent(std::int64_t week) {
    return fmt::format(R"({{"EventId":"{0}Event","startDate":"{1}","endDate":"{2}","totalPlayers":{3},)"
                       R"("livePlayersCapacity":1,"statisticName":"{0}"}})",
                       kStatistics[static_cast<std::size_t>(week) % kStatistics.size()], StartOf(week),
                       StartOf(week + 1), kPlayers);
}

std::string LeaderboardRecord(Millis utcNow) {
    const auto now = sys_time<milliseconds>(milliseconds(utcNow)) + kEarliestZone;
    const std::int64_t thisWeek = floor<weeks>(now - kFirstMonday).count();
    std::vector<std::string> events;
    for (std::int64_t week = thisWeek - kEndedWeeksListed; week <= thisWeek + 1; ++week)
        events.push_back(WeeklyEvent(week));
    return fmt::format(R"({{"eventDataList":[{}]}})", fmt::join(events, ","));
}

}  // namespace

ConfigTexts ComputeDefaultTexts(Millis utcNow) {
    return {{"leaderboard", LeaderboardRecord(utcNow)}};
}

}  // namespace rooms
