/*
 * Has all four seats of a match with friends speak at once, then show an emote at once, and checks
 * that what is drawn fits the canvas and stays clear of the edge controls. Each run takes one
 * window size and language. The test finds the panels, makes them speak, waits, and hands a path
 * name to the check, which reads rectangles back from the stage. The panels' own state is not
 * asked, so a bubble counts only if it is really drawn.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/core/scenes.h"
#include "engine/draw/stage_walk.h"
#include "engine/input/inspector.h"
#include "engine/text/localization.h"
#include "friends_match_test.h"
#include "inventory/collection/item_handlers.h"
#include "online/chat/chat_massage_handler.h"
#include "screens/match/base_player_ui.h"
#include "screens/match/player_ui_manager.h"

namespace Zuvo::Dadova {
namespace {

struct Window {
    int width, height;
    const char* language;
};

// Every seat's chat bubble and emote, in a four-player match with friends, in phone-shaped and wide windows.
class SpeechTest : public FriendsMatchTest, public testing::WithParamInterface<Window> {
protected:
    SpeechTest() : FriendsMatchTest({.width = GetParam().width, .height = GetParam().height}) {}

    void SetUp() override {
        // Set before the base set-up, so that whatever the base brings up already has this
        // language.
        Localization::SetLanguage(GetParam().language);
        FriendsMatchTest::SetUp();
    }
    // The language is set through a static call and outlasts the fixture, so it goes back to
    // English for the tests that follow.
    void TearDown() override { Localization::SetLanguage("en"); }

    // The longest phrase in this language.
    static std::string LongestPhrase() {
        // Phrases are compared by the size of their translation, but the untranslated phrase is
        // returned. On a tie the earlier one stays, and an empty list throws at once.
        std::string longest = InHome<ChatMassageHandler>().chatMsgList.at(0);
        for (const std::string& phrase : InHome<ChatMassageHandler>().chatMsgList) {
            if (Localization::Translate(phrase).size() > Localization::Translate(longest).size())
                longest = phrase;
        }
        return longest;
    }

    // Where the nodes whose paths end so are drawn, in canvas units.
    static std::vector<Rect> FindDrawn(std::string_view ending) {
        std::vector<engine::Placement> drawn;
        engine::StageWalk::ListDrawn(Scenes::GetActiveRoot(), drawn);
        std::vector<Rect> found;
        for (const engine::Placement& place : drawn) {
            if (engine::HasPathEnding(place.node->GetPath(), ending))
                found.push_back(place.transform.Apply(place.node->GetRect()));
        }
        return found;
    }

    // Each bubble lies whole on the canvas, clear of the controls at the screen's edges.
    void ExpectWhole(std::string_view bubble) const {
        std::vector<Rect> controls = FindDrawn("Hud/Ping");
        std::ranges::copy(FindDrawn("Gems/Pill"), std::back_inserter(controls));
        for (const char* button : {"Hud/Menu", "Gems/FreeGems"}) {
            for (const engine::VisibleNode& control : game.FindAll(button))
                controls.push_back(control.rect);
        }
        // Without this count a renamed path would leave fewer controls to compare, and the overlap
        // check below would pass with nothing to find.
        ASSERT_EQ(controls.size(), 4u);
        const Vec2 canvas = GetCanvasSize();
        const std::vector<Rect> shown = FindDrawn(std::string(bubble) + "/Bubble");
        EXPECT_EQ(shown.size(), 4u);
        for (const Rect& whole : shown) {
            SCOPED_TRACE(fmt::format("{} at {} {}, {} by {}", bubble, whole.min.x, whole.min.y, whole.size.x,
                                     whole.size.y));
            // Touching an edge is allowed: a bubble from x 0 to exactly canvas.x passes.
            EXPECT_TRUE(whole.min.x >= 0 && whole.min.y >= 0 && whole.GetMax().x <= canvas.x &&
                        whole.GetMax().y <= canvas.y)
                << "off the screen";
            for (const Rect& control : controls)
                EXPECT_TRUE(control.Intersect(whole).IsEmpty()) << "under a control";
        }
    }
};

TEST_P(SpeechTest, EverySeatsBubbleAndEmoteShowWhole) {
    Meet(PlayMode::FourPlayer);
    std::vector<BasePlayerUI*> panels;
    for (const auto& panel : InScene<PlayerUIManager>().playerUiList) {
        if (panel->GetNode().IsActiveInHierarchy())
            panels.push_back(&*panel);
    }
    ASSERT_EQ(panels.size(), 4u);

    for (BasePlayerUI* panel : panels)
        panel->ShowChat(LongestPhrase());
    game.Wait(0.6);
    ExpectWhole("Chat");
    const std::string name =
        fmt::format("{}x{}-{}", GetParam().width, GetParam().height, GetParam().language);
    // Pictures are saved only when the variable names a folder; a 540 by 960 window in English
    // gives chat-540x960-en.png there.
    if (const char* folder = std::getenv("DADOVA_SHOTS"))
        game.Shot(fmt::format("{}/chat-{}.png", folder, name));

    const auto emote =
        InHome<CollectionSystem::EmoteHandler>().GetEmotesSO().GetDefaultEmotes().at(0)->emoteId;
    for (BasePlayerUI* panel : panels)
        panel->ShowEmote(emote);
    game.Wait(0.6);
    ExpectWhole("Emote");
    if (const char* folder = std::getenv("DADOVA_SHOTS"))
        game.Shot(fmt::format("{}/emote-{}.png", folder, name));
}

INSTANTIATE_TEST_SUITE_P(Windows, SpeechTest,
                         testing::Values(Window{540, 960, "en"}, Window{540, 960, "es"},
                                         Window{1080, 2400, "en"}, Window{1080, 2400, "es"},
                                         Window{1600, 900, "en"}),
                         [](const auto& window) {
                             // GoogleTest takes only letters, digits and underscores here, so
                             // unlike the picture's name this has no dash: 540x960en.
                             return fmt::format("{}x{}{}", window.param.width, window.param.height,
                                                window.param.language);
                         });

}  // namespace
}  // namespace Zuvo::Dadova
