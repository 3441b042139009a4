#pragma once

#include <gmock/gmock.h>
#include <optional>

#include "drive/driver.h"
#include "framework/custom_behaviour.h"

// The fixture of tests that play the real game. An error that the game logs fails the test, unless it was
// expected. A helper that waits in vain ends the test, with a listing of the screen.
//
// A path is the end of a node's path, in whole names. All times are virtual seconds.
class GameTest : public testing::Test {
public:
    static constexpr double kPatience = 15;

    explicit GameTest(const drive::DriverOptions& options = {});
    ~GameTest() override;

    // Seeds the store of a player who is past the terms, the language pick and the tutorials.
    void SeedReturningPlayer();
    // From a launch of the current device to a Home that takes taps. Seed the store (game.Set) before it.
    void GoHome();
    // Until the loading flow has ended and its bar is gone.
    void WaitForLaunch();
    // Kills the app and waits for its next launch to end.
    void Restart();
    // From Home into a pass-and-play match and straight back, which loads Home a second time.
    void PlayAndQuitAMatch();
    // In a public match: the centre of the player's own dice while they may be rolled.
    std::optional<engine::Vec2> FindMyDice() const;
    // Kills the app in a public match with the player's last pawn one step from home, and on the next launch
    // rolls the player's dice until the result popup shows. With `killBeforeTheResult`, the app is killed
    // again once the win has been paid and before its result shows, and the result is the next launch's.
    void WinThePublicMatch(bool killBeforeTheResult = false);

    // Waits until a tap reaches the node, then taps it.
    void Tap(std::string_view path, double patience = kPatience);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what,
                   double patience = kPatience);
    // For a node with a text or a tap handler, or for any group that holds one.
    void WaitFor(std::string_view path, double patience = kPatience);
    void WaitUntilGone(std::string_view path, double patience = kPatience);
    void WaitForText(std::string_view part, double patience = kPatience);
    // Until the scene is active and the loader has left.
    void WaitForScene(std::string_view name, double patience = kPatience);

    bool IsShown(std::string_view path) const;
    bool IsTappable(std::string_view path) const;
    bool ShowsText(std::string_view part) const;
    // Of the one node with that path.
    std::string TextOf(std::string_view path) const;
    // Of every node at or below the path.
    std::vector<std::string> TextsIn(std::string_view path) const;

    // The toast on the screen leaves every title, counter and control that takes taps uncovered.
    void ExpectTheToastCoversNothing() const;

    int StoredInt(const std::string& key, int fallback = 0) const;
    std::string StoredText(const std::string& key) const;
    // The ids of the design events reported so far that begin with `prefix`, such as "Game_Start:Classic".
    std::vector<std::string> DesignEvents(std::string_view prefix) const;
    // Takes the errors logged so far, of which one has to contain `part`.
    void ExpectError(std::string_view part);

    // A behaviour of the current library, or of the kept one with that name.
    template <class T>
    T& Find() const {
        return *MorvaneFramework::CustomBehaviour::FindObjFromLibrary<T>();
    }
    template <class T>
    T& Find(const char* library) const {
        return *MorvaneFramework::CustomBehaviour::FindObjFromOtherSceneLibrary<T>(library);
    }

    drive::Driver game;

private:
    [[noreturn]] void Fail(const std::string& problem) const;
};
