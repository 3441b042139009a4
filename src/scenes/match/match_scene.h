#pragma once

// What the four match scenes are put together from.
#include <string>

#include "match/turns/turn_manager.h"

namespace Zuvo::Dadova {

class BackHandler;
class DiceRollManipulator;
class GameOverHandler;
class GamePlayView;
class PlayerManager;
class PlayerUIManager;

// The side of the board's picture, which lies at the centre of the canvas, and the height of a cell.
constexpr float kBoardSide = 1056;
constexpr float kCellSize = kWorldUnit / 2;

// Sorting orders within the board's layer; the board and resting pawns are at 0.
constexpr int kBoardEffectOrder = 4, kSeatPanelOrder = 6, kMoveChoiceOrder = 10;

struct MatchScene {
    // Centred on the board and never turned. Seats are created under `seats`.
    Node& table;
    Node& seats;
    // Each covers the canvas.
    Node& hud;
    Node& popups;
    BackHandler& back;
    GamePlayView& view;
    PlayerUIManager& panels;
    TurnManager& turns;
    GameOverHandler& gameOver;
    DiceRollManipulator& weighting;
};

// The library, the board, the match engine, the back list and the toast. A scene adds its seat list, its
// panels, its result popups and its menu.
MatchScene AddMatchTable(Node& scene, std::string libraryId);

template <class SeatList>
SeatList& AddSeatList(const MatchScene& match) {
    SeatList& list = match.seats.Add<SeatList>();
    match.turns.basePlayerManager = list;
    return list;
}

// Gives a seat its four pawns; for seat templates.
void AddPawns(BasePlayer& seat);
// Fills a pass-and-play seat list and adds its four panels.
void AddPassAndPlaySeats(const MatchScene& match, PlayerManager& seats);
// The menu button with the menu, settings, quit and rule popups, and with --dev the developer panels.
void AddMatchMenu(const MatchScene& match);

void BuildOfflineGamePlayScene(Node& scene);
void BuildFakeGamePlayScene(Node& scene);

// The managers that outlive a match, for the kept "Home" library.
void AddMatchServices(Node& kept);

}  // namespace Zuvo::Dadova
