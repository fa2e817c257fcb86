#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Game/BasicRemotePoolView.h"
#include "Core/View/Concrete/Game/BasicRemoteRackView.h"
#include "Core/View/Concrete/Game/BasicRemoteStackView.h"
#include "Core/View/Concrete/Game/Seat/PlacedProfileView.h"
#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Scene/SceneTest.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// A piece's box on the screen, in world units.
struct Box
{
    std::string Name;
    float Left, Bottom, Right, Top;
};

/// Lays the table's pieces out as their placements put them on a screen of the given size, beside the boxes of
/// the table's canvas (the top bar, the chat button, the time-bonus chest), and reports what leaves the safe area
/// or lies on another piece.
class TableLayoutTest : public SceneTest
{
protected:
    TableLayoutTest() { Quadrel::Engine::ScreenHandler::Instance(); }

    // The sizes of the pieces' looks (assets/Views/Game), in world units at scale 1.
    static constexpr Vector2 SeatSize{2.5f, 1.1f};
    // The turn ring's head, with its halo, reaches this far beyond a seat's picture (TurnTimer and RingSparks: the
    // halo's 15 units round the ring's line 51 from the centre, where the picture reaches 55).
    static constexpr float RingReach = 0.11f;
    static constexpr Vector2 StackSize{0.9f, 1.18f};
    static constexpr Vector2 RemoteRackSize{2.2f, 0.6f};
    static constexpr Vector2 PoolSize{2.8f, 1.9f};
    static constexpr Vector2 RackSize{14.9f, 2.5f};

    /// The rack's board, its two sort buttons on the left and its double button on the right, from the rack's look
    /// (1490 x 250 units, y down).
    std::vector<Box> Rack(float scale)
    {
        const auto node = Node::Create("rack");
        BasicPlayerRackView{}.Place.Follow(*node);
        _nodes.push_back(node);
        const Vector3 at = node->LocalPosition();
        const auto part = [&](const char* name, float x, float y, float width, float height) {
            const float left = at.X + (x - RackSize.X * 50) / 100 * scale;
            const float top = at.Y + (RackSize.Y * 50 - y) / 100 * scale;
            return Box{name, left, top - height / 100 * scale, left + width / 100 * scale, top};
        };
        return {part("rack", 150, 5, 1190, 240), part("run sort button", 8, 30, 134, 92),
                part("pair sort button", 8, 140, 134, 92), part("double button", 1348, 85, 134, 92)};
    }

    Box Piece(const std::string& name, const TablePlacement& placement, Vector2 size)
    {
        const auto node = Node::Create(name);
        placement.Follow(*node);
        _nodes.push_back(node);
        return Around(name, node->LocalPosition(), size);
    }
    static Box Around(const std::string& name, Vector3 at, Vector2 size)
    {
        return {name, at.X - size.X / 2, at.Y - size.Y / 2, at.X + size.X / 2, at.Y + size.Y / 2};
    }

    /// A box of the canvas (1334 units across the safe area, y down from its top) in the world.
    static Box OnCanvas(const std::string& name, float x, float y, float width, float height)
    {
        const auto& handler = Quadrel::Engine::ScreenHandler::Instance();
        const Vector2 safe = handler.SafeScreenSize();
        const float unit = safe.X / 1334;
        const float left = handler.Origin().X - safe.X / 2 + x * unit;
        const float top = handler.Origin().Y + safe.Y / 2 - y * unit;
        return {name, left, top - height * unit, left + width * unit, top};
    }

    std::vector<Box> Table(bool spectator)
    {
        const Vector2 safe = Quadrel::Engine::ScreenHandler::Instance().SafeScreenSize();
        const float safeWidth = safe.X;
        // Beyond 2:1 the world grows no taller, and the rack keeps the size it has at 2:1.
        const float rackScale = std::min(1.f, std::min(safe.X, 2 * safe.Y) / RackSize.X);
        const float canvasHeight = 1334 * Quadrel::Engine::ScreenHandler::Instance().SafeScreenSize().Y / safeWidth;
        std::vector<Box> boxes =
            spectator ? std::vector{Piece("spectator seat", BasicGameProfileViewBottom{}.SpectatorPlace, SeatSize)}
                      : Rack(rackScale);
        boxes.insert(boxes.end(), {
                                      OnCanvas("menu button", 18, 14, 84, 84),
                                      OnCanvas("safe", 802, 14, 262, 132),
                                      OnCanvas("stake", 1078, 14, 238, 96),
                                      OnCanvas("chat button", 1232, canvasHeight / 2 + 80, 84, 84),
                                      OnCanvas("time-bonus chest", 1214, 116, 112, 114),
                                      Around("pool", BasicRemotePoolView{}.Place, PoolSize),
                                      Piece("top seat", BasicGameProfileViewTop{}.Place, SeatSize),
                                      Piece("left seat", BasicGameProfileViewLeft{}.Place, SeatSize),
                                      Piece("right seat", BasicGameProfileViewRight{}.Place, SeatSize),
                                  });
        if (!spectator)
            boxes.push_back(Piece("bottom seat", BasicGameProfileViewBottom{}.Place, SeatSize));
        for (const auto& [position, placement] : BasicRemoteStackView{}.Places)
            boxes.push_back(Piece("stack " + std::to_string(static_cast<int>(position)), placement, StackSize));
        for (const auto& [position, placement] : BasicRemoteRackView{}.Places)
            if (position != TablePosition::Bottom)
                boxes.push_back(
                    Piece("remote rack " + std::to_string(static_cast<int>(position)), placement, RemoteRackSize));
        return boxes;
    }

