/*
 * Gathers the ids whose counts the wallet keeps, each handler asking the scene object that holds
 * its catalogue. The catalogues are looked up anew on each call and nothing is cached here, so
 * those objects must be in the scene by the time the ids are asked for.
 */
#include "inventory/collection/catalogue_data_handlers.h"

#include "core/id_lookup.h"
#include "core/lookup.h"
#include "inventory/collection/collection_handler.h"
#include "inventory/profile/player_profile_manager.h"

namespace Zuvo::Dadova {

std::vector<std::string> AvatarDataHandler::GetCatalogueIds() {
    return InScene<PlayerProfile::PlayerProfileManager>().profileDataSO.GetAvatarsDataSO().GetAllAvatarIds();
}

std::vector<std::string> FrameDataHandler::GetCatalogueIds() {
    return InScene<PlayerProfile::PlayerProfileManager>().profileDataSO.GetFrameDataSO().GetAllFrameIds();
}

std::vector<std::string> BoardDataHandler::GetCatalogueIds() {
    return InScene<CollectionSystem::BoardHandler>().GetBoardSO().GetAllBoardIds();
}

std::vector<std::string> DiceDataHandler::GetCatalogueIds() {
    const auto& dice = InScene<CollectionSystem::DiceHandler>();
    // A dice and its faces are counted under separate ids, so both sets are listed; tokens and
    // their colours work the same way.
    return ConcatList::Concat(dice.GetDiceSO().GetDiceDataIds(), dice.GetDiceFacesSO().GetAllFaceDataIds());
}

std::vector<std::string> TokenDataHandler::GetCatalogueIds() {
    const auto& tokens = InScene<CollectionSystem::TokenHandler>();
    return ConcatList::Concat(tokens.GetTokenSO().GetTokenDataIds(),
                              tokens.GetTokenFacesSO().GetAllFaceDataIds());
}

std::vector<std::string> EmoteDataHandler::GetCatalogueIds() {
    return InScene<CollectionSystem::EmoteHandler>().GetEmotesSO().GetAllEmotIds();
}

}  // namespace Zuvo::Dadova
