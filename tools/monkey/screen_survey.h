#pragma once

#include <set>
#include <string>

#include "drive/driver.h"

namespace monkey {

// Looks over each screen that comes by for what breaks the look: small or clipped text, texts that overlap,
// and small tap targets. It can also keep a picture of every different screen.
class ScreenSurvey {
public:
    // With an empty folder it keeps no pictures.
    explicit ScreenSurvey(std::string shotFolder) : _shotFolder(std::move(shotFolder)) {}

    void Look(drive::Driver& game);
    const std::set<std::string>& GetFindings() const { return _findings; }

private:
    void CheckLabels(const std::vector<engine::VisibleNode>& tree);
    void CheckTargets(const std::vector<engine::VisibleNode>& tree);

    std::string _shotFolder;
    std::set<std::string> _seenControls;
    std::set<std::string> _findings;
    int _shots = 0;
};

}  // namespace monkey
