/*
 * Plays the match's sounds and words its toasts. ShowSeatToast picks the wording by whether the
 * player at this device is the doer, the other seat or neither, and ShowToast drops the message
 * when the scene has no toast.
 */
#include "match/feedback.h"

#include "core/audio/sound_manager.h"
#include "core/shell/overlays.h"
#include "match/lookup.h"
#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {

void PlaySound(SFXType type) {
    Sounds().PlaySfx(type);
}

void ShowToast(const std::string& term, Caption value1, Caption value2, Caption value3) {
    if (const Ref<IToast> toast = CustomBehaviour::FindObjFromLibrary<IToast>())
        toast->ShowView(term, std::move(value1), std::move(value2), std::move(value3));
}

namespace {

bool IsOwnSeat(const ComponentId& colorId) {
    const std::optional<ComponentId> own = SeatList().GetOwnSeatId();
    // With no own seat this is false for every colour, so the neutral term is used.
    return own && own->stringId == colorId.stringId;
}

Caption SeatName(const ComponentId& colorId) {
    const std::optional<std::string> name = SeatList().GetPlayerNameById(colorId.stringId);
    // A seat without a name, or with an empty one, is called by the term for its colour.
    return name && !name->empty() ? Caption(*name) : Term(colorId.stringId);
}

}  // namespace

void ShowSeatToast(const std::string& term, const ComponentId& doer, Caption amount,
                   const ComponentId* other) {
    // The doer is checked first: "Get kill bonus" becomes "Get kill bonus you" for the doer and
    // "Get kill bonus yours" for the other seat.
    const std::string person = IsOwnSeat(doer) ? " you" : other && IsOwnSeat(*other) ? " yours" : "";
    ShowToast(term + person, SeatName(doer), std::move(amount), other ? SeatName(*other) : Caption());
}

}  // namespace Zuvo::Dadova
