/*
 * Creates the sound manager on the kept library and fills its two tables, which tie asset paths to
 * the types of effects and music. A new effect or track needs a row here that joins its enumerator
 * to a path.
 */
#include "core/audio/sound_manager.h"
#include "scenes/loading/loading_scene.h"

namespace Zuvo::Dadova {

void AddAudio(Node& kept) {
    auto& sounds = AddManager<SoundManager>(kept, "SoundManager");
    // The true after a path is given to the chest alone among the effects, and to all three music
    // tracks below; the other rows leave that value at its default.
    sounds.fmodSoundEventList = {
        {{"sfx/clicked"}, SFXType::Clicked},
        {{"sfx/popup"}, SFXType::Popup},
        {{"sfx/card_distribution"}, SFXType::CardDistribution},
        {{"sfx/chest", true}, SFXType::Chest},
        {{"sfx/gem_collection"}, SFXType::GemCollection},
        {{"sfx/star"}, SFXType::Star},
        {{"sfx/dice_roll"}, SFXType::DiceRoll},
        {{"sfx/player_turn"}, SFXType::PlayerTurn},
        {{"sfx/point_for_kill"}, SFXType::PointForKill},
        {{"sfx/token_kill"}, SFXType::TokenKill},
        {{"sfx/token_reach_home"}, SFXType::TokenReachHome},
        {{"sfx/token_return_to_start"}, SFXType::TokenReturnToStart},
        {{"sfx/chest_drop"}, SFXType::ChestDrop},
        {{"sfx/joker"}, SFXType::Joker},
        {{"sfx/token_move"}, SFXType::TokenMove},
    };
    sounds.fmodMusicEventList = {
        {{"music/home_background", true}, MusicType::HomeBackground},
        {{"music/core_game_play", true}, MusicType::CoreGamePlay},
        {{"music/hotplate_background", true}, MusicType::HotplateBackground},
    };
}

}  // namespace Zuvo::Dadova
