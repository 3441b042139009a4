/*
 * Remembers whether the terms were accepted, and starts the loading once they are.
 */
#include "screens/popups/terms_and_condition_view.h"

#include "core/audio/sound_manager.h"
#include "core/device.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "screens/loading/loading_manager.h"

namespace Zuvo::Dadova {
namespace {

constexpr const char* kAcceptedKey = "CanShow";

}  // namespace

bool TermsAndConditionView::CanShow() {
    // The key holds the reverse of its name: 0 means still to be shown, 1 means accepted.
    return Prefs().GetInt(kAcceptedKey) == 0;
}

void TermsAndConditionView::SetCanShow(bool canShow) {
    Prefs().SetInt(kAcceptedKey, !canShow);
}

void TermsAndConditionView::OnAgreeButtonClicked() {
    Sounds().PlaySfx(SFXType::Clicked);
    // Stored before loading starts, so the acceptance is already on record when the loading
    // manager runs.
    SetCanShow(false);
    HideView();
    FindObjectFromLibrary<LoadingManager>()->StartLoading();
}

void TermsAndConditionView::OnPrivacyPolicyClick() {
    Device().links.Open(Device().settings.privacyUrl);
}

}  // namespace Zuvo::Dadova
