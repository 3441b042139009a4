/*
 * Implements the steps and checks with which tests play the game through its driver. Most steps
 * come down to WaitUntil, which lets the game run until a condition holds and otherwise calls
 * Fail, whose exception ends the test with a listing of the screen. Questions about the screen
 * read the driver's node tree, and the Stored helpers read the device's preferences. The launch
 * helpers build on each other: the store is seeded first, then the loading flow ends, then Home
 * arrives.
 */
#include "support/game_test.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/constants.h"
#include "core/json/json.h"
#include "core/lookup.h"
#include "core/records/game_play_data.h"
#include "core/shell/loading_percentage.h"
#include "core/shell/scene_handler.h"
#include "core/wallet/data_manager.h"
#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "screens/loading/loading_manager.h"

namespace {

using engine::VisibleNode;
using namespace Zuvo;
using namespace Zuvo::Dadova;

constexpr double kLongestLaunch = 40;
constexpr int kTutorialsDone = -1;

// The slashes added at both ends make whole names match: "Panel" is found in "Stage/Panel/Ok" but
// not in "Stage/PanelTop/Ok". The path may also lie in the middle, so a group counts through any
// node inside it.
bool IsWithin(const VisibleNode& node, std::string_view path) {
    return ("/" + node.path + "/").find(fmt::format("/{}/", path)) != std::string::npos;
}

}  // namespace

GameTest::GameTest(const drive::DriverOptions& options) : game(options) {}

// Reports what is left in the error list. ExpectError empties that list, so an error logged after
// it still fails the test.
GameTest::~GameTest() {
    for (const std::string& error : game.TakeErrors())
        ADD_FAILURE() << "The game logged an error: " << error;
}

void GameTest::SeedReturningPlayer() {
    game.Set("CanShow", 1);
    game.Set("CanShowLanguageSelectionView", 1);
    // An index that the test has already set is kept, so a test can start in the middle of the
    // tutorials.
    if (!game.Get("RunningTutorialIndexKey"))
        game.Set("RunningTutorialIndexKey", kTutorialsDone);
}

void GameTest::GoHome() {
    SeedReturningPlayer();
    WaitForLaunch();
    WaitForScene(Constants::HOME_SCENE);
}

void GameTest::WaitForLaunch() {
    game.Step();
    const engine::Ref<LoadingManager> loading = InLoading<LoadingManager>();
    // Both conditions are needed, as the flow can be done while its bar is still on the screen.
    WaitUntil(
        [&] { return loading->IsDone() && !loading->panelLoadingPercentageView->GetNode().IsActiveSelf(); },
        "the end of loading", kLongestLaunch);
}

// The store is left as it is, and the wait ends with the loading flow; a test that goes on in Home
// has to wait for that scene too.
void GameTest::Restart() {
    game.Kill();
    game.Start();
    WaitForLaunch();
}

void GameTest::PlayAndQuitAMatch() {
    // Read before the tap, because a stored match decides which button comes next: "Yes" in a
    // question, or else "Start".
    const bool offersResume = Wallet().GetGamePlayDataPrefs().has_value();
    Tap("PassAndPlay");
    Tap(offersResume ? "Choices/Yes" : "Start");
    WaitForScene(Constants::OFFLINEGAMEPLAY_SCENE);
    game.Back();
    Tap("Choices/Yes");
    WaitForScene(Constants::HOME_SCENE);
}

// Several dice can be on the screen; the one that takes taps is the player's, and when none does
// the result is empty.
std::optional<Vec2> GameTest::FindMyDice() const {
    for (const VisibleNode& dice : game.FindAll("Tray/Dice")) {
        if (dice.tappable)
            return dice.rect.GetCenter();
    }
    return std::nullopt;
}

void GameTest::WinThePublicMatch(bool killBeforeTheResult) {
    WaitUntil([&] { return FindMyDice().has_value(); }, "the player's turn", 90);
    // The stored match is edited between the kill and the start, so the old run cannot write over
    // the change and the new one loads it.
    game.Kill();
    auto match = Utility::DeserializeObject<GamePlayData>(StoredText(DataManager::FAKE_GAMEPLAY_DATA));
    for (PlayerPawnPositionData& seat : match.playerPawnPositionDataList) {
        if (seat.playerId == StoredText(Constants::LOCAL_PLAYER_COLOR_ID))
            seat = {seat.playerId, {71, 71, 71, 70}, {true, true, true, false}};
    }
    game.Set(DataManager::FAKE_GAMEPLAY_DATA, Utility::SerializeObject(match));
    game.Start();
    const auto isPaid = [&] { return StoredInt(Constants::IS_LOCAL_PLAYER_REWARD_ADDED_KEY) != 0; };
    // The bound of 2000 rounds, each with a wait of half a second, leaves room for many rolls
    // before the needed 1 comes up.
    for (int moments = 0; moments < 2000 && !IsShown("TwoPlayerResult"); ++moments) {
        // The payment is watched for inside the wait, so the kill falls between it and the popup.
        // The assertion proves that order; without it the test could pass on a result that was
        // shown before the kill.
        if (killBeforeTheResult && game.WaitUntil(isPaid, 0.5)) {
            ASSERT_FALSE(IsShown("TwoPlayerResult"));
            game.Kill();
            game.Start();
            return WaitFor("TwoPlayerResult", 60);
        }
        game.Wait(0.5);
        if (const auto dice = FindMyDice())
            game.Tap(*dice);
    }
}

