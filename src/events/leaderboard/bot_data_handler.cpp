/*
 * Creates the bots of a leaderboard and tells their scores at any later moment. Each bot gets a
 * profile and a schedule of sessions with running totals, rolled once for the whole event; reading
 * a score only looks up how far the clock has come in that schedule. Profile statistics grow
 * separately in GetUpdatedPlayerData, where lastSessionIndex marks the sessions already counted.
 * Building a schedule relies on the event id and statistic name stored by SetEvent, so that call
 * must come first.
 */
#include "events/leaderboard/bot_data_handler.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/enum_name.h"
#include "core/json/json.h"
#include "core/lookup.h"
#include "core/time/custom_timer.h"
#include "engine/core/random.h"
#include "events/leaderboard/leader_board_event_handler.h"
#include "online/bots/bot_data_generator.h"

namespace Zuvo::NewLeaderboard {
namespace {

using namespace PlayerProfile;

constexpr int kLastHour = 23;

// What one session adds to a statistic of a bot's profile: from `low` up to, not including, `high`.
struct Growth {
    PlayerStatsTypes statistic;
    int low, high;
};
// A statistic that is not listed here stays as it is. Gold can also fall, since its lower bound is
// negative.
constexpr Growth kGrowths[] = {{PlayerStatsTypes::TotalEarnings, 0, 2000},
                               {PlayerStatsTypes::TwoPlayerWins, 0, 3},
                               {PlayerStatsTypes::FourPlayerWins, 0, 2},
                               {PlayerStatsTypes::TeamWins, 0, 3},
                               {PlayerStatsTypes::currentGold, -500, 1000}};

// Namesakes look wrong on one board, so a taken name is drawn again, while there is hope of a free one.
PlayerData DrawProfile(std::set<std::string>& takenNames) {
    constexpr int kMostDraws = 12;
    for (int draw = 1;; ++draw) {
        PlayerData profile = InHome<Dadova::BotDataGenerator>().GetBotData();
        // The insert reports whether the name was new. The twelfth profile is accepted even with a
        // taken name, so the loop ends when free names run out.
        if (takenNames.insert(profile.playerName).second || draw == kMostDraws)
            return profile;
    }
}

}  // namespace

float BotDetails::GetScorePerGame(std::string_view statisticName) const {
    for (const BotScoreDetails& row : botScoreDetails) {
        // Rows are matched by the enum's name. Without a match the rate is 0, and every session of
        // such a bot adds nothing.
        if (NameOf(row.eventID) == statisticName)
            return row.scorePerGame;
    }
    return 0;
}

std::string BotDetails::FindFault() const {
    // Emptiness is tested first because front() and back() need an element. The order matters to
    // the schedule, whose readers expect times that do not go back.
    const bool areHoursSound = !sessionTimeList.empty() && std::ranges::is_sorted(sessionTimeList) &&
                               sessionTimeList.front() >= 0 && sessionTimeList.back() <= kLastHour;
    return areHoursSound ? "" : "sessionTimeList needs ascending hours from 0 to 23";
}

void BotDataHandler::SetEvent(const std::string& event) {
    eventId = event;
    statsName = Leaderboards().RequireEvent(event).statisticName;
}

std::vector<CurrentBotDetails> BotDataHandler::GetNumberOfBotData(int count, const std::string& event) {
    SetEvent(event);
    const auto counters =
        Utility::DeserializeObject<std::vector<LeaderBoardPlayerStats>>(defaultLeaderBotStatsData);
    // A negative count gives no bots instead of a huge size.
    std::vector<CurrentBotDetails> bots(std::max(count, 0));
    std::set<std::string> names;
    for (CurrentBotDetails& bot : bots) {
        bot.playerData = DrawProfile(names);
        bot.playerData.leaderBoardPlayerStats = counters;
        bot.scorePerSessionList = GetAllSessionScore(GetBotDetails());
    }
    return bots;
}

const BotDetails& BotDataHandler::GetBotDetails() const {
    return Random::Pick(_botDataSO.botDetailList);
}

std::vector<SessionScoreData> BotDataHandler::GetAllSessionScore(const BotDetails& kind) const {
    const EventData& event = Leaderboards().RequireEvent(eventId);
    std::vector<SessionScoreData> schedule;
    int score = 0;
    // Starts at midnight of the first day, so an event that begins at noon still gets that day's
    // afternoon sessions.
    for (DateTime day = event.startDate.GetDate(); day < event.endDate; day = day.AddDays(1)) {
        const std::vector<int> points = GetKillPerSessionList(kind);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Points are added only for sessions strictly inside the event. If it starts at 10:00
            // and the hours are 9, 14 and 20 with 4, 5 and 8 points, the first day yields 5 at
            // 14:00 and 13 at 20:00; the 4 are never counted.
            if (const DateTime time = day.AddHours(kind.sessionTimeList[i]);
                event.startDate < time && time < event.endDate)
                schedule.push_back({time, score += points[i]});
        }
    }
    return schedule;
}

