/*
 * Polls the room service's ping while the component is enabled, and shows it as a number with a
 * matching sprite and colour.
 */
#include "online/connection/network_monitor.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/room_service.h"

namespace Zuvo::Plinket {
namespace {

constexpr double kRefreshInterval = 1;

}  // namespace

void NetworkMonitor::SetPingImage(float ping) {
    const auto show = [this](Sprite picture, Color color) {
        networkImage->SetSprite(picture);
        pingText->SetColor(color);
    };
    const bool isDisconnected = Dadova::Rooms().IsDisconnected();
    pingText->SetNumber(isDisconnected ? 0 : std::lround(ping));
    // The upper ends are inclusive: with the default bands 60 is Green, 61 Yellow, 900 Red and 901
    // Empty. A lost connection shows Empty and 0, whatever ping was passed in.
    if (isDisconnected || ping > poorPing)
        show(Empty, kWhite);
    else if (ping <= excellentPing)
        show(Green, Color::Rgb(0x00ff00));
    else if (ping <= goodPing)
        show(Yellow, Color::Rgb(0xffeb04));
    else if (ping <= mediumPing)
        show(Orange, Color::Rgb(0xff8000));
    else
        show(Red, Color::Rgb(0xff0000));
}

Task NetworkMonitor::Watch() {
    while (true) {
        SetPingImage(static_cast<float>(Dadova::Rooms().GetPing()));
        co_await Seconds(kRefreshInterval);
    }
}

}  // namespace Zuvo::Plinket
