/*
 * Builds the long-lived game services under one library node: the wallet, the collections, the
 * profile, the chests, XP and bot data. A manager is created first, then filled with tuning from
 * JSON. Where a manager or handler has GetJson called here, that call comes last, so whatever it
 * reads from the object is already set. AddInventoryServices is the one entry point and fixes the
 * order in which the managers appear.
 */
#include "scenes/inventory/services.h"

#include "core/tuning.h"
#include "core/wallet/data_handlers.h"
#include "core/wallet/data_manager.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/collection/catalogue_data_handlers.h"
#include "inventory/collection/collection_handler.h"
#include "inventory/profile/player_name_edit_view.h"
#include "inventory/profile/player_profile_manager.h"
#include "inventory/xp/xp_handler.h"
#include "match/saved_match_check.h"
#include "online/bots/bot_data_generator.h"
#include "scenes/inventory/emote.h"
#include "scenes/scenes.h"

namespace Zuvo::Dadova {

using namespace ChestSystem;
using namespace CollectionSystem;
using namespace PlayerProfile;

namespace {

using Items = std::vector<CurrentCardFacesDetails>;

// The starting contents of a wallet: currencies are reward entries, while the other families share
// one item type and so can go through AddFamily.
struct WalletDefaults {
    std::vector<RewardData> currencies;
    Items avatars, frames, boards, dice, tokens, emotes;
};
// Boost.Describe knows only the fields listed here, so a new field must be added to this list too
// before code that walks the description can see it.
BOOST_DESCRIBE_STRUCT(WalletDefaults, (), (currencies, avatars, frames, boards, dice, tokens, emotes))

struct ProfileDefaults {
    // With the default of 0, a name with even one counted letter is over the limit in FindFault,
    // so the tuning has to supply a real value.
    int maxPlayerNameLength = 0;
    PlayerData playerData;
    NewPlayerNames newPlayerNames;

