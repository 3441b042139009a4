/*
 * Keeps the list of numbered steps in rising order and writes it to the store after each change.
 * Add puts a step at the end, ForgetUpTo drops them from the front, and FindAfter looks up the
 * successor of a given number.
 */
#include "online/friends/own_steps.h"

#include <algorithm>

#include "core/json/json.h"
#include "core/stored_record.h"

namespace Zuvo::Dadova {
namespace {

// An honest device never has more in flight than one turn holds.
constexpr std::size_t kMostSteps = 64;

}  // namespace

OwnSteps OwnSteps::Load(const std::string& room, int ownSeat) {
    auto kept = LoadStoredRecord<OwnSteps>(kStoreKey);
    // A record of another room or seat, or an overlong one, is ignored in favour of an empty list.
    if (!kept || kept->room != room || kept->ownSeat != ownSeat || kept->steps.size() > kMostSteps)
        return {.room = room, .ownSeat = ownSeat};
    return std::move(*kept);
}

void OwnSteps::Save() const {
    Prefs().SetString(kStoreKey, steps.empty() ? "" : Utility::SerializeObject(*this));
}

void OwnSteps::Add(int number, const rooms::RemoteCall& call) {
    std::vector<int> arguments;
    for (const rooms::Value& argument : call.arguments)
        arguments.push_back(argument.AsInt().value_or(0));
    // Dropping equal and later numbers keeps the list sorted: with 5, 6, 7 held, adding 6 leaves 5
    // and the new 6.
    std::erase_if(steps, [&](const OwnStep& step) { return step.number >= number; });
    steps.push_back(
        {.number = number, .seat = call.object, .name = call.name, .arguments = std::move(arguments)});
    if (steps.size() > kMostSteps)
        steps.erase(steps.begin());
    Save();
}

void OwnSteps::ForgetUpTo(int number) {
    // The front holds the lowest number, so this test spares a needless write.
    if (steps.empty() || steps.front().number > number)
        return;
    std::erase_if(steps, [&](const OwnStep& step) { return step.number <= number; });
    Save();
}

const OwnStep* OwnSteps::FindAfter(int step) const {
    const auto found = std::ranges::find(steps, step + 1, &OwnStep::number);
    return found == steps.end() ? nullptr : &*found;
}

}  // namespace Zuvo::Dadova
