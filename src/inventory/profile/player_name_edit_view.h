#pragma once

#include "core/behaviour.h"

namespace Zuvo::PlayerProfile {

// The field in which the player renames themselves.
class PlayerNameEditView : public CustomBehaviour {
public:
    static constexpr std::string_view validCharaterList =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    Ref<InputField> _playerNameInputField;

    void ShowView() { SetPlayerNameText(); }
    void SetPlayerNameText();
    // Stores the typed name, or says why not and puts the stored one back.
    void OnApplyButtonClick();
    static bool HasValidCharaters(std::string_view text) {
        return text.find_first_not_of(validCharaterList) == text.npos;
    }

private:
    void Refuse(const std::string& term, const std::string& value = {});
};

}  // namespace Zuvo::PlayerProfile