void GameTest::Tap(std::string_view path, double patience) {
    // Fail throws when the wait runs out, so the tap below is reached only with a node that can
    // take it.
    WaitUntil([&] { return IsTappable(path); }, fmt::format("a tap to reach {}", path), patience);
    game.Tap(path);
}

void GameTest::WaitUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
    if (!game.WaitUntil(condition, patience))
        Fail(fmt::format("Waited in vain for {}", what));
}

void GameTest::WaitFor(std::string_view path, double patience) {
    WaitUntil([&] { return IsShown(path); }, path, patience);
}

void GameTest::WaitUntilGone(std::string_view path, double patience) {
    WaitUntil([&] { return !IsShown(path); }, fmt::format("{} to go", path), patience);
}

void GameTest::WaitForText(std::string_view part, double patience) {
    WaitUntil([&] { return ShowsText(part); }, fmt::format("the text \"{}\"", part), patience);
}

void GameTest::WaitForScene(std::string_view name, double patience) {
    const auto hasArrived = [&] {
        // The scene's name is compared first, and the loading scene is accepted on its name alone,
        // so Home's SceneHandler is not looked up there.
        return game.GetScene() == name &&
               (name == Constants::LOADING_SCENE || !InHome<SceneHandler>().IsInTransition());
    };
    WaitUntil(hasArrived, fmt::format("the scene {}", name), patience);
}

bool GameTest::IsShown(std::string_view path) const {
    return std::ranges::any_of(game.GetTree(), [&](const VisibleNode& node) { return IsWithin(node, path); });
}

bool GameTest::IsTappable(std::string_view path) const {
    return std::ranges::any_of(game.FindAll(path), &VisibleNode::tappable);
}

bool GameTest::ShowsText(std::string_view part) const {
    return std::ranges::any_of(
        game.GetTree(), [&](const VisibleNode& node) { return node.text.find(part) != std::string::npos; });
}

void GameTest::ExpectTheToastCoversNothing() const {
    const std::vector<VisibleNode> toast = game.FindAll("Toast/Plate/Message");
    // Leaves the method unless there is exactly one toast, since the lines below read the first
    // entry.
    ASSERT_EQ(toast.size(), 1u) << "one toast";
    // The plate reaches this far beyond its words.
    const engine::Rect plate = toast[0].rect.Expand(30);
    for (const VisibleNode& node : game.GetTree()) {
        const bool isTitle = engine::HasPathEnding(node.path, "Ribbon/Plate/Title") ||
                             engine::HasPathEnding(node.path, "Header/Title");
        const bool isCounter = node.path.find("/TopBar/Counters/") != std::string::npos;
        // A node that only touches the plate's edge gives an empty intersection and does not count
        // as covered.
        if ((node.tappable || isTitle || isCounter) && !plate.Intersect(node.rect).IsEmpty())
            ADD_FAILURE() << "The toast \"" << toast[0].text << "\" covers " << node.path;
    }
}

std::string GameTest::TextOf(std::string_view path) const {
    const std::vector<VisibleNode> nodes = game.FindAll(path);
    // None and several are both failures, so a path that has become ambiguous is noticed instead
    // of giving the first match.
    if (nodes.size() != 1)
        Fail(fmt::format("{} nodes end in {}", nodes.size(), path));
    return nodes[0].text;
}

std::vector<std::string> GameTest::TextsIn(std::string_view path) const {
    std::vector<std::string> texts;
    for (const VisibleNode& node : game.GetTree()) {
        // Nodes without a Text component, such as bare tap areas, are left out; a Text with no
        // words still adds an empty string.
        if (IsWithin(node, path) && node.node->Get<engine::Text>())
            texts.push_back(node.text);
    }
    return texts;
}

int GameTest::StoredInt(const std::string& key, int fallback) const {
    // A missing key gives the fallback, but a key that holds another type makes std::get throw.
    // StoredText works the same way, with an empty string.
    return std::get<int>(game.Get(key).value_or(fallback));
}

std::string GameTest::StoredText(const std::string& key) const {
    return std::get<std::string>(game.Get(key).value_or(std::string()));
}

std::vector<std::string> GameTest::DesignEvents(std::string_view prefix) const {
    std::vector<std::string> ids;
    for (const std::string& line : game.GetDevice().reports) {
        // Every report is parsed again on each call, and the ids come in the order of reporting,
        // repeats included.
        const auto report = nlohmann::json::parse(line);
        if (report["type"] == "design" && report["id"].get<std::string>().starts_with(prefix))
            ids.push_back(report["id"]);
    }
    return ids;
}

void GameTest::ExpectError(std::string_view part) {
    // Takes the whole list, so other errors logged up to here are dropped along with the expected
    // one.
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr(part)));
}

// Throws where an ASSERT would only leave the current function, so a helper called deep inside
// others still ends the test. In the listing, a star marks the nodes that take taps.
void GameTest::Fail(const std::string& problem) const {
    std::string message = fmt::format("{}. The scene {} shows:", problem, game.GetScene());
    for (const VisibleNode& node : game.GetTree())
        message += fmt::format("\n  {} {} \"{}\"", node.tappable ? '*' : ' ', node.path, node.text);
    throw std::runtime_error(message);
}
