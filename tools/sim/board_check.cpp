/*
 * Replays the JSON lines of a trace on a board of its own and collects a message for each line
 * that contradicts it. A line with "pawns" is first compared with the followed board and then
 * replaces it, so one mismatch does not spread to later lines. A "roll" refills the dice, each
 * "pawn" move spends from them and shifts one pawn, and "left" takes a colour off the board.
 */
#include "sim/board_check.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace sim {
namespace {

using Json = nlohmann::json;

constexpr int kBase = -1, kHome = 71;
constexpr int kOutRoll = 5;
constexpr int kHomeBonus = 10, kCaptureBonus = 20;

// The dice of the roll that the moves since have not spent yet.
struct Roll {
    std::string seat;
    std::vector<int> dice;

    // Bonus amounts pass without touching the dice. Otherwise a matching die goes first, and a
    // pair is tried only to leave the base: for 0, dice 5 and 2 leave the 2, while 2 and 3 are
    // both spent.
    bool Spend(int amount) {
        if (amount == kHomeBonus || amount == kCaptureBonus)
            return true;
        if (const auto die = std::ranges::find(dice, amount == 0 ? kOutRoll : amount); die != dice.end()) {
            dice.erase(die);
            return true;
        }
        const bool isPairForOut = amount == 0 && dice.size() == 2 && dice[0] + dice[1] == kOutRoll;
        if (isPairForOut)
            dice.clear();
        return isPairForOut;
    }
};

// A pawn shown in its base is accepted wherever the board has it, since captures have no line of
// their own here. Once isSame is false, the short circuits keep a missing colour or pawn from
// being indexed.
bool ShowsBoard(const Json& shown, const Json& board) {
    bool isSame = shown.size() == board.size();
    for (const auto& [color, pawns] : board.items()) {
        isSame = isSame && shown.contains(color) && shown[color].size() == pawns.size();
        for (std::size_t i = 0; isSame && i < pawns.size(); ++i)
            isSame = shown[color][i] == pawns[i] || shown[color][i] == kBase;
    }
    return isSame;
}

}  // namespace

std::vector<std::string> FollowBoard(const std::vector<Json>& lines) {
    const std::map<std::string, std::string> teammates{
        {"Red", "Yellow"}, {"Yellow", "Red"}, {"Green", "Blue"}, {"Blue", "Green"}};
    std::vector<std::string> faults;
    const auto fault = [&](std::size_t number, const std::string& why, const Json& board) {
        faults.push_back(std::to_string(number) + ": " + lines[number].dump() + " " + why + " " +
                         board.dump());
    };
    Json board;
    // Unknown after a resume, until the next roll.
    std::optional<Roll> roll;
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const Json& line = lines[number];
        if (line.contains("pawns") && !board.is_null() && !ShowsBoard(line["pawns"], board))
            fault(number, "after", board);
        // Without a roll, moves still shift the pawns but are not held to any dice.
        if (line.contains("resumed") || line.contains("seats"))
            roll.reset();
        if (line.contains("roll"))
            roll = Roll{line["seat"], line["roll"].get<std::vector<int>>()};
        if (line.contains("pawns")) {
            board = line["pawns"];
        } else if (line.contains("pawn") && !board.is_null()) {
            const int amount = line["by"].get<int>();
            if (roll && (roll->seat != line["seat"] || !roll->Spend(amount)))
                fault(number, "is not a move of the roll", Json{{roll->seat, roll->dice}});
            std::string color = line["seat"];
            // Judged before the move is applied, so the move that brings a seat's last pawn home
            // still counts for its own colour.
            if (std::ranges::all_of(board[color], [&](const Json& index) { return index == kHome; }))
                color = teammates.at(color);
            Json& index = board[color][line["pawn"].get<std::size_t>()];
            // From 61, a bonus of 10 gives 71, which is home.
            index = amount == 0 ? 0 : index.get<int>() + amount;
        } else if (line.contains("left")) {
            board.erase(line["left"].get<std::string>());
        }
    }
    return faults;
}

}  // namespace sim
