/*
 * Fills a card from its own copy of a player record and then lets the base view show it. The level
 * title and the flag picture are looked up in the home services by values from that record.
 */
#include "inventory/profile/mini_player_profile_view.h"

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/profile/player_profile_manager.h"
#include "inventory/xp/xp_handler.h"

namespace Zuvo::PlayerProfile {

void MiniPlayerProfileView::ShowView(const PlayerData& playerData) {
    // SetView reads only this copy, so it is taken first; later changes to the caller's record do
    // not reach the card.
    _playerData = playerData;
    SetView();
    BaseView::ShowView();
}

void MiniPlayerProfileView::SetView() {
    using enum PlayerStatsTypes;
    portrait.Show(_playerData);
    _contryFlagImage->SetSprite(
        InHome<PlayerProfileManager>().GetCountrySprite(_playerData.currentSelectedCountry));
    _playerNameText->SetPlainText(_playerData.playerName);

    const std::string title =
        InHome<XPSystem::XPHandler>().GetXpTitle(_playerData.GetPlayerStatsValue(Level));
    // A level without a title gets an empty caption instead of an empty term.
    _signatureText->SetText(title.empty() ? Caption() : Term(title));

    const std::pair<Ref<Text>, PlayerStatsTypes> figures[] = {{_levelText, Level},
                                                              {_totalEarningText, TotalEarnings},
                                                              {_currentGoldText, currentGold},
                                                              {_twoPlayerWinText, TwoPlayerWins},
                                                              {_fourPlayerWinText, FourPlayerWins},
                                                              {_teamWinText, TeamWins},
                                                              {_winStreakText, WinStreak}};
    // A kind that the record lacks shows as 0, which GetPlayerStatsValue returns for it.
    for (const auto& [text, kind] : figures)
        text->SetNumber(_playerData.GetPlayerStatsValue(kind));
}

void MiniPlayerProfileView::ChooseTab(bool isProfile) {
    Sounds().PlaySfx(SFXType::Clicked);
    _profileTab.SetChosen(isProfile);
    _statsTab.SetChosen(!isProfile);
}

}  // namespace Zuvo::PlayerProfile
