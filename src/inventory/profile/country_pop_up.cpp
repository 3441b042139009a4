/*
 * Fills the country picker and applies the player's choice. CountryPopUp binds each row to the
 * catalogue entry at the same index and marks the one saved in the player data. A tapped row
 * reaches the others through onContryChange, to which rows subscribe while enabled.
 */
#include "inventory/profile/country_pop_up.h"

#include "core/audio/sound_manager.h"
#include "core/event_manager.h"
#include "core/lookup.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "inventory/profile/player_profile_manager.h"
#include "inventory/profile/player_profile_view.h"

namespace Zuvo::PlayerProfile {

void CountryDetailsView::OnEnable() {
    EventManager::onContryChange->Subscribe(Bind(*this, &CountryDetailsView::OnContryChnage));
}

void CountryDetailsView::OnDisable() {
    EventManager::onContryChange->Unsubscribe(Bind(*this, &CountryDetailsView::OnContryChnage));
}

void CountryDetailsView::SetView(const CountryDetails& country) {
    CountryName = country.countryName;
    GetNode().SetName(CountryName);
    _countryName->SetTerm(CountryName);
    _countryFlag->SetSprite(country.countryImage);
}

void CountryDetailsView::OnButtonClick_Country() {
    Sounds().PlaySfx(SFXType::Clicked);
    // The event clears the mark of every subscribed row, this one included, so the row marks
    // itself afterwards; the other way round no row would stay marked.
    EventManager::RaiseOnContryChange();
    MarkSelected(true);
    InHome<PlayerProfileManager>().SetCurrentCountry(CountryName);
    InScene<PlayerProfileView>().SetCountryButton();
}

void CountryPopUp::ShowView() {
    // Rows are bound and marked first, since the loop below finds the row to centre on by its
    // mark.
    SetView();
    BaseView::ShowView();
    for (const Ref<CountryDetailsView>& row : countryDetailsViewList) {
        if (row->activeMark->IsActiveSelf())
            list->CenterOn(row->GetNode());
    }
}

void CountryPopUp::SetView() {
    const auto& profile = InHome<PlayerProfileManager>();
    for (std::size_t i = 0; i < countryDetailsViewList.size(); ++i) {
        CountryDetailsView& row = *countryDetailsViewList[i];
        // The list of rows may not be longer than the catalogue: at() throws for a row without a
        // country.
        row.SetView(profile.countrySO.countryDetailsList.at(i));
        row.MarkSelected(row.CountryName == profile.playerData.currentSelectedCountry);
    }
}

}  // namespace Zuvo::PlayerProfile
