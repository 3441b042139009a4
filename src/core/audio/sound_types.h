/*
 * Names the kinds by which sound effects and music are looked up, with None for an event or a
 * state that has no kind.
 */
#pragma once

namespace Zuvo {

enum class SFXType {
    // At -1, None leaves the real kinds to count from 0.
    None = -1,
    Clicked,
    Kill,
    Popup,
    CardDistribution,
    Chest,
    CoinSFX,
    GemCollection,
    InfoCard,
    Star,
    BackgroundMain,
    DiceRoll,
    PlayerTurn,
    PointForKill,
    TokenKill,
    TokenReachHome,
    TokenReturnToStart,
    GamePlayBackground,
    ChestDrop,
    Joker,
    TokenMove,
};

enum class MusicType { None = -1, HomeBackground, CoreGamePlay, HotplateBackground };

}  // namespace Zuvo
