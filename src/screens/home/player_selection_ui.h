#pragma once

#include "core/behaviour.h"

namespace Zuvo::Dadova {

// One seat's row in the pass-and-play set-up, with its colour picker.
class PlayerSelectionUI : public CustomBehaviour {
public:
    int index = 0;
    Ref<Node> colorSelection;
    Ref<Image> baseColor, themeColor;
    Ref<InputField> playerName;

    void OnColorSelectionButtonClick();
    void OnColorButtonClick(int colorIndex);

    void OnUpdate() override;
    void OnDisable() override { colorSelection->SetActive(false); }

private:
    std::uint64_t _openedInFrame = 0;
};

}  // namespace Zuvo::Dadova
