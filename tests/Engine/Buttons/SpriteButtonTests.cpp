/*
 * Presses and releases the pointer over a button built from a scene node and a QQuickItem, then
 * reads back the icon's offset, the click count and the item's sprite. The fixture prepares the
 * node, its collider and the item, and each test adds the button component it needs.
 */
#include "Engine/Buttons/SpriteButton.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Vector2.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

class SpriteButtonsTest : public QuickTest
{
protected:
    SpriteButtonsTest()
    {
        _button->SetPosition({2, -2, 0});
        _button->Add<BoxCollider2D>(Vector2{1, 0.5f});
        _item.setProperty("sprite", "Art/Buttons/Green.svg");
    }

    // The node stands in world space while the pointer works in screen space, so the main camera
    // converts the position.
    Vector2 Screen() const { return World().MainCamera().WorldToScreen(_button->Position()); }

    std::shared_ptr<Node> _button = Node::Create("sort");
    std::shared_ptr<Node> _icon = Node::Create("icon", _button.get());
    QQuickItem _item;
};

TEST_F(SpriteButtonsTest, APressSinksTheIconAndAClickIsDelivered)
{
    auto& button = _button->Add<SpriteButton>(_item, _icon.get());
    int clicks = 0;
    button.AddOnClickListener([&] { ++clicks; });
    World().Pointer().Press(Screen());
    EXPECT_NEAR(_icon->LocalPosition().Y, -0.05f, 1e-6);
    World().Pointer().Release(Screen());
    // The icon must return to exactly 0, without the tolerance used for the pressed offset.
    EXPECT_EQ(_icon->LocalPosition().Y, 0);
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    World().Pointer().Press(Screen());
    World().Pointer().Release(Screen());
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpriteButtonsTest, AWorldToggleFlipsWithEachClick)
{
    auto& toggle = _button->Add<SpriteToggleButton>(_item);
    toggle.OffImage = "Art/Buttons/Gray.svg";
    std::vector<bool> heard;
    toggle.OnToggle.AddForEventLifetime([&](bool on) { heard.push_back(on); });
    for (int click = 0; click < 2; ++click) {
        World().Pointer().Press(Screen());
        World().Pointer().Release(Screen());
    }
    // The toggle starts on, so the first click reports false and the second true, which also
    // brings the green sprite back.
    EXPECT_EQ(heard, (std::vector{false, true}));
    EXPECT_EQ(_item.property("sprite").toString(), "Art/Buttons/Green.svg");
}

} // namespace
