/*
 * Turns one line of text into a call on the Driver, and the outcome into one line of JSON.
 * RunCommand wraps the line in Words; Run looks its first word up in kCommands and passes the
 * entry's function a Call with the driver, the words still unread and the answer to fill in. The
 * functions read all their arguments before they act on the driver, so a malformed line throws
 * while nothing has changed. Such exceptions end in RunCommand, which makes them the answer.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "match/lookup.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;
using engine::Vec2;
using platform::PreferenceValue;

constexpr double kLongestWait = 24 * 3600;
constexpr double kLongestSkip = 100 * 365 * kLongestWait;
constexpr double kLongestCalendarError = 100 * 365 * 24;
constexpr double kFarthestPoint = 100'000;
constexpr double kLongestDelayMillis = 3'600'000;
constexpr double kMostDevices = 64;
// The carriage return is among them so that a line with a CRLF ending gives the same words.
constexpr const char* kBlanks = " \t\r";

// The words of a command line, taken from the front.
class Words {
public:
    // For a line of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the view
    // becomes empty. Only a view is kept: the text must outlive this object.
    explicit Words(std::string_view line) : _rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
        Drop(0);
    }

    std::string Word() {
        const std::string word(_rest.substr(0, _rest.find_first_of(kBlanks)));
        if (word.empty())
            throw DriverError("A word is missing");
        Drop(word.size());
        return word;
    }

    std::string Rest() {
        if (_rest.empty())
            throw DriverError("A word is missing");
        return std::string(std::exchange(_rest, {}));
    }

    template <class T>
    T Number(double least, double most) {
        const std::string word = Word();
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The string ends in a zero, so *end is zero only when the whole word was a number: 12x is
        // refused, and so is 2.5 for an int. The range test is negated as a whole because NaN,
        // which from_chars accepts for floating types, fails both comparisons.
        if (error != std::errc() || *end || !(number >= least && number <= most))
            throw DriverError(fmt::format("Expected a number from {} to {}, not {}", least, most, word));
        return number;
    }

    Vec2 Point() {
        const auto x = Number<float>(-kFarthestPoint, kFarthestPoint);
        return {x, Number<float>(-kFarthestPoint, kFarthestPoint)};
    }

    bool Switch() {
        const std::string word = Word();
        if (word != "on" && word != "off")
            throw DriverError("Expected on or off, not " + word);
        return Last(word == "on");
    }

    // Passes on the last argument, once it is certain that nothing follows it.
    template <class T>
    T Last(T value) const {
        End();
        return value;
    }

    void End() const {
        if (!_rest.empty())
            throw DriverError("Unexpected " + std::string(_rest));
    }

    std::string_view Peek() const { return _rest; }

private:
    // Takes count characters and the blanks behind them: for "tap 10 20" and 3 it leaves "10 20".
    // At the end of the line the search gives npos, which min cuts to the size, as remove_prefix
    // may not go beyond it.
    void Drop(std::size_t count) {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks, count), _rest.size()));
    }

    // Starts with a word or is empty, so Word, Rest and End need only test for emptiness.
    std::string_view _rest;
};

struct Call {
    Driver& driver;
    Words words;
    Json& answer;
};

void Tree(Call& call) {
    call.words.End();
    call.answer["scene"] = call.driver.GetScene();
    Json& nodes = call.answer["nodes"] = Json::array();
    for (const engine::VisibleNode& node : call.driver.GetTree()) {
        const auto& [corner, size] = node.rect;
        nodes.push_back(
            {{"path", node.path},
             {"text", node.text},
             {"rect",
              {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)}},
             {"tappable", node.tappable}});
    }
}

// What the board shows, the same on every device at the table: each colour's pawns by their place on its
// route, -1 in the base.
void Pawns(Call& call) {
    call.words.End();
    Json& pawns = call.answer["pawns"] = Json::object();
    for (const Zuvo::Dadova::BasePlayer* seat : Zuvo::Dadova::SeatList().GetSeats()) {
        // An ordered_json object keeps its entries in a vector, so the next seat's new key may
        // move this one; the reference is good only within this round.
        Json& places = pawns[seat->GetColorId().stringId] = Json::array();
        for (const auto& pawn : seat->GetOwnPawns())
            places.push_back(Zuvo::Dadova::RouteIndexOf(*pawn));
    }
}

void Music(Call& call) {
    call.words.End();
    call.answer["music"] = call.driver.GetDevice().audio.playingMusic;
}

void Tap(Call& call) {
    // Only looks, since the two forms are read differently. Digits, dots, minus signs and at least
    // one blank make a point, so "540 960" is one, while "Pawn1" or a lone "12" is a path.
    const std::string_view target = call.words.Peek();
    const bool isPoint = target.find_first_not_of("0123456789.- \t") == target.npos &&
                         target.find_first_of(kBlanks) != target.npos;
    isPoint ? call.driver.Tap(call.words.Last(call.words.Point())) : call.driver.Tap(call.words.Rest());
}

void Drag(Call& call) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is unspecified.
    const Vec2 from = call.words.Point();
    call.driver.Drag(from, call.words.Last(call.words.Point()));
}

void Get(Call& call) {
    const std::optional<PreferenceValue> value = call.driver.Get(call.words.Rest());
    // A missing key gives null, which tells it from a stored 0 or an empty text.
    call.answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

// A list or an object is stored as its text, as the game's records are.
std::optional<PreferenceValue> ToPreference(const Json& json) {
    if (json.is_null())
        return std::nullopt;
    if (json.is_boolean())
        return int{json.get<bool>()};
    // The way the number is written decides its type: 1.0 is stored as a float, 1 as an int.
    if (json.is_number_float())
        return json.get<float>();
    // get<int> wraps silently, so its result is compared with the full value: 3000000000 would
    // come back as -1294967296.
    if (json.is_number() && json.get<double>() != json.get<int>())
        throw DriverError("The store holds 32-bit integers");
    if (json.is_number())
        return json.get<int>();
    return json.is_string() ? json.get<std::string>() : json.dump();
}

void Set(Call& call) {
    const std::string key = call.words.Word();
    call.driver.Set(key, ToPreference(Json::parse(call.words.Rest())));
}

void Net(Call& call) {
    if (!call.words.Peek().starts_with("delay "))
        return call.driver.SetNetwork(call.words.Switch());
    call.words.Word();
    call.driver.SetNetworkDelay(call.words.Last(call.words.Number<int>(0, kLongestDelayMillis)));
}

void Config(Call& call) {
    const std::string key = call.words.Word();
    // An assignment evaluates its right side first, so a missing text throws before the key is
    // entered.
    call.driver.GetWorld().configOverrides[key] = call.words.Rest();
}

// Makes a plain function out of a Driver method without arguments, so that the table can point to
// it.
template <void (Driver::*operation)()>
void Bare(Call& call) {
    call.words.End();
    (call.driver.*operation)();
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", "runs frames",
     [](Call& c) { c.driver.Wait(c.words.Last(c.words.Number<double>(0, kLongestWait))); }},
    {"skip", "SECONDS", "moves every clock on without frames",
     [](Call& c) { c.driver.Skip(c.words.Last(c.words.Number<double>(0, kLongestSkip))); }},
    {"tree", "", "lists the visible nodes that show text or take taps", Tree},
    {"pawns", "", "lists where each colour's pawns are in the match on the screen", Pawns},
    {"music", "", "lists the music that is playing", Music},
    {"tap", "PATH | X Y", "taps a node, named by the end of its path, or a point", Tap},
    {"drag", "X1 Y1 X2 Y2", "drags for a quarter of a second", Drag},
    {"type", "TEXT", "types into the field that has the keyboard",
     [](Call& c) { c.driver.Type(c.words.Rest()); }},
    {"back", "", "presses the back key", Bare<&Driver::Back>},
    {"pause", "", "sends the app to the background", Bare<&Driver::Pause>},
    {"resume", "", "brings it back", Bare<&Driver::Resume>},
    {"get", "KEY", "reads a preference", Get},
    {"set", "KEY JSON", "writes a preference; null deletes it", Set},
    {"shot", "FILE", "writes a PNG of the screen", [](Call& c) { c.driver.Shot(c.words.Rest()); }},
    {"kill", "", "drops the app with no shut-down code run", Bare<&Driver::Kill>},
    {"start", "", "launches it on the same store", Bare<&Driver::Start>},
    {"device", "N", "switches to another device, launched on first use",
     [](Call& c) { c.driver.SelectDevice(c.words.Last(c.words.Number<int>(1, kMostDevices))); }},
    {"net", "on | off | delay MS", "changes this device's network", Net},
    {"calendar", "HOURS", "sets this device's own calendar that far from the true time",
     [](Call& c) {
         // Hours become milliseconds: -0.5 gives -1,800,000. The result replaces an earlier error
         // and is not added to it.
         c.driver.GetDevice().clock.errorMillis = std::llround(
             c.words.Last(c.words.Number<double>(-kLongestCalendarError, kLongestCalendarError)) * 3'600'000);
     }},
    {"server", "on | off", "makes the server answer, or not, for every device",
     [](Call& c) { c.driver.GetWorld().isServerUp = c.words.Switch(); }},
    {"ads", "on | off", "decides whether this device finds an ad",
     [](Call& c) { c.driver.GetDevice().hasAds = c.words.Switch(); }},
    {"config", "KEY TEXT", "replaces a text of the server's remote configuration", Config},
};

void Run(Call call) {
    const std::string name = call.words.Word();
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw DriverError("Unknown command " + name);
    command->run(call);
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
    Json answer = {{"ok", true}};
    try {
        Run({driver, Words(line), answer});
    } catch (const std::exception& error) {
        // Replaces the whole answer, so that fields filled in before the failure do not appear.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Stands after the try, so that what was logged during a failed command is reported with it.
    // Taking the errors also clears them, so none is repeated in the next answer.
    answer["errors"] = driver.TakeErrors();
    // An indent of -1 keeps everything on one line. Bytes that are not UTF-8 are replaced, as by
    // default dump would throw, and here that would no longer be caught.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : kCommands)
        text += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments),
                            command.purpose);
    return text;
}

}  // namespace drive
