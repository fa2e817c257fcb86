/*
 * Checks how a button's component and its QML item stay in step: the pressed look, click delivery,
 * visibility, freezing and the layout of the face. The UiButtonTest fixture attaches a component
 * to the button of OkPanel and counts both its own clicks and the shared ones. The tests on plain
 * WidgetTest load their own panels, one to see that hidden effects keep running and one to measure
 * where a caption or an icon is drawn.
 */
#include "Engine/Buttons/AnimatedUiButton.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/WidgetTest.h"

#include <functional>

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

/// A panel with one button in its middle, field `okButton`.
constexpr const char* OkPanel = R"(
Item {
    property Item okButton: ok
    width: 600; height: 300
    UiButton { id: ok; anchors.centerIn: parent; text: "OK"; sprite: "Art/Buttons/Green.svg" }
})";

class UiButtonTest : public WidgetTest
{
protected:
    UiButtonTest()
    {
        Node& view = LoadPanel(OkPanel);
        _item = &Item("okButton");
        _button = &UiButton::Attach(view, *_item);
        _button->PressedSprite = "Art/Buttons/GreenPressed.svg";
        _button->AddOnClickListener([this] { ++_clicks; });
        // OnButtonClicked is not tied to one button, and the listener captures this fixture, so
        // the subscription is kept beside the counter it raises.
        _shared = UiButton::OnButtonClicked().AddUntilRemoved([this] { ++_sharedClicks; });
        Step();
    }

    QPointF Shift() const { return _item->property("iconShift").toPointF(); }
    QString Sprite() const { return _item->property("sprite").toString(); }

    QQuickItem* _item = nullptr;
    UiButton* _button = nullptr;
    int _clicks = 0;
    int _sharedClicks = 0;
    Subscription _shared;
};

TEST_F(UiButtonTest, APressSinksTheFaceAndAClickIsDeliveredOnceWithTheSharedClick)
{
    World().Pointer().Press(Centre(*_item));
    // The shift counts upward, so -6 means down: the caption test sees the face's centre go from
    // 44 to 50 during a press.
    EXPECT_EQ(Shift(), QPointF(0, -6));
    EXPECT_EQ(Sprite(), "Art/Buttons/GreenPressed.svg");
    World().Pointer().Release(Centre(*_item));
    EXPECT_EQ(Shift(), QPointF(0, 0));
    EXPECT_EQ(Sprite(), "Art/Buttons/Green.svg");
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(_sharedClicks, 1);
}

TEST_F(UiButtonTest, ShowsAgainWithItsNodeButAButtonTheScreenHidStaysHiddenWhenItsViewComesBack)
{
    QQuickItem* root = _view->Get<Visual>()->Item();
    _button->SetActive(false);
    Step();
    EXPECT_FALSE(_item->isVisible());
    _button->SetActive(true);
    Step();
    EXPECT_TRUE(_item->isVisible()) << "switched on again, the button shows";

    // From here the item itself is hidden, not the button's node. Switching the view off and on
    // must tell an item that was already hidden from one that disappeared along with the view.
    _item->setVisible(false);
    _view->SetActive(false);
    Step();
    _view->SetActive(true);
    Step();
    // A Qt item reports itself invisible while its parent is, so without a visible root the next
    // check would pass for the wrong reason.
    ASSERT_TRUE(root->isVisible());
    EXPECT_FALSE(_item->isVisible()) << "the screen hid it";

    _item->setVisible(true);
    _view->SetActive(false);
    Step();
    _view->SetActive(true);
    Step();
    EXPECT_TRUE(_item->isVisible()) << "a button shown when its view went comes back with it";
}

TEST_F(UiButtonTest, AButtonFrozenOrDisabledInTheMiddleOfAPressTakesItsFaceBackOnce)
{
    // The two rounds share one button, so the second also shows that the first left no offset
    // behind.
    for (const bool freeze : {true, false}) {
        World().Pointer().Press(Centre(*_item));
        if (freeze)
            _button->SetFreeze(true);
        else
            _button->SetInteractable(false);
        EXPECT_EQ(Shift(), QPointF(0, 0));
        World().Pointer().Release(Centre(*_item));
        // Both flags are put back whichever was changed, so the next press starts from an ordinary
        // button.
        _button->SetFreeze(false);
        _button->SetInteractable(true);
        World().Pointer().Press(Centre(*_item));
        // If the interruption and the later release both took the shift back, the face would rest
        // at +6 and this press would bring it to 0 instead of -6.
        EXPECT_EQ(Shift(), QPointF(0, -6)) << "the face never drifts further";
        World().Pointer().Release(Centre(*_item));
        EXPECT_EQ(Shift(), QPointF(0, 0));
    }
}

TEST_F(UiButtonTest, AFrozenButtonStillClicksAndANonInteractableOneIgnoresThePointer)
{
    _button->SetFreeze(true);
    World().Pointer().Press(Centre(*_item));
    EXPECT_EQ(Sprite(), "Art/Buttons/Green.svg") << "no pressed look while frozen";
    World().Pointer().Release(Centre(*_item));
    // Freezing takes away the look but not the click, while the non-interactable button below adds
    // to neither counter.
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(_sharedClicks, 1);

    _button->SetFreeze(false);
    _button->SetInteractable(false);
    Click(*_item);
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(_sharedClicks, 1);
}

} // namespace

