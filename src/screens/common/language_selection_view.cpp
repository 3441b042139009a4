/*
 * Lets the player pick a language and puts the pick in force. A tapped SetLanguage raises its code
 * as an event; the view listens while enabled, remembers the code and marks the matching button.
 * Only OK stores the code, and it then applies it through RestoreLanguage, which also serves when
 * nothing has been picked yet. Closing in either way ends the first-run pick.
 */
#include "screens/common/language_selection_view.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/device.h"
#include "core/event_manager.h"
#include "core/lookup.h"
#include "platform/system.h"

namespace Zuvo::Dadova {
namespace {

constexpr const char* kPickedKey = "CanShowLanguageSelectionView";
constexpr const char* kLanguageKey = "Language";

// The code of the table that serves the language; empty when there is none.
std::string FindTable(const std::string& language) {
    const std::vector<std::string> tables = Localization::GetLanguages();
    // The full code is tried before its part ahead of the hyphen: "es-MX" looks for "es-MX", then
    // "es". Without a hyphen find gives npos, and the same code is just tried twice.
    for (const std::string& code : {language, language.substr(0, language.find('-'))}) {
        if (std::ranges::count(tables, code))
            return code;
    }
    return {};
}

}  // namespace

void SetLanguage::ApplyLanguage() {
    // A language that no table serves is not proposed. The code is raised as written, region
    // included, since the view compares it with the buttons' codes.
    if (!FindTable(_Language).empty())
        EventManager::RaiseOnLanguageChange(_Language);
}

// Every table words these terms alike, so that each language reads in its own tongue.
void LanguageButtonView::SetLanguageText() {
    text->SetTerm("Language " + setLanguage->_Language);
}

bool LanguageSelectionView::CanShow() {
    return Prefs().GetInt(kPickedKey) == 0;
}

void LanguageSelectionView::SetCanShow(bool canShow) {
    // Stored in reverse of its key's name: 1 means that the pick is done, and 0 that it is still
    // due.
    Prefs().SetInt(kPickedKey, !canShow);
}

// Until the player picks one, the game speaks the system's language when it has a table for it.
void LanguageSelectionView::RestoreLanguage() {
    const std::string picked = Prefs().GetString(kLanguageKey);
    const std::string code = FindTable(picked.empty() ? Device().system.GetLanguage() : picked);
    // With no table for the language, the one in force stays. This also holds for a stored pick,
    // which doesn't fall back on the system's language.
    if (!code.empty())
        Localization::SetLanguage(code);
}

void LanguageSelectionView::OnEnable() {
    EventManager::onLanguageChange->Subscribe(Bind(*this, &LanguageSelectionView::Event_OnLanguageChange));
}

void LanguageSelectionView::OnDisable() {
    EventManager::onLanguageChange->Unsubscribe(Bind(*this, &LanguageSelectionView::Event_OnLanguageChange));
}

void LanguageSelectionView::ShowView() {
    previouslanguage = Localization::GetLanguage();
    SetLanguageButtons();
    BaseView::ShowView();
    // Calling the handler directly marks the current language and selects it, so that OK without a
    // tap stores that one.
    Event_OnLanguageChange(previouslanguage);
}

void LanguageSelectionView::SetLanguageButtons() {
    for (const Ref<LanguageButtonView>& button : languageButtonsView)
        button->SetLanguageText();
}

void LanguageSelectionView::Event_OnLanguageChange(const std::string& language) {
    selectedLanguage = language;
    for (const Ref<LanguageButtonView>& button : languageButtonsView)
        button->selectedObject->SetActive(button->setLanguage->_Language == language);
}

void LanguageSelectionView::OnOkClick() {
    if (!selectedLanguage.empty()) {
        Prefs().SetString(kLanguageKey, selectedLanguage);
        // Reads the key written just above, so the store has to come first.
        RestoreLanguage();
    }
    OnCloseClick();
}

void LanguageSelectionView::OnCloseClick() {
    // Done on every close, with or without OK, so that the first-run pick is not asked for again.
    SetCanShow(false);
    HideView();
    ButtonClick();
}

void LanguageSelectionView::ButtonClick() {
    if (const auto sounds = FindObjectFromOtherSceneLibrary<SoundManager>(Constants::LOADING_SCENE))
        sounds->PlaySfx(SFXType::Clicked);
}

}  // namespace Zuvo::Dadova
