#include "screens/home/player_selection_ui.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "screens/home/offline_play_selection_view.h"

namespace Zuvo::Dadova {

void PlayerSelectionUI::OnColorSelectionButtonClick() {
    colorSelection->SetActive(true);
    _openedInFrame = Time::GetFrame();
}

void PlayerSelectionUI::OnColorButtonClick(int colorIndex) {
    FindObjectFromLibrary<OfflinePlaySelectionView>()->SetTokenColor(index, colorIndex);
    colorSelection->SetActive(false);
}

// A press anywhere else closes the picker. A press that is released in the same frame has already been
// handled as a tap, which may have opened it.
void PlayerSelectionUI::OnUpdate() {
    if (!Input::WasPointerPressed() || _openedInFrame == Time::GetFrame())
        return;
    const Ref<Node> pressed = Input::GetSelected();
    if (!pressed || !pressed->IsWithin(*colorSelection))
        colorSelection->SetActive(false);
}

}  // namespace Zuvo::Dadova
