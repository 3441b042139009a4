#pragma once

#include "core/shell/base_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/ads.h"

namespace Zuvo::Dadova::Plugins {

// Our own full-screen ad, for a platform whose ad service has no screen. Closing it early earns nothing.
class AdCardView : public BaseView {
public:
    static constexpr float kLengthSeconds = 5;

    // False while another ad is showing.
    bool Present(platform::AdViewing viewing);
    void HideView() override;

    Ref<Text> countdownText;
    Ref<Image> countdownRing;
    // Shown before and after the end.
    Ref<Node> waitingGroup;
    Ref<Node> earnedGroup;

private:
    Task Run();

    platform::AdViewing _viewing;
};

}  // namespace Zuvo::Dadova::Plugins
