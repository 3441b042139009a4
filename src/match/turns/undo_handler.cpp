/*
 * Keeps the number of undos left in the preferences and prices the next one from it, so using an
 * undo also moves on to the next price.
 */
#include "match/turns/undo_handler.h"

#include "core/device.h"
#include "core/enum_name.h"
#include "core/wallet/reward_data.h"
#include "match/lookup.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::Dadova {

int UndoHandler::GetCurrentGameUndoCountPrefs() const {
    // A missing key reads as the full budget. Clamping a stray stored value keeps the index in
    // GetCostOfUndo from going negative.
    return std::clamp(Prefs().GetInt(CURRENT_GAME_UNDO_COUNT, defaultUndoCount), 0, defaultUndoCount);
}

void UndoHandler::SetCurrentGameUndoCountPrefs(int count) {
    Prefs().SetInt(CURRENT_GAME_UNDO_COUNT, count);
}

int UndoHandler::GetCostOfUndo() const {
    // With a default of 3 and 2 left, 1 is spent and undoCostList[1] applies.
    const int spent = defaultUndoCount - GetCurrentGameUndoCountPrefs();
    return spent < std::ssize(undoCostList) ? undoCostList[spent] : 0;
}

void UndoHandler::OnUndoUsed(int requireGem) {
    using namespace Analytics;
    SetCurrentGameUndoCountPrefs(GetCurrentGameUndoCountPrefs() - 1);
    const GameData& settings = MatchSettings();
    auto& analytics = InLoading<GamePlayAnalyticsHandler>();
    analytics.UndoUsed(NameOf(settings.gameMode), NameOf(settings.playMode), settings.entryFee);
    analytics.GemSpend(GemSpendLocation::UndoPurchase, requireGem);
    InLoading<AnalyticsManager>().NodeBaseSinkResourceEvent(kGem, requireGem, ResourceLocation::Undo,
                                                            std::to_string(settings.entryFee));
}

}  // namespace Zuvo::Dadova
