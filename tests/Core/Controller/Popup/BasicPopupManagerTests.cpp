/*
 * Checks how BasicPopupManager places, replaces, closes and drops popups, using fake views.
 * CreateBasicPopup starts a load that Settle finishes, so tests look up views and Count after
 * settling, and look before it to catch the moment when a new popup is still loading. Setting
 * Views->Held stretches that moment until Release is called. Button actions write to a shared log
 * or act on the manager itself, which shows what a press did and in what order.
 */
#include "Core/Controller/Popup/BasicPopupManager.h"
#include "Core/Fakes/ShellTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

class BasicPopupManagerTest : public ShellTest
{
protected:
    // Builds a popup whose right button logs "pressed" and then closes it. Models made without an
    // id do not block each other.
    std::shared_ptr<BasicPopupModel> Model(std::string message, std::string uniqueId = {})
    {
        return BasicPopupModel::Builder()
            .SetMessage(std::move(message))
            .WithUniqueId(std::move(uniqueId))
            .SetRightButton({PopupButtonType::Check, "", [this] { _log.push_back("pressed"); }, true})
            .Build();
    }

    std::shared_ptr<BasicPopupManager> _popups = New<BasicPopupManager>(MasterBound);
    std::vector<std::string> _log;
};

TEST_F(BasicPopupManagerTest, APopupShowsItsModelWhereItsFlagsPlaceIt)
{
    struct Case
    {
        std::shared_ptr<BasicPopupModel> Model;
        ViewName Name;
        LayerName Layer;
        int Order;
    };
    // On top moves a popup from MiddleUI to TopUI and its order from 10 to 100. Adding the overlay
    // flag keeps the layer and raises the order to 150, while the type alone picks the view name.
    const std::vector<Case> cases{
        {BasicPopupModel::Builder().SetMessage("plain").Build(), ViewName::BasicPopupView, LayerName::MiddleUI, 10},
        {BasicPopupModel::Builder().WithOnTop().Build(), ViewName::BasicPopupView, LayerName::TopUI, 100},
        {BasicPopupModel::Builder().WithOnTop().WithOnOverlay().SetType(PopupType::Vured).Build(),
         ViewName::VuredPopupView, LayerName::TopUI, 150},
    };
    for (const Case& wanted : cases) {
        _popups->CreateBasicPopup(wanted.Model, false);
        Settle();
        const auto& request = Views->Requests.back();
        EXPECT_EQ(request.Name, wanted.Name);
        EXPECT_EQ(request.Layer, wanted.Layer);
        EXPECT_EQ(request.SortingOrder, wanted.Order);
    }

    // Sets a left button and no right one, so the view has to report the right one as absent.
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetMessage("<b>Ayşe</b> left")
                                  .SetLeftButton({PopupButtonType::RedWithText, "No", {}, false})
                                  .WithBackground()
                                  .WithForegroundClick()
                                  .Build(),
                              false);
    Settle();
    const auto view = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    EXPECT_EQ(view->Message, "<b>Ayşe</b> left");
    EXPECT_TRUE(view->Left.Present);
    EXPECT_EQ(view->Left.Text, "No");
    EXPECT_FALSE(view->Right.Present);
    EXPECT_TRUE(view->CanClickForeground);
    EXPECT_TRUE(view->CanShowBackground);
    // The three popups from the cases were never closed, and this one makes four.
    EXPECT_EQ(_popups->Count(), 4u);
}

TEST_F(BasicPopupManagerTest, AUniqueIdIsShownOnceAlsoWhileTheFirstIsLoading)
{
    _popups->CreateBasicPopup(Model("a", "disconnected"), false);
    // Asked for before Settle, so the id has to count as taken while "a" is still loading. "c"
    // below meets the same id once "a" is shown. With "d" and "e" that leaves three popups.
    _popups->CreateBasicPopup(Model("b", "disconnected"), false);
    Settle();
    _popups->CreateBasicPopup(Model("c", "disconnected"), false);
    _popups->CreateBasicPopup(Model("d"), false);
    _popups->CreateBasicPopup(Model("e"), false);
    Settle();
    EXPECT_EQ(_popups->Count(), 3u);
}

