/*
 * Builds the board as a tree of nodes: the shared track first, then a quarter for each colour with
 * its column, route, base and home, and last the team letters and the lists of cells near the
 * screen's sides. The layout describes one colour's parts, and Turned(color) places them for each
 * of the others. Track cells are made once and the routes only refer to them, so state set on a
 * shared cell is seen from each route through it. Target marks, blockade signs, blinks and team
 * letters start inactive.
 */
#include "scenes/match/board_nodes.h"

#include <cmath>

#include "match/board/board.h"
#include "match/board/board_layout.h"
#include "match/board/cell.h"
#include "match/board/pawn_points.h"
#include "match/board/player_path.h"
#include "match/seat_colors.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/widgets.h"
#include "scenes/match/match_scene.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kBasePawnScale = 1.4f, kHomePawnScale = 0.86f;
// From here outwards, in cells, a row of move buttons would leave the screen.
constexpr float kEdgeDistance = 8.5f;
constexpr float kBaseSide = 7 * kCellSize;
constexpr float kBlinkTime = 1.1f;
constexpr int kBlinks = 4;

Vec2 PlaceOf(const BoardSpot& spot) {
    return Vec2{spot.x, spot.y} * kCellSize;
}

// Pawns side by side along the cell.
CellPosition InLine(int pawns, float spacing, float scale) {
    CellPosition layout{.scale = scale};
    // Offsets are centred on the cell: two pawns at spacing 1.08 stand at -0.54 and +0.54 cells,
    // four at 0.6 stand at -0.9, -0.3, 0.3 and 0.9. A single pawn gets 0 whatever the spacing.
    for (int i = 0; i < pawns; ++i)
        layout.transforms.emplace_back((i - (pawns - 1) / 2.0f) * spacing * kCellSize, 0);
    return layout;
}

// Entry n - 1 of the layouts is the arrangement for n pawns, so callers list them from one pawn
// upwards without a gap. An upright spot turns the cell's node by 90 degrees, and with it the pawn
// row and the signs below it.
Cell& AddCell(Node& parent, std::string name, const BoardSpot& spot, std::vector<CellPosition> layouts) {
    Node& node =
        parent.AddChild(std::move(name)).SetPosition(PlaceOf(spot)).SetRotation(spot.upright ? 90 : 0);
    auto& cell = node.Add<Cell>();
    cell.cellPositions = std::move(layouts);
    return cell;
}

void AddTargetMark(Cell& cell) {
    cell.moveHighlighter = kit::Icon(cell.GetNode(), "Target", "match/target", 1.35f * kCellSize);
    kit::Pulse(cell.moveHighlighter->GetNode().SetActive(false).SetSortingOrder(kBoardEffectOrder), 12);
}

std::vector<Ref<Cell>> AddTrack(Board& board, const BoardLayout& layout) {
    Node& node = board.GetNode().AddChild("Track");
    std::vector<Ref<Cell>> track;
    for (int i = 0; i < layout.GetTrackLength(); ++i) {
        const BoardSpot spot = layout.GetTrackSpot(i);
        // A mitred cell packs its pair closer: the spacing becomes 1.08 * 0.84, about 0.91 cells,
        // and the scale 0.94 * 0.84, about 0.79. The blockade sign narrows by the same factor to
        // stay in step with the pair.
        const float squeeze = spot.mitred ? 0.84f : 1;
        Cell& cell = AddCell(node, "Cell" + std::to_string(i + 1), spot,
                             {InLine(1, 0, 1), InLine(2, 1.08f * squeeze, 0.94f * squeeze)});
        Image& sign = kit::Icon(cell.GetNode(), "Blockade", "match/blockade", 0).SetFit(ImageFit::Stretch);
        cell.blockadeSprite =
            sign.GetNode().Size(2.42f * kCellSize * squeeze, 1.08f * kCellSize).SetActive(false);
        AddTargetMark(cell);
        // The safety test takes the index from 0, while node names count from 1, so index 4 is the
        // node Cell5.
        if (layout.IsSafetyCell(i))
            board.safetySpaceCells.emplace_back(cell);
        track.emplace_back(cell);
    }
    return track;
}

template <class T>
T& AddForColor(Node& node, int color) {
    T& behaviour = node.Add<T>();
    behaviour.id = ComponentId::Of(kColorIds[color]);
    return behaviour;
}

PawnPoint& AddSlots(Node& node, const std::vector<BoardSpot>& slots, int color, int routeIndex, float scale) {
    auto& point = node.Add<PawnPoint>();
    for (const BoardSpot& slot : slots)
        point.initialPointDatas.emplace_back(
            routeIndex, AddCell(node, "Slot", slot.Turned(color), {InLine(1, 0, scale)}));
    return point;
}

