/*
 * Builds the first scene: the splash, the language picker and the terms on the scene itself, and
 * sound, services, ads, the loading bar and the update popup on a library that is kept.
 * BuildLoadingScene adds the parts in turn and connects the loading manager to the bar and the
 * terms. The splash is built twice, once for the scene and once inside the loading view.
 */
#include "scenes/loading/loading_scene.h"

#include "core/constants.h"
#include "core/device.h"
#include "core/shell/back_handler.h"
#include "core/shell/loading_percentage.h"
#include "framework/root_library.h"
#include "platform/settings.h"
#include "scenes/common/common_popups.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"
#include "screens/loading/loading_manager.h"
#include "screens/popups/terms_and_condition_view.h"

namespace Zuvo::Dadova {
namespace {

constexpr Vec2 kBarSize{760, 64};
constexpr float kBarInset = 9;

void AddSplash(Node& parent) {
    kit::Ground(parent);
    Node& sign = parent.AddChild("Sign").CenterAt({0.5f, 0.42f});
    kit::Logo(sign);
    kit::Label(sign, "Tagline", Term("Loading tagline"), kit::kNote.Sized(44))
        .GetNode()
        .SetPosition({0, 290});
}

// It carries a splash of its own, which hides Home until everything is ready.
LoadingPercentage& AddLoadingBar(Node& kept) {
    Node& view = kept.AddChild("LoadingView").Fill().SetSortingLayer(kit::kLoaderLayer).SetActive(false);
    AddSplash(view);
    Node& column = kit::Column(view, "Progress").CenterAt({0.5f, 0.82f});
    Node& pawns = kit::Row(column, "Pawns", {.spacing = 20});
    for (const char* color : {"red", "green", "yellow", "blue"})
        kit::Icon(pawns, "Pawn", std::string("match/pawn_") + color, 96);
    Node& track = kit::AsPill(column.AddChild("Bar").Size(kBarSize.x, kBarSize.y));
    kit::Label(column, "Caption", Term("Loading"), kit::kOutlined.Sized(44));

    const Box gold{.radius = kRound, .top = kit::kSunny.Lighter(0.3f), .bottom = kit::kGold, .gloss = 0.3f};
    Node& fill = kit::Backdrop(track.AddChild("Inside").Fill(kBarInset), "Fill", gold).GetNode();
    auto& bar = view.Add<LoadingPercentage>();
    bar.imageProgressFill = fill.Add<UIPerfectFill>();
    // The width of Inside, which is the fill at its fullest: 760 less 9 at either end is 742. It
    // must follow the bar's size and inset, or a full bar would not match its track.
    bar.imageProgressFill->totalWidth = kBarSize.x - 2 * kBarInset;
    bar.ResetSlider();
    return bar;
}

// The language picker stands on the dimmed splash, whose logo it would hide, so it brings the logo above its
// panel. The terms carry a picture of their own.
void AddLogoAbove(Node& view) {
    constexpr float kLogoScale = 0.8f, kLogoMiddle = 250;
    // Finds the stage by its name, so if that name changes the logo is left out without an error.
    // The logo goes into the stage and not into the view, so the count stays the same during the
    // loop.
    for (int index = 0; index < view.GetChildCount(); ++index) {
        if (Node& stage = view.GetChild(index); stage.GetName() == "Stage")
            kit::Logo(stage).CenterAt(Anchor::Top, {0, kLogoMiddle}).SetScale(kLogoScale);
    }
}

}  // namespace

void BuildLoadingScene(Node& scene) {
    // Comes before the views, so that they are built with the player's language already restored.
    LanguageSelectionView::RestoreLanguage();
    AddManager<RootLibrary>(scene, "RootLibrary");
    AddManager<BackHandler>(scene, "BackHandler");
    AddSplash(scene);
    AddLogoAbove(AddLanguageView(scene));

    Node& kept = AddKeptLibrary(scene, Constants::LOADING_SCENE);
    AddAudio(kept);
    AddServices(kept);
    AddAds(kept);
    auto& loading = AddManager<LoadingManager>(kept, "LoadingManager");
    loading.panelLoadingPercentageView = AddLoadingBar(kept);
    // The terms hang on the scene and not on the kept library, unlike the loading bar and the
    // update popup.
    loading.termsAndConditionView = AddTermsView(scene);
    // Adds the closing slash, so the setting is to be given without one.
    loading._URL = Device().settings.serverUrl + "/";
    AddUpdatePopup(kept);
}

}  // namespace Zuvo::Dadova