TEST_F(BasicPopupManagerTest, AReplacingPopupTakesThePlaceOfItsIdOnceShownAndLeavesOthers)
{
    // Every notice shares one id and asks to replace its holder, unlike Model, where a repeated id
    // is turned away.
    const auto notice = [](std::string message) {
        return BasicPopupModel::Builder().SetMessage(std::move(message)).ReplacingSameId("already_started").Build();
    };
    _popups->CreateBasicPopup(Model("other"), false);
    _popups->CreateBasicPopup(notice("first"), false);
    Settle();
    const auto first = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    _popups->CreateBasicPopup(notice("second"), false);
    // Checked before Settle, while "second" is still loading; closing the old one earlier would
    // leave a gap with no notice on screen.
    EXPECT_FALSE(first->Disposed) << "the old one stays until the new one is up";
    Settle();
    EXPECT_TRUE(first->Disposed);
    // "other" and "second".
    EXPECT_EQ(_popups->Count(), 2u);

    // Two asked for while loading: only the later one shows.
    Views->Held = {ViewName::BasicPopupView};
    _popups->CreateBasicPopup(notice("third"), false);
    _popups->CreateBasicPopup(notice("fourth"), false);
    Views->Release(ViewName::BasicPopupView);
    Settle();
    EXPECT_EQ(_popups->Count(), 2u);
    EXPECT_EQ(Views->Last<FakePopupView>(ViewName::BasicPopupView)->Message, "fourth");
    const auto shown = Views->All<FakePopupView>(ViewName::BasicPopupView);
    // The list still holds views that were disposed, so the live ones are counted: "other" and
    // "fourth".
    EXPECT_EQ(std::ranges::count_if(shown, [](const auto& view) { return !view->Disposed; }), 2);
    EXPECT_FALSE(shown.front()->Disposed) << "a popup of another id stays";
}

TEST_F(BasicPopupManagerTest, ADisposableButtonClosesItsPopupAfterItsActionAndAPlainOneDoesNot)
{
    _popups->CreateBasicPopup(Model("a"), false);
    // Leaves out the button's last field, which is what makes a press close the popup, so this one
    // has to stay open.
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetRightButton({PopupButtonType::Check, "", [this] { _log.push_back("kept"); }})
                                  .Build(),
                              false);
    Settle();
    const auto views = Views->All<FakePopupView>(ViewName::BasicPopupView);
    ASSERT_EQ(views.size(), 2u);
    views[1]->PressRight();
    EXPECT_EQ(_popups->Count(), 2u);
    EXPECT_TRUE(views[1]->Right.Present);

    views[0]->PressRight();
    // "kept" comes first because views[1] was pressed first.
    EXPECT_THAT(_log, ElementsAre("kept", "pressed"));
    EXPECT_EQ(_popups->Count(), 1u);
    EXPECT_TRUE(views[0]->Disposed);
}

// The back key presses a popup's close button, or its one button where that button only closes it; a question whose
// buttons all act is left to the player.
TEST_F(BasicPopupManagerTest, ThePopupsCloseIsItsCloseButtonOrItsOneButtonThatOnlyClosesIt)
{
    const auto act = [this] { _log.push_back("acted"); };
    struct Case
    {
        const char* What;
        std::optional<BasicPopupButton> Left, Right;
        PopupCloseButton Close;
    };
    // A button of type Close wins on either side, even when it has an action. Without one, a lone
    // button counts if it closes the popup and does nothing else, so an action or a false last
    // field gives None.
    const std::vector<Case> cases{
        {"no and yes", BasicPopupButton{PopupButtonType::Close, "", act, true},
         BasicPopupButton{PopupButtonType::GreenWithText, "Go", act, true}, PopupCloseButton::Left},
        {"yes and no", BasicPopupButton{PopupButtonType::Check, "", act, true},
         BasicPopupButton{PopupButtonType::Close, "", {}, true}, PopupCloseButton::Right},
        {"a message to acknowledge", std::nullopt, BasicPopupButton{PopupButtonType::Check, "", {}, true},
         PopupCloseButton::Right},
        {"one button that acts", std::nullopt, BasicPopupButton{PopupButtonType::Check, "", act, true},
         PopupCloseButton::None},
        {"one button that stays", BasicPopupButton{PopupButtonType::Check, "", {}, false}, std::nullopt,
         PopupCloseButton::None},
        {"two answers", BasicPopupButton{PopupButtonType::RedWithText, "No", act, true},
         BasicPopupButton{PopupButtonType::GreenWithText, "Yes", act, true}, PopupCloseButton::None},
    };
    for (const Case& wanted : cases) {
        // The buttons are set on the built model because the cases hold optionals, and an empty
        // one has to reach the manager as no button.
        auto model = BasicPopupModel::Builder().SetMessage(wanted.What).Build();
        model->LeftButton = wanted.Left;
        model->RightButton = wanted.Right;
        _popups->CreateBasicPopup(model, false);
        Settle();
        EXPECT_EQ(Views->Last<FakePopupView>(ViewName::BasicPopupView)->Close, wanted.Close) << wanted.What;
    }
}