std::vector<int> BotDataHandler::GetKillPerSessionList(const BotDetails& kind) const {
    const float scorePerGame = kind.GetScorePerGame(statsName);
    std::vector<int> points;
    for (const int games : AddGamesToSessions(kind))
        points.push_back(static_cast<int>(std::lrint(static_cast<float>(games) * scorePerGame)));
    return points;
}

std::vector<int> BotDataHandler::AddGamesToSessions(const BotDetails& kind) {
    std::vector<int> games = GenerateGamesPerSession(kind);
    // Each session already has one game, and the loop scatters the rest at random. With 3
    // sessions, 10 games a day and a roll of -1, the total is 9, so 6 are handed out. A total
    // below the number of sessions takes nothing away.
    const int total = kind.noOfGamePerDay + Random::Int(-kind.offset, kind.offset);
    for (auto played = std::ssize(games); played < total; ++played)
        ++Random::Pick(games);
    return games;
}

std::vector<int> BotDataHandler::GenerateGamesPerSession(const BotDetails& kind) {
    return std::vector<int>(kind.sessionTimeList.size(), 1);
}

std::vector<int> BotDataHandler::GetUpdatedAllBotData(const std::vector<CurrentBotDetails>& bots,
                                                      const std::string& event) {
    SetEvent(event);
    std::vector<int> scores;
    for (const CurrentBotDetails& bot : bots)
        scores.push_back(GetCurrentSessionScore(bot));
    return scores;
}

// The schedule is cumulative and holds only sessions inside the event, so the last one begun is the total,
// however long ago it was and however late the board is read.
int BotDataHandler::GetCurrentSessionScore(const CurrentBotDetails& bot) {
    // Stays 0 until the first session has begun.
    int score = 0;
    for (const SessionScoreData& session : bot.scorePerSessionList) {
        if (CustomTimer::HasReached(session.sessionTime))
            score = session.score;
    }
    return score;
}

CurrentBotDetails& BotDataHandler::GetUpdatedPlayerData(CurrentBotDetails& bot) {
    // Counted before lastSessionIndex moves, as the count starts from it. A second call before
    // another session begins finds 0 sessions and adds nothing.
    const int sessions = GetOffLineSessionCount(bot);
    bot.lastSessionIndex += sessions;
    for (PlayerStats& stats : bot.playerData.playerStats) {
        const Growth* growth = std::ranges::find(kGrowths, stats.playerStatsType, &Growth::statistic);
        if (growth != std::end(kGrowths))
            stats.StatsAmount =
                std::max(0, stats.StatsAmount + GetRandomStats(growth->low, growth->high, sessions));
    }
    return bot;
}

int BotDataHandler::GetOffLineSessionCount(const CurrentBotDetails& bot) {
    int count = 0;
    // Starts after the last session counted and stops at the first still to come. With index 1 and
    // sessions 0 to 3 begun, it counts 2, and the caller moves the index to 3. An index of -1
    // wraps round to 0 here, so counting starts at the first session.
    for (std::size_t i = static_cast<std::size_t>(bot.lastSessionIndex) + 1;
         i < bot.scorePerSessionList.size() &&
         CustomTimer::HasReached(bot.scorePerSessionList[i].sessionTime);
         ++i)
        ++count;
    return count;
}

int BotDataHandler::GetRandomStats(int low, int high, int count) {
    int sum = 0;
    // Every session has its own roll: 3 sessions with bounds 0 and 3 add between 0 and 6.
    for (int i = 0; i < count; ++i)
        sum += Random::Int(low, high);
    return sum;
}

void BotDataHandler::GetJson() {
    // GetNumberOfBotData reads this string, not the list, so changes to the list reach new bots
    // only after this has run.
    defaultLeaderBotStatsData = Utility::SerializeObject(defaultLeaderBoardPlayerStats);
}

}  // namespace Zuvo::NewLeaderboard
