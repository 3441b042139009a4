/*
 * Reduces text, profiles and settings received from other devices to bounded values. ReadProfile
 * parses a profile, or falls back on a default one, and passes it through BoundProfile, which
 * shortens names and lists and empties ids that cannot be real. IsOffered compares a room's
 * settings with the known variants, modes and fees.
 */
#include "online/peer_input.h"

#include <algorithm>

#include "core/json/engine_types.h"
#include "core/lookup.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/results/winning_reward_handler.h"

namespace Zuvo::Dadova::PeerInput {
namespace {

constexpr std::size_t kLongestId = 40;
constexpr std::size_t kLongestList = 12;

// Control characters, line separators and the marks that turn the direction of writing.
bool IsUnprintable(char32_t character) {
    // Tab and line feed lie below 0x20, so removing this range is part of what keeps a text on one
    // line.
    return character < 0x20 || (character >= 0x7f && character < 0xa0) ||
           (character >= 0x2028 && character <= 0x202e);
}

template <class T>
void BoundList(std::vector<T>& list) {
    // Taking the smaller size means that the list never grows: 20 entries become 12, and 5 stay 5.
    list.resize(std::min(list.size(), kLongestList));
}

// Catalogue ids are short, so a long one names nothing and may as well be empty.
void BoundId(std::string& id) {
    // The byte length is tested first, so an overlong id is never decoded. The comparison then
    // catches ids that cleaning would change.
    if (id.size() > kLongestId || id != BoundText(id, kLongestId))
        id.clear();
}

}  // namespace

std::string BoundText(const std::string& text, std::size_t characters) {
    // Works on whole characters, so the cut cannot split a UTF-8 sequence. Unprintable ones go
    // first and do not use up the limit: with a limit of 3, "a", a line feed and "bcd" give "abc".
    std::u32string line = DecodeUtf8(text);
    std::erase_if(line, IsUnprintable);
    return EncodeUtf8(line.substr(0, characters));
}

PlayerProfile::PlayerData BoundProfile(PlayerProfile::PlayerData profile) {
    const int longestName = InHome<PlayerProfile::PlayerProfileManager>().maxPlayerNameLength;
    profile.playerName = BoundText(profile.playerName, longestName);
    // Tested after the cleaning, so a name made up of control characters gets the substitute as
    // well.
    if (profile.playerName.empty())
        profile.playerName = Localization::Translate("Nameless player");
    profile.signature = BoundText(profile.signature, kLongestPhrase);
    for (std::string* id : {&profile.id, &profile.avatarId, &profile.frameId, &profile.activeDiceId,
                            &profile.activeTokenId, &profile.activeBoardId, &profile.currentSelectedCountry})
        BoundId(*id);
    BoundList(profile.playerStats);
    BoundList(profile.leaderBoardPlayerStats);
    if (profile.currentEmotesData) {
        BoundList(profile.currentEmotesData->curreEmoteDack);
        for (auto& slot : profile.currentEmotesData->curreEmoteDack) {
            BoundId(slot.emoteGroupId.stringId);
            BoundId(slot.emoteId.stringId);
        }
    }
    return profile;
}

PlayerProfile::PlayerData ReadProfile(const std::string& text) {
    // The default profile is bounded too, which is how it gets its substitute name.
    return BoundProfile(Parse<PlayerProfile::PlayerData>(text).value_or(PlayerProfile::PlayerData{}));
}

bool IsOffered(const GameData& settings) {
    // The modes may be integers cast from room properties, so values outside the enumerations can
    // arrive here.
    const bool isVariant = settings.gameMode == GameMode::Classic || settings.gameMode == GameMode::Spanish;
    const bool isMode = settings.playMode >= PlayMode::TwoPlayer && settings.playMode <= PlayMode::Team;
    const std::vector<int> fees = InHome<WinningRewardHandler>().GetEntryAmountList();
    return isVariant && isMode && std::ranges::count(fees, settings.entryFee) > 0;
}

}  // namespace Zuvo::Dadova::PeerInput