namespace {

/// Counts the frames in which it runs.
class Ticking final : public Component
{
public:
    int Frames = 0;

protected:
    void Update() override { ++Frames; }
};

TEST_F(WidgetTest, AnAnimatedButtonHidesItsEffectsWithoutStoppingThem)
{
    Node& view = LoadPanel(OkPanel);
    auto& button = AnimatedUiButton::Attach(view, Item("okButton"));
    auto glow = Node::Create("glow", &view);
    auto* glowItem = new QQuickItem;
    glow->Add<Visual>(glowItem);
    auto& ticking = glow->Add<Ticking>();
    button.VfxRenderers = {glow.get()};
    Step();
    EXPECT_TRUE(glowItem->isVisible());

    button.RenderVfxSystems(false);
    // The count is taken after hiding, so the three frames that follow all run with the effect out
    // of sight. Had the node been deactivated instead, Ticking would have stood still.
    const int before = ticking.Frames;
    Step(3);
    EXPECT_FALSE(glowItem->isVisible());
    EXPECT_FALSE(glow->IsRendered());
    EXPECT_EQ(ticking.Frames, before + 3) << "a hidden effect still runs";

    button.RenderVfxSystems(true);
    Step();
    EXPECT_TRUE(glowItem->isVisible());
    EXPECT_EQ(glow->EffectiveSorting().Layer, SortingLayer::UI);
}

// A caption alone or an icon alone stands on the face by itself, an item fewer in the drawing than in a row, and
// where a row would put it: in the middle, a little above it, scaled down to stay within the face's margin and
// sinking with the press; an icon with a caption stand side by side. A button without a picture leaves it out.
TEST_F(WidgetTest, AButtonsCaptionOrIconAloneIsDrawnWithoutARowWhereTheRowWouldPutIt)
{
    Node& view = LoadPanel(R"(
Item {
    property Item captionButton: caption
    property Item iconButton: icon
    property Item bothButton: both
    width: 900; height: 300
    UiButton { id: caption; x: 0; width: 300; height: 100; faceMargin: 20; text: "A caption too long for it" }
    UiButton { id: icon; x: 300; width: 300; height: 100; icon: "Art/Icons/Settings.svg" }
    UiButton { id: both; x: 600; width: 300; height: 100; text: "Go"; icon: "Art/Icons/Settings.svg" }
    UiButton { id: bare; y: 100; width: 300; height: 100; text: "Go"; sprite: "" }
})");
    Step();
    // The lambda calls itself, which needs a named std::function, as an auto variable can't be
    // used in its own initializer. The count starts at 1 for the item itself and skips a hidden
    // child with everything below it.
    const std::function<int(const QQuickItem&)> shown = [&](const QQuickItem& item) {
        int count = 1;
        for (const QQuickItem* child : item.childItems())
            if (child->isVisible())
                count += shown(*child);
        return count;
    };
    // The button, its face's picture and what it shows.
    EXPECT_EQ(shown(Item("captionButton")), 3);
    EXPECT_EQ(shown(Item("iconButton")), 3);
    // The five are the button, its picture, the row, the icon and the caption; a lone caption or
    // icon saves the row and its second entry.
    EXPECT_EQ(shown(Item("bothButton")), 5) << "a row of the icon and the caption";
    // The last button has no property on the root, so it is reached as the root's last child.
    EXPECT_EQ(shown(*_view->Get<Visual>()->Item()->childItems().back()), 2) << "no picture to draw";

    // Unites the visible children in the button's own coordinates, leaving out the tinted picture
    // behind them. Mapping each rectangle applies the child's scale, so a shrunk caption is
    // measured as drawn and not at its natural width.
    const auto faceOf = [&](const char* field) {
        QRectF face;
        for (const QQuickItem* child : Item(field).childItems())
            if (child->isVisible() && !child->inherits("Platform::TintedImage"))
                face = face.united(child->mapRectToItem(&Item(field), QRectF(0, 0, child->width(), child->height())));
        return face;
    };
    for (const char* field : {"captionButton", "iconButton", "bothButton"}) {
        SCOPED_TRACE(field);
        const QRectF face = faceOf(field);
        EXPECT_NEAR(face.center().x(), 150, 0.51);
        // The button is 100 high, so its middle is 50 and the face rests 6 above it, at 44.
        EXPECT_NEAR(face.center().y(), 44, 0.51);
        // The caption's button is 300 wide with a margin of 20 on both sides, which leaves 260.
        EXPECT_LE(face.width(), 260.01);
    }
    EXPECT_NEAR(faceOf("captionButton").width(), 260, 0.01) << "shrunk to its margin";
    auto& button = UiButton::Attach(view, Item("captionButton"));
    World().Pointer().Press(Centre(Item("captionButton")));
    Step();
    EXPECT_NEAR(faceOf("captionButton").center().y(), 50, 0.51) << "sunk while pressed";
    World().Pointer().Release(Centre(Item("captionButton")));
    // The reference is not used otherwise; the cast keeps the compiler from warning about it.
    static_cast<void>(button);
}

} // namespace
