/*
 * Adds the moving decorations: particles, turning rays, scale and spin animations, the waiting
 * dots and the logo. Most of them hand Animate a clip whose function gets the node and a time t
 * that runs from 0 to 1 over the clip's length, and sets the position, scale or rotation directly
 * from t. No state is carried between frames, so a clip looks the same whenever it is played
 * again.
 */
#include "scenes/kit/effects.h"

#include <cmath>

namespace Zuvo::Dadova::kit {
namespace {

constexpr float kPopTime = 0.35f, kBeatTime = 0.9f, kRaysTime = 12, kHopTime = 0.9f;

// Each call adds another Animator. PopIn and Pulse both set the scale, and Spin and Rays the
// rotation, so two such clips running at once on one node would overwrite each other.
Animator& Animate(Node& node, Clip clip) {
    return node.Add<Animator>().AddDefaultClip(std::move(clip));
}

void AddLogoDie(Node& logo, Sprite face, Vec2 position, float rotation) {
    Node& die = Icon(logo, "Die", face, 172).GetNode().SetPosition(position).SetRotation(rotation);
    // The die falls from 120 above its place while its tilt unwinds from nine times the final
    // angle: -144 to -16 for the first die. Position and rotation are captured by copy because the
    // clip outlives this call.
    Animate(die, {"Drop", 0.9f, [=](Node& node, float t) {
                      node.SetPosition(position - Vec2{0, 120 * (1 - Ease::OutBounce(t))});
                      node.SetRotation(rotation * (1 + 8 * (1 - Ease::Out(t))));
                  }});
}

}  // namespace

// Size and speed both scale with `reach`: a reach of 80 gives sparkles of 10 to 20 that fly at 80
// to 192.
Particles& Sparkles(Node& parent, float reach) {
    return parent.AddChild("Sparkles")
        .Floating()
        .Add<Particles>(ParticleStyle{.sprite = "icons/sparkle",
                                      .count = 18,
                                      .lifetime = 1,
                                      .size = {reach / 8, reach / 4},
                                      .speed = {reach, reach * 2.4f},
                                      .spin = 120,
                                      .colors = {kSunny, kWhite, kGold}});
}

Particles& Confetti(Node& parent) {
    Node& node = parent.AddChild("Confetti").Floating().CenterAt(Anchor::Top, {0, -360});
    // In a popup it falls behind the panel, over the dimmed screen, and never across the popup's words.
    for (int index = 0; index < parent.GetChildCount(); ++index) {
        if (parent.GetChild(index).GetName() == "Stage") {
            // Taking the stage's index pushes the stage one place up: with the dim layer at 0 and
            // the stage at 1, the confetti gets 1 and the stage 2. This needs the view as the
            // parent; where no child is named "Stage", the confetti stays last, on top of its
            // siblings.
            node.SetSiblingIndex(index);
            break;
        }
    }
    return node.Add<Particles>(ParticleStyle{.sprite = "kit/confetti",
                                             .count = 90,
                                             .lifetime = 3.6f,
                                             .size = {22, 40},
                                             .speed = {180, 520},
                                             .direction = 180,
                                             .spread = 50,
                                             .area = {540, 320},
                                             .gravity = 160,
                                             .drag = false,
                                             .spin = 400,
                                             .colors = {kSunny, kDanger, kGo, kCalm, kGem, kWhite}});
}

Image& Rays(Node& parent, float side, Color color) {
    Image& rays = Icon(parent, "Rays", "kit/rays", side).SetColor(color).SetSoft(true);
    // Turns through 150 degrees over 12 seconds, slowing towards the end.
    Animate(rays.GetNode().Floating(),
            {"Turn", kRaysTime, [](Node& node, float t) { node.SetRotation(150 * Ease::Out(t)); }});
    return rays;
}

Animator& PopIn(Node& node, float delay) {
    // One clip covers both the wait and the pop. With a delay of 0.65 the length is 1, and the
    // eased value is below 0 until t = 0.65, 0.5 at t = 0.825 and 1 at the end.
    const float length = delay + kPopTime;
    return Animate(node, {"PopIn", length, [=](Node& n, float t) {
                              n.SetScale(Ease::OutBack((t * length - delay) / kPopTime));
                          }});
}

Animator& Pulse(Node& node, int beats) {
    // The inner value climbs from 0 to 1 at half time and returns to 0, so the scale goes 1, 1.09,
    // 1. Each beat ends where the next begins, and they join without a jump.
    return Animate(
        node,
        {"Pulse", kBeatTime,
         [](Node& n, float t) { n.SetScale(1 + 0.09f * Ease::InOut(1 - std::abs(2 * t - 1))); }, beats});
}

Animator& Spin(Node& node, float secondsPerTurn) {
    // The turn ends at 360 degrees, which looks the same as 0, so the endless repeat shows no
    // seam.
    return Animate(node,
                   {"Spin", secondsPerTurn, [](Node& n, float t) { n.SetRotation(360 * t); }, kForever});
}

Node& BusyDots(Node& parent, std::string name) {
    // The top padding of 36 equals the height of a hop, which leaves the dots room to rise.
    Node& row = Row(parent, std::move(name), {.spacing = 20, .padding = {0, 36, 0, 0}});
    float start = 0;
    for (const Color color : {kDanger, kSunny, kGo, kCalm}) {
        const Box dot{.radius = kRound,
                      .top = color.Lighter(0.25f),
                      .bottom = color,
                      .border = 5,
                      .borderColor = kWhite};
        Animate(Icon(row, "Dot", dot, 48).GetNode(),
                {"Hop", kHopTime,
                 [=](Node& node, float t) {
                     node.SetPosition({0, -36 * Ease::Arch((t - start) / 0.45f)});
                 },
                 kForever});
        // Staggers the hops: the dots start at 0, 0.14, 0.28 and 0.42 of the cycle. A hop takes
        // 0.45 of it, so the last one lands at 0.87, before the cycle starts again. The clip has
        // copied `start` by now, so raising it affects only the dots that follow.
        start += 0.14f;
    }
    return row;
}

Node& Logo(Node& parent) {
    Node& logo = parent.AddChild("Logo").Size(760, 440);
    // The two faint discs overlap, which makes the middle brighter than the rim. They are added
    // first so that they lie behind the dice and the name.
    for (const float side : {600.f, 460.f})
        Icon(logo, "Halo", Flat(kWhite.WithAlpha(0.06f), kRound), side);
    AddLogoDie(logo, "dice/classic_5", {-96, -110}, -16);
    AddLogoDie(logo, "dice/classic_3", {96, -100}, 14);
    TextStyle lettering = kOutlined.Sized(164).Colored(kSunny);
    lettering.outline = 0.06f;
    lettering.drop = 0.06f;
    Label(logo, "Name", "DADOVA", lettering).GetNode().SetPosition({0, 100});
    return logo;
}

}  // namespace Zuvo::Dadova::kit