PlayerPath& AddRoute(Node& node, const BoardLayout& layout, int color, const std::vector<Ref<Cell>>& track) {
    auto& column = AddForColor<SafeArea>(node, color);
    for (const BoardSpot& spot : layout.homeColumn) {
        Cell& cell = AddCell(
            node, "Column", spot.Turned(color),
            {InLine(1, 0, 1), InLine(2, 1.08f, 0.94f), InLine(3, 0.76f, 0.78f), InLine(4, 0.6f, 0.68f)});
        AddTargetMark(cell);
        column.cells.emplace_back(cell);
    }
    auto& path = AddForColor<PlayerPath>(node, color);
    // GetTrackCell turns a step of this colour's route into an index into the track. The colour's
    // own column follows the shared cells, and Fill comes last, once Path is complete.
    for (int index = 0; index < layout.GetSharedLength(); ++index)
        path.Path.push_back(track[layout.GetTrackCell(color, index)]);
    path.Path.insert(path.Path.end(), column.cells.begin(), column.cells.end());
    path.Fill();
    return path;
}

void AddBaseAndHome(Node& node, const BoardLayout& layout, int color) {
    Node& base = node.AddChild("Base");
    AddForColor<PawnStartPoint>(base, color).pawnPoint =
        AddSlots(base, layout.baseSlots, color, kBaseIndex, kBasePawnScale);
    Node& home = node.AddChild("Home");
    PawnPoint& slots = AddSlots(home, layout.homeSlots, color, layout.GetRouteLength(), kHomePawnScale);
    // Home slots get a target mark like the route cells. Base slots get none, which leaves their
    // moveHighlighter unset here.
    for (const BoardMovementVector& slot : slots.initialPointDatas)
        AddTargetMark(*slot.GetTargetCell());
    Node& middle = home.AddChild("Middle").SetPosition(PlaceOf(layout.homeSlots.front().Turned(color)));
    AddForColor<PawnHomePoint>(middle, color).pawnPoint = slots;
}

Node& AddBaseBlink(Node& node, const BoardSpot& base) {
    Node& blink =
        kit::Icon(node, "Blink", "match/base_blink", kBaseSide).GetNode().SetPosition(PlaceOf(base));
    blink.Add<Animator>().AddDefaultClip(
        {"Blink", kBlinkTime, [](Node& marker, float t) { marker.SetAlpha(1 - 0.85f * Ease::Arch(t)); },
         kBlinks});
    return blink.SetActive(false);
}

// Team-mates wear the same letter, at the middle of their bases.
void AddTeamLetter(Node& teamTag, const BoardSpot& base, int color) {
    // Colours 0 and 2 wear A, 1 and 3 wear B.
    const bool isFirstTeam = color % 2 == 0;
    Node& tag =
        kit::Icon(teamTag, "Tag", isFirstTeam ? "match/team_link#7a5cf0" : "match/team_link#e23fd0", 54)
            .GetNode();
    kit::Label(tag.SetPosition(PlaceOf(base)), "Letter", isFirstTeam ? "A" : "B", kit::kOutlined.Sized(30));
}

// The board has not been turned yet, so a cell's own position tells where each turn will bring it.
EdgeCell FindEdges(int color, const std::vector<Ref<Cell>>& cells) {
    EdgeCell edges{.colorId = ComponentId::Of(kColorIds[color])};
    for (const Ref<Cell>& cell : cells) {
        // Colour 1 tests each cell after a turn of 90 degrees, colour 2 after 180. A cell whose
        // turned x is 9 cells goes to the right list, one at -9 to the left, and one at exactly
        // 8.5 to neither.
        const float x = Rotate(cell->GetNode().GetPosition(), 90.0f * color).x / kCellSize;
        if (std::abs(x) > kEdgeDistance)
            (x > 0 ? edges.rightEdgeCells : edges.leftEdgeCells).push_back(cell);
    }
    return edges;
}

}  // namespace

void AddBoard(Node& table) {
    const BoardLayout& layout = BoardLayout::Get();
    kit::Backdrop(table, "Shadow", kit::Flat(kit::kNight.WithAlpha(0.45f), 40), {0, 12, 0, -12});
    Node& node = table.AddChild("Board").Size(layout.size * kCellSize);
    auto& board = node.Add<Board>();
    board.boardSP = node.Add<Image>();
    const std::vector<Ref<Cell>> track = AddTrack(board, layout);
    std::vector<Ref<Cell>> routeCells = track;
    for (int color = 0; color < kColorCount; ++color) {
        Node& quarter = node.AddChild(std::string(kColorIds[color]) + "Quarter");
        const PlayerPath& path = AddRoute(quarter, layout, color, track);
        // Skips the shared part of the path, whose cells are already in the list from the track,
        // so that only the colour's own cells are added.
        routeCells.insert(routeCells.end(), path.Path.begin() + layout.GetSharedLength(), path.Path.end());
        AddBaseAndHome(quarter, layout, color);
        board.startPosBlinkList.emplace_back(AddBaseBlink(quarter, layout.base.Turned(color)));
    }
    board.teamTag = node.AddChild("TeamTag").SetActive(false);
    // This has to be a second loop: the edges for one colour are searched among the columns of all
    // colours, so routeCells must be complete first. The blink and edge lists are both filled in
    // colour order, which makes the colour number the index into either.
    for (int color = 0; color < kColorCount; ++color) {
        AddTeamLetter(*board.teamTag, layout.base.Turned(color), color);
        board.edgeCellList.push_back(FindEdges(color, routeCells));
    }
}

}  // namespace Zuvo::Dadova
