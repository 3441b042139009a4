#pragma once

#include "core/shell/base_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zuvo::Dadova {

// Proposes one language to the open view.
class SetLanguage : public Component {
public:
    void OnClick() { ApplyLanguage(); }
    void ApplyLanguage();

    // A language code; a region after it, as in "es-MX", is dropped when we have no table for it.
    std::string _Language;
};

class LanguageButtonView : public Component {
public:
    void SetLanguageText();

    Ref<Text> text;
    Ref<Image> buttonImage;
    Ref<Node> selectedObject;
    Ref<SetLanguage> setLanguage;
};

// The language pick, on the first run and from the settings. Nothing changes until OK.
class LanguageSelectionView : public BaseView {
public:
    // Whether the first-run pick is still due.
    static bool CanShow();
    static void SetCanShow(bool canShow);
    // Puts the picked language in force, or before any pick the system's.
    static void RestoreLanguage();

    void ShowView() override;
    // The loading flow waits for the pick, so the back key has to count as one.
    void OnBack() override { OnCloseClick(); }
    void SetLanguageButtons();
    void Event_OnLanguageChange(const std::string& language);
    void OnOkClick();
    void OnCloseClick();
    void ButtonClick();

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<LanguageButtonView>> languageButtonsView;

private:
    std::string previouslanguage;
    std::string selectedLanguage;
};

}  // namespace Zuvo::Dadova