    std::vector<std::shared_ptr<Node>> _nodes;
};

constexpr float Touch = 0.005f;

TEST_F(TableLayoutTest, EveryPieceStaysOnTheScreenAndOffTheOthersFromFourByThreeToTwentyByNine)
{
    struct Screen
    {
        const char* Name;
        Vector2 Pixels;
    };
    for (const Screen& screen : {Screen{"4:3", {1000, 750}}, Screen{"16:9", {1334, 750}}, Screen{"2:1", {1500, 750}},
                                 Screen{"20:9", {1667, 750}}, Screen{"9:4 tablet-wide", {2250, 1000}}})
        for (const bool spectator : {false, true}) {
            World().MainCamera().SetScreen(screen.Pixels);
            Step();
            const auto& handler = Quadrel::Engine::ScreenHandler::Instance();
            const Vector2 half = handler.SafeScreenSize() * 0.5f;
            const Vector2 origin = handler.Origin();
            const std::vector<Box> boxes = Table(spectator);
            for (const Box& box : boxes) {
                SCOPED_TRACE(box.Name + " at " + screen.Name + (spectator ? " (spectator)" : ""));
                // Only one seat's ring shows at a time: its head may reach over a neighbour, not off the screen.
                const float reach = box.Name.ends_with(" seat") ? RingReach : 0;
                EXPECT_GE(box.Left - reach, origin.X - half.X - Touch);
                EXPECT_LE(box.Right, origin.X + half.X + Touch);
                EXPECT_GE(box.Bottom - reach, origin.Y - half.Y - Touch);
                EXPECT_LE(box.Top + reach, origin.Y + half.Y + Touch);
            }
            for (std::size_t a = 0; a < boxes.size(); ++a)
                for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                    const Box& one = boxes[a];
                    const Box& other = boxes[b];
                    const float across = std::min(one.Right, other.Right) - std::max(one.Left, other.Left);
                    const float up = std::min(one.Top, other.Top) - std::max(one.Bottom, other.Bottom);
                    EXPECT_FALSE(across > Touch && up > Touch)
                        << one.Name << " lies on " << other.Name << " at " << screen.Name
                        << (spectator ? " (spectator)" : "") << " by " << across << " x " << up;
                }
            _nodes.clear();
        }
}

TEST_F(TableLayoutTest, TheChestsOpenStagesLieOnNoSeatStackOrRackAtAnyShape)
{
    // The strip of stages left of the chest (assets/Views/TimeBonus): cards of at most 96 x 84 with 6 between them
    // and around them, from 10 left of the chest, reaching at most to the top seat's name plate.
    const auto strip = [](int stages) {
        const float room = 1214 - 10 - 570;
        const float card = std::min(96.f, (room - 12 - 6 * (stages - 1)) / stages);
        const float width = stages * card + 6 * (stages - 1) + 12;
        return OnCanvas(std::to_string(stages) + " open stages", 1204 - width, 4, width, 96);
    };
    for (const Vector2 pixels : {Vector2{1000, 750}, Vector2{1334, 750}, Vector2{1500, 750}, Vector2{1667, 750}}) {
        World().MainCamera().SetScreen(pixels);
        Step();
        for (const int stages : {4, 6}) {
            const Box open = strip(stages);
            for (const Box& piece : Table(false)) {
                // The strip lies over the stake and the safe; a long list of stages may lie over the top rack.
                const bool mayCover = piece.Name == "stake" || piece.Name == "safe" ||
                                      piece.Name == "time-bonus chest" ||
                                      (stages > 4 && piece.Name.starts_with("remote rack"));
                if (mayCover)
                    continue;
                const float across = std::min(open.Right, piece.Right) - std::max(open.Left, piece.Left);
                const float up = std::min(open.Top, piece.Top) - std::max(open.Bottom, piece.Bottom);
                EXPECT_FALSE(across > Touch && up > Touch)
                    << open.Name << " lie on " << piece.Name << " at " << pixels.X << " x " << pixels.Y << " by "
                    << across << " x " << up;
            }
            _nodes.clear();
        }
    }
}

TEST_F(TableLayoutTest, TallerScreensCarryTheEdgePiecesTowardsTheEdges)
{
    const auto at = [&](Vector2 pixels, const TablePlacement& placement) {
        World().MainCamera().SetScreen(pixels);
        Step();
        return Piece("piece", placement, {}).Top;
    };
    const TablePlacement rack = BasicPlayerRackView{}.Place;
    const TablePlacement top = BasicGameProfileViewTop{}.Place;
    EXPECT_NEAR(at({1334, 750}, rack), rack.Tall.Y, 1e-4f) << "16:9 keeps its placement";
    EXPECT_NEAR(at({1667, 750}, rack), rack.Wide.Y, 1e-4f) << "wider than 2:1 is laid out as 2:1";
    EXPECT_LT(at({1000, 750}, rack), rack.Tall.Y - 0.5f) << "the rack goes down towards the bottom at 4:3";
    EXPECT_GT(at({1000, 750}, top), top.Tall.Y + 0.5f) << "the top seat goes up towards the top";
}

} // namespace
