#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Support/TemporaryFolder.h"

#include <QPointF>

#include <fstream>

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

/// A view with one button from the shared widgets, pressed by the scene's pointer.
class UiButtonTest : public QuickTest
{
protected:
    UiButtonTest()
    {
        QmlEngine::SetAssets(_assets.Path());
        std::filesystem::create_directories(_assets.Path() / "Views" / "Test");
        std::filesystem::copy(std::filesystem::path(QUADREL_ASSETS_DIR) / "Widgets", _assets.Path() / "Widgets");
        std::filesystem::copy(std::filesystem::path(QUADREL_ASSETS_DIR) / "Theme.qml", _assets.Path() / "Theme.qml");
        std::ofstream(_assets.Path() / "Views" / "Test" / "Panel.qml") << R"(
import QtQuick
import Widgets
Item {
    property Item okButton: ok
    width: 600; height: 300
    UiButton { id: ok; anchors.centerIn: parent; text: "OK"; sprite: "Art/Buttons/Green.svg" }
})";
        _canvas->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        const auto loading = LoadView("Test", "Panel", _canvas.get());
        RunUntil([&] { return loading.IsCompleted(); });
        _view = loading.Result();
        _item = &FieldOf(*_view->Get<Visual>()->Item(), "okButton");
        _button = &UiButton::Attach(*_view, *_item);
        _button->PressedSprite = "Art/Buttons/GreenPressed.svg";
        _button->AddOnClickListener([this] { ++_clicks; });
        _shared = UiButton::OnButtonClicked().Add([this] { ++_sharedClicks; });
        Step();
    }

    ~UiButtonTest() override { UiButton::OnButtonClicked().Remove(_shared); }

    Vector2 Centre() const
    {
        const QPointF centre = _item->mapToScene(QPointF(_item->width() / 2, _item->height() / 2));
        return {static_cast<float>(centre.x()), World().MainCamera().ScreenSize().Y - static_cast<float>(centre.y())};
    }

    QPointF Shift() const { return _item->property("iconShift").toPointF(); }
    QString Sprite() const { return _item->property("sprite").toString(); }

    TemporaryFolder _assets;
    std::shared_ptr<Node> _canvas = Node::Create("canvas");
    std::shared_ptr<Node> _view;
    QQuickItem* _item = nullptr;
    UiButton* _button = nullptr;
    int _clicks = 0;
    int _sharedClicks = 0;
    SubscriptionId _shared;
};

TEST_F(UiButtonTest, APressSinksTheFaceAndAClickIsDeliveredOnceWithTheSharedClick)
{
    World().Pointer().Press(Centre());
    EXPECT_EQ(Shift(), QPointF(0, -6));
    EXPECT_EQ(Sprite(), "Art/Buttons/GreenPressed.svg");
    World().Pointer().Release(Centre());
    EXPECT_EQ(Shift(), QPointF(0, 0));
    EXPECT_EQ(Sprite(), "Art/Buttons/Green.svg");
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(_sharedClicks, 1);
}

TEST_F(UiButtonTest, AButtonFrozenOrDisabledInTheMiddleOfAPressTakesItsFaceBackOnce)
{
    for (const bool freeze : {true, false}) {
        World().Pointer().Press(Centre());
        if (freeze)
            _button->SetFreeze(true);
        else
            _button->SetInteractable(false);
        EXPECT_EQ(Shift(), QPointF(0, 0));
        World().Pointer().Release(Centre());
        _button->SetFreeze(false);
        _button->SetInteractable(true);
        World().Pointer().Press(Centre());
        EXPECT_EQ(Shift(), QPointF(0, -6)) << "the face never drifts further";
        World().Pointer().Release(Centre());
        EXPECT_EQ(Shift(), QPointF(0, 0));
    }
}

TEST_F(UiButtonTest, AFrozenButtonStillClicksAndANonInteractableOneIgnoresThePointer)
{
    _button->SetFreeze(true);
    World().Pointer().Press(Centre());
    EXPECT_EQ(Sprite(), "Art/Buttons/Green.svg") << "no pressed look while frozen";
    World().Pointer().Release(Centre());
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(_sharedClicks, 1);

    _button->SetFreeze(false);
    _button->SetInteractable(false);
    World().Pointer().Press(Centre());
    World().Pointer().Release(Centre());
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(_sharedClicks, 1);
}

} // namespace
