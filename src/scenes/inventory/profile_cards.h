#pragma once

#include "inventory/profile/tab.h"
#include "scenes/inventory/pieces.h"

namespace Zuvo::Dadova {

// A grid of two columns for AddStatistic, which returns the figure.
Node& AddStatisticsGrid(Node& parent, Vec2 cell);
// A stacked one puts its picture above its words, larger, for a tile that is tall.
Text& AddStatistic(Node& grid, const std::string& term, Sprite icon, bool isStacked = false);

// A button in `row` for that page.
PlayerProfile::Tab AddTab(Node& row, const std::string& name, Node& page, Action action);

}  // namespace Zuvo::Dadova
