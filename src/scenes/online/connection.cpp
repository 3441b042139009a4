/*
 * Assembles the parts of online play that deal with the connection: the managers, the two dialogs
 * about a lost or waiting match connection, and the ping display. Each function adds its nodes to
 * the parent it is given and wires the components' references and button handlers, while the
 * components themselves do the work later.
 */
#include "core/device.h"
#include "core/tuning.h"
#include "online/chat/chat_massage_handler.h"
#include "online/connection/connection_manager.h"
#include "online/connection/connection_ui_manager.h"
#include "online/connection/connection_views.h"
#include "online/connection/network_monitor.h"
#include "online/matchmaking/fake_match_making_handler.h"
#include "online/matchmaking/friends_match_making_handler.h"
#include "platform/settings.h"
#include "scenes/kit/dialog.h"
#include "scenes/online/online.h"
#include "scenes/scenes.h"

namespace Zuvo::Dadova {
namespace {

// The dialog cannot be closed, so the player leaves it through one of its two buttons.
void AddNoInternetView(Node& popups) {
    auto [view, body] = kit::Dialog<NoInternetView>(popups, "NoInternetView", Term("No connection"),
                                                    {.closable = false, .ribbon = Tone::Danger});
    // The dialog has already made its title, so it is looked up in the body for the view to keep.
    view.titleText = kit::GetTitle(body);
    kit::Icon(body, "Picture", "online/offline", 260);
    view.descriptionText = kit::Paragraph(body, "Description", Term("No connection description"));
    view.retryButton = kit::Button(body, "Retry", Term("Retry connection"), Tone::Go,
                                   Bind(view, &NoInternetView::OnRetryClick))
                           .node.Size(620, kit::kButtonHeight);
    kit::Button(body, "PlayOffline", Term("Play offline"), Tone::Calm,
                Bind(view, &NoInternetView::OnPlayOfflineClicked))
        .node.Size(620, kit::kButtonHeight);
}

void AddReconnectView(Node& popups) {
    using View = ReconnectOnlineGameView;
    auto [view, body] = kit::Dialog<View>(popups, "ReconnectOnlineGameView", Term("Match waiting"));
    kit::Icon(body, "Picture", "online/signal_4#1bc750", 220);
    kit::Paragraph(body, "Description", Term("Match waiting description"));
    // The parts are held in a variable because the size belongs to the node, while the view keeps
    // the button.
    const kit::ButtonParts reconnect =
        kit::Button(body, "Reconnect", Term("Reconnect"), Tone::Go, Bind(view, &View::OnReconnectClick));
    reconnect.node.Size(620, kit::kButtonHeight);
    view.reconnectButton = reconnect.button;
}

}  // namespace

void AddOnlineServices(Node& kept) {
    // The slash is added here, so the setting is expected without one at its end.
    AddManager<ConnectionManager>(kept, "ConnectionManager")._URL = Device().settings.serverUrl + "/";
    AddManager<FakeMatchMakingHandler>(kept, "FakeMatchMakingHandler");
    AddManager<FriendsMatchMakingHandler>(kept, "FriendsMatchMakingHandler");
    // The phrases are read once, when the services are made.
    AddManager<ChatMassageHandler>(kept, "ChatMassageHandler").defaultString =
        ReadTuningText("chat_phrases.json");
}

void AddConnectionViews(Node& popups) {
    AddNoInternetView(popups);
    AddReconnectView(popups);
}

Node& AddConnectionWatch(Node& hud) {
    Node& node = kit::AsPill(kit::Row(hud, "Ping", {.spacing = 12, .padding = {24, 0}}));
    // The node starts inactive, and with it both components below; the caller gets it back to
    // activate it.
    node.Size(176, 68).At(Anchor::TopLeft, {168, 50}).SetActive(false);
    node.Add<ConnectionUIManager>();
    auto& monitor = node.Add<Plinket::NetworkMonitor>();
    monitor.networkImage = kit::Icon(node, "Bars", {}, 44);
    monitor.pingText = kit::Label(node, "Milliseconds", "0", kit::kOutlined.Sized(32));
    // The bars fall from four to one as the state worsens. Red and Empty share the one-bar picture
    // and differ just in the colour after the "#".
    monitor.Green = "online/signal_4#1bc750";
    monitor.Yellow = "online/signal_3#ffd43b";
    monitor.Orange = "online/signal_2#ff8a1f";
    monitor.Red = "online/signal_1#f24730";
    monitor.Empty = "online/signal_1#8b80b8";
    return node;
}

}  // namespace Zuvo::Dadova
