/*
 * Checks a typed name and stores it through the profile manager, or shows the reason for the
 * refusal and puts the stored name back. Text is decoded from UTF-8 before it is checked or
 * counted, since an accented letter takes more than one byte.
 */
#include "inventory/profile/player_name_edit_view.h"

#include <algorithm>

#include "core/lookup.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "inventory/home_chrome.h"
#include "inventory/profile/player_profile_button.h"
#include "inventory/profile/player_profile_manager.h"

namespace Zuvo::PlayerProfile {

namespace {

// Listed one by one, since they form no range of their own. Other accented letters, such as ç, are
// refused.
constexpr std::u32string_view kSpanishLetters = U"ÁÉÍÓÚÜÑáéíóúüñ";

bool IsNameLetter(char32_t letter) {
    return (letter >= U'A' && letter <= U'Z') || (letter >= U'a' && letter <= U'z') ||
           kSpanishLetters.find(letter) != kSpanishLetters.npos;
}

}  // namespace

// True for an empty text, which has no letter to refuse, so the caller tests for emptiness itself.
bool PlayerNameEditView::HasValidCharaters(std::string_view text) {
    return std::ranges::all_of(engine::DecodeUtf8(text), IsNameLetter);
}

// Peña, for example, counts as four letters though it takes five bytes.
int PlayerNameEditView::CountLetters(std::string_view text) {
    return static_cast<int>(engine::DecodeUtf8(text).size());
}

void PlayerNameEditView::SetPlayerNameText() {
    const auto& profile = InHome<PlayerProfileManager>();
    // The field stops where a name must, rather than take letters that the name would then refuse.
    _playerNameInputField->characterLimit = profile.maxPlayerNameLength;
    _playerNameInputField->SetText(profile.playerData.playerName);
}

void PlayerNameEditView::OnApplyButtonClick() {
    auto& profile = InHome<PlayerProfileManager>();
    const std::string name = _playerNameInputField->GetText();
    if (!HasValidCharaters(name)) {
        Log::Info("entered..");
        return Refuse("Name should not contain special characters");
    }
    if (name.empty())
        return Refuse("Name should not be empty");
    // A name of exactly the limit passes: with a limit of 10, ten letters are stored and eleven
    // refused.
    if (CountLetters(name) > profile.maxPlayerNameLength)
        return Refuse("Maximum length of name should be", std::to_string(profile.maxPlayerNameLength));
    profile.SetPlayerName(name);
    InScene<PlayerProfileButton>().SetView();
}

void PlayerNameEditView::Refuse(const std::string& term, const std::string& value) {
    Dadova::HomeChrome::ShowToast(term, value);
    SetPlayerNameText();
}

}  // namespace Zuvo::PlayerProfile