TEST_F(BasicPopupManagerTest, TheBackKeyPressesTheCloseOfTheNewestPopupThatAFingerCouldPress)
{
    _popups->CreateBasicPopup(Model("behind"), false);
    _popups->CreateBasicPopup(Model("front"), false);
    Settle();
    const auto views = Views->All<FakePopupView>(ViewName::BasicPopupView);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_FALSE(_popups->PressCloseButton()) << "no close that a finger could press";
    // Both popups get a close button, so the press has a real choice and has to take the newer
    // one.
    views[0]->HasCloseButton = views[1]->HasCloseButton = true;
    EXPECT_TRUE(_popups->PressCloseButton());
    EXPECT_EQ(views[1]->ClosePresses, 1);
    EXPECT_EQ(views[0]->ClosePresses, 0) << "the popup behind the front one";
}

// The action empties the manager in the middle of the press, and the button's own closing step
// then finds its popup already gone. It has to end quietly with nothing left.
TEST_F(BasicPopupManagerTest, AButtonThatDisposesEveryPopupTakesItsOwnAlong)
{
    _popups->CreateBasicPopup(Model("behind"), false);
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetRightButton({PopupButtonType::Check, "", [this] { _popups->Dispose(); }, true})
                                  .Build(),
                              false);
    Settle();
    // This pointer keeps the view alive, so Disposed can still be read after the manager has let
    // go of it.
    const auto front = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    front->PressRight();
    EXPECT_EQ(_popups->Count(), 0u);
    EXPECT_TRUE(front->Disposed);
    Step();
    EXPECT_EQ(Views->Last(ViewName::BasicPopupView), nullptr);
}

TEST_F(BasicPopupManagerTest, TheNewestPopupGoesOnlyOnceTheNextIsShown)
{
    _popups->CreateBasicPopup(Model("old"), false);
    Settle();
    const auto old = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    // The true flag asks for the newest popup to go once this one is up; the other tests pass
    // false and their popups pile up.
    _popups->CreateBasicPopup(Model("new"), true);
    EXPECT_FALSE(old->Disposed);
    Settle();
    EXPECT_TRUE(old->Disposed);
    EXPECT_EQ(_popups->Count(), 1u);
}

// The loads are held back so that the context changes in the middle of them. Nothing may be left
// preparing straight afterwards, and the loads that finish after Release must not bring a popup up
// in the new context.
TEST_F(BasicPopupManagerTest, AContextChangeDisposesShownAndLoadingPopups)
{
    Views->Held = {ViewName::BasicPopupView};
    _popups->CreateBasicPopup(Model("a", "disconnected"), false);
    _popups->CreateBasicPopup(Model("b"), false);
    _popups->CreateBasicPopup(Model("c"), false);
    _popups->SetContext(nullptr);
    EXPECT_EQ(_popups->PreparingCount(), 0u);
    Views->Release(ViewName::BasicPopupView);
    Settle();
    EXPECT_EQ(_popups->Count(), 0u);
    EXPECT_EQ(Views->LiveViews(), 2u) << "only the overlay and the curtain are left";
}

} // namespace
