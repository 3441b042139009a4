#pragma once

// The names that the match's headers mention without needing their definitions.
#include "core/behaviour.h"
#include "match/rules/roll_values.h"

namespace Zuvo {
struct PawnSpriteData;
struct PlayerUISpriteData;
struct SpriteSO;
}  // namespace Zuvo

namespace Zuvo::Dadova {

class BasePlayer;
class BasePlayerManager;
class Cell;
class IPawn;
class IPawnLook;
class IPawnTapArea;
class IPlayer;
class ISeatPanel;
class MovementChoicePanelHandler;
class Pawn;
class PawnHomePoint;
class PawnMovementHandler;
class PlayerPath;
struct GamePlayData;
struct UserData;

// In place of a used roll, where a save belongs to no move.
constexpr int kNoRoll = -1;

// The length, in canvas units, that effects on the board are measured in: two cells.
constexpr float kWorldUnit = 96;

}  // namespace Zuvo::Dadova