    // Every drawn name must be one that the player could also have typed.
    std::string FindFault() const {
        // Tries each start with each end, so 20 starts and 30 ends make 600 names, and stops at
        // the first bad one. If either list is empty there are no pairs, and the result is the
        // empty string that means no fault.
        for (const std::string& start : newPlayerNames.starts) {
            for (const std::string& end : newPlayerNames.ends) {
                const std::string name = start + end;
                if (PlayerNameEditView::CountLetters(name) > maxPlayerNameLength ||
                    !PlayerNameEditView::HasValidCharaters(name))
                    return "newPlayerNames: " + name + " is not a name that the player could type";
            }
        }
        return "";
    }
};
BOOST_DESCRIBE_STRUCT(ProfileDefaults, (), (maxPlayerNameLength, playerData, newPlayerNames))

template <class Handler>
void AddFamily(DataManager& store, const char* key, const Items& start) {
    // Works for a handler type that has these two fields and GetJson. GetJson takes no arguments,
    // so the key and the starting items must be on the handler before it is called.
    auto& handler = store.GetNode().Add<Handler>();
    handler.dataHandlerPrefsKey = key;
    handler.rewardItemDatas = start;
    handler.GetJson();
    store._dataHandlers.emplace_back(handler);
}

void AddWallet(Node& library) {
    const auto start = LoadTuning<WalletDefaults>("defaults/wallet.json");
    auto& store = AddManager<DataManager>(library, "DataManager");
    store.rewardSpriteDataSO = RewardSpriteDataSO::Load();
    store.findSavedMatchFault = FindPassAndPlayFault;

    // Currencies are set up by hand because their defaults have another type and go into another
    // field than the one AddFamily fills.
    auto& currencies = store.GetNode().Add<PlayerDataHandler>();
    currencies.dataHandlerPrefsKey = "walletCurrencies";
    currencies.defaultRewardDataList = start.currencies;
    currencies.GetJson();
    store._dataHandlers.emplace_back(currencies);

    AddFamily<AvatarDataHandler>(store, "walletAvatars", start.avatars);
    AddFamily<FrameDataHandler>(store, "walletFrames", start.frames);
    AddFamily<BoardDataHandler>(store, "walletBoards", start.boards);
    AddFamily<DiceDataHandler>(store, "walletDice", start.dice);
    AddFamily<TokenDataHandler>(store, "walletTokens", start.tokens);
    AddFamily<EmoteDataHandler>(store, "walletEmotes", start.emotes);
}

EmotesSO LoadEmotes() {
    auto emotes = LoadTuning<EmotesSO>("catalogues/emotes.json");
    for (EmoteGroupDetails& group : emotes._emoteGroupList) {
        // Both loops go by reference, because the template is written into the loaded catalogue
        // itself; with copies the returned emotes would have none.
        for (EmoteDetails& emote : group.emoteDetailsList)
            emote.emoteAnimationTemplate = EmoteTemplate(emote.emoteSprite);
    }
    return emotes;
}

void AddCollections(Node& library) {
    auto& collection = AddManager<CollectionHandler>(library, "CollectionHandler");
    Node& node = collection.GetNode();

    // The four handlers sit on the same node as the collection. Each member must be assigned
    // before the lines below it reach through it to set its catalogue.
    collection._diceHandler = node.Add<DiceHandler>();
    collection._diceHandler->_diceSO = LoadTuning<DiceSO>("catalogues/dice.json");
    collection._diceHandler->_diceFacesSO = LoadTuning<FacesSO>("catalogues/dice_faces.json");

    collection._tokenHandler = node.Add<TokenHandler>();
    collection._tokenHandler->spriteSO = SpriteSO::Load();
    collection._tokenHandler->_tokenSO = LoadTuning<TokenSO>("catalogues/tokens.json");
    collection._tokenHandler->_tokenFacesSO = LoadTuning<FacesSO>("catalogues/token_colors.json");

    collection._boardHandler = node.Add<BoardHandler>();
    collection._boardHandler->_boardSO = LoadTuning<BoardSO>("catalogues/boards.json");

    collection._emoteHandler = node.Add<EmoteHandler>();
    collection._emoteHandler->_emotesSO = LoadEmotes();
}

void AddProfile(Node& library) {
    auto& profile = AddManager<PlayerProfileManager>(library, "PlayerProfileManager");
    profile.profileDataSO._avatarsDataSO = LoadTuning<AvatarsDataSO>("catalogues/avatars.json");
    profile.profileDataSO._frameDataSO = LoadTuning<FrameDataSO>("catalogues/frames.json");
    profile.countrySO = LoadTuning<CountrySO>("catalogues/countries.json");

    const auto start = LoadTuning<ProfileDefaults>("defaults/profile.json");
    profile.maxPlayerNameLength = start.maxPlayerNameLength;
    profile._defaultPlayerData = start.playerData;
    profile.newPlayerNames = start.newPlayerNames;
    // Comes after the name limit, the default player data and the name lists, since the call can
    // only use what the profile already holds.
    profile.GetJson();
}

void AddChests(Node& library) {
    const ChestTuning tuning = ChestTuning::Load();
    auto& chests = AddManager<ChestSystemManager>(library, "ChestSystemManager");
    chests.chestDataSO.chest = tuning.chest;
    chests.duplicateRewardSO.duplicateRewardConversionList = tuning.duplicateRewardConversionList;
    // Numbers the slots from zero, so a tuning value of 4 gives slots 0, 1, 2 and 3, and zero
    // gives none. The slots have to exist before GetJson runs.
    for (int index = 0; index < tuning.defaultSlots; ++index)
        chests.allSlotData.slotDataList.emplace_back().slotIndex = index;
    chests.GetJson();
}

}  // namespace

void AddInventoryServices(Node& library) {
    AddWallet(library);
    AddCollections(library);
    AddProfile(library);
    AddChests(library);
    // XP gets only its level table here, and the bot generator loads its own tuning; GetJson is
    // not called for either of them.
    AddManager<XPSystem::XPHandler>(library, "XPHandler")._xpSO = LoadTuning<XPSystem::XPSO>("levels.json");
    AddManager<BotDataGenerator>(library, "BotDataGenerator").LoadTuning();
}

}  // namespace Zuvo::Dadova
