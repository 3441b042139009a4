#pragma once

#include "core/behaviour.h"

namespace Zuvo::PlayerProfile {

// The field in which the player renames themselves.
class PlayerNameEditView : public CustomBehaviour {
public:
    Ref<InputField> _playerNameInputField;

    void ShowView() { SetPlayerNameText(); }
    void SetPlayerNameText();
    // Stores the typed name, or says why not and puts the stored one back.
    void OnApplyButtonClick();
    // Letters of either language: A to Z, and the accents and ñ of Spanish.
    static bool HasValidCharaters(std::string_view text);
    // In letters, as the field counts them, not in bytes.
    static int CountLetters(std::string_view text);

private:
    void Refuse(const std::string& term, const std::string& value = {});
};

}  // namespace Zuvo::PlayerProfile
