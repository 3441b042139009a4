#pragma once

#include "core/behaviour.h"
#include "platform/analytics.h"

namespace Zuvo::Plugins_GameAnalytics {

// Starts the design and resource service and passes events to it.
class GameAnalyticsManager : public Component {
public:
    void Init();

    void NewDesignEvent(const std::string& id, std::optional<float> value = {},
                        const platform::ExtraFields& extra = {});
    // Takes one to three names, from the broadest to the narrowest.
    void NewProgressionEvent(platform::ProgressionStatus status, const std::vector<std::string>& names,
                             std::optional<int> score = {}, const platform::ExtraFields& extra = {});
    void NewResourceEvent(platform::ResourceFlow flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId);
};

}  // namespace Zuvo::Plugins_GameAnalytics
