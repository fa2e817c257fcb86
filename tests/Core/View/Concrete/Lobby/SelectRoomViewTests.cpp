/*
 * Drives the room selection popup through its own calls and checks what it shows and what it
 * reports. A recording listener turns each callback into a word, so a test can compare the whole
 * sequence of presses at once. The fixture loads the popup and attaches the listener; a test then
 * sets the content, opens the popup, and only then reads labels or clicks. The last test puts the
 * main screen beneath the popup and follows one countdown text through the popup's opening and
 * closing.
 */
#include "Core/Model/Rooms/MenuItems.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/Lobby/MainView.h"
#include "Core/View/Concrete/Lobby/SelectRoomView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Engine/Buttons/UiButton.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

class Listener final : public ISelectRoomListener
{
public:
    void OnAcceptButtonPressed() override { Heard.push_back("accept"); }
    void OnCloseButtonPressed() override { Heard.push_back("close"); }
    void OnPrevRoomButtonPressed() override { Heard.push_back("previous"); }
    void OnNextRoomButtonPressed() override { Heard.push_back("next"); }
    void OnFindOpponentButtonPressed() override { Heard.push_back("find opponent"); }
    void OnStoreButtonPressed() override { Heard.push_back("store"); }

    // Grows in the order of the calls, so comparing the whole list also catches a callback that
    // came twice, in the wrong order or not at all.
    std::vector<std::string> Heard;
};

/// The room selection card with its packaged looks and texts, on the offscreen window.
class SelectRoomViewTest : public GeneratedViewTest
{
protected:
    SelectRoomViewTest() : GeneratedViewTest(LobbyViews(), SortingLayer::UI)
    {
        _view = LoadView<SelectRoomView, ISelectRoomView>(ViewName::SelectRoomView, LayerName::TopUI);
        // The listener already exists here, because member initialisers run before the
        // constructor's body.
        _view->SetListener(_listener);
    }

    // Qt's isVisible takes the parents into account, so a button inside a hidden container counts
    // as hidden too.
    static bool Visible(const Quadrel::Engine::UiButton* button) { return button->Item()->isVisible(); }
    QString Text(const char* field) const
    {
        // The root item exposes each label as a property that holds an item. The field must name
        // such a property: any other name casts to a null pointer, which is dereferenced at once.
        return qvariant_cast<QQuickItem*>(_view->Root()->property(field))->property("text").toString();
    }

    // Declaring Open here hides the base's function of the same name, hence the qualified call.
    void Open() { GeneratedViewTest::Open(*_view); }

    std::shared_ptr<SelectRoomView> _view;
    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_F(SelectRoomViewTest, AJoinableVipRoomShowsItsStakesAndReportsTheButtons)
{
    _view->SetHeader("Özel Salonlar", "VIP Salonu", "1,25 M oyuncu");
    // The two stakes come back joined in one label with dots between the thousands, 2'500'000 as
    // the least chips, and the last argument, 25, as the least level.
    _view->SetRoomContent(RoomModel::SpecialRoomType::Vip, 50'000, 1'000'000, 2'500'000, true, 30, 25);
    // The first flag belongs to the previous arrow, the second to the next one: with true and
    // false, the four clicks below leave three entries.
    _view->SetButtonsInteractable(true, false);
    Open();
    Save("select-room-vip");

    EXPECT_EQ(Text("stakesLabel"), "50.000 - 1.000.000");
    EXPECT_EQ(Text("minChipsLabel"), "2.500.000");
    EXPECT_EQ(Text("minLevelLabel"), "25");
    EXPECT_TRUE(qvariant_cast<QQuickItem*>(_view->Root()->property("minLevelRow"))->isVisible());
    EXPECT_TRUE(Visible(_view->AcceptButton()));
    EXPECT_FALSE(Visible(_view->FindOpponentButton()));
    EXPECT_FALSE(Visible(_view->StoreButton()));

    Click(_view->AcceptButton());
    Click(_view->NextButton());
    Click(_view->PreviousButton());
    Click(_view->CloseButton());
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"accept", "previous", "close"}))
        << "the disabled next arrow reports nothing";
}

TEST_F(SelectRoomViewTest, AClassicRoomOpenedFromInsideHidesTheArrowsAndTheLevel)
{
    _view->SetHeader("Klasik Salonlar", "Acemi", "320 oyuncu");
    // The fifth argument is false and the level 0, where the VIP test passes true and 25. The
    // level row expected there is expected to be gone here, and so are both arrows.
    _view->SetRoomContent(RoomModel::SpecialRoomType::None, 100, 1'000, 500, false, 3, 0);
    Open();
    EXPECT_FALSE(Visible(_view->PreviousButton()));
    EXPECT_FALSE(Visible(_view->NextButton()));
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(_view->Root()->property("minLevelRow"))->isVisible());
}

TEST_F(SelectRoomViewTest, LockedLayoutsOfferTheWayOutThatTheReasonAllows)
{
    _view->SetHeader("Klasik Salonlar", "Efsane", "12 oyuncu");
    _view->SetButtonsInteractable(true, true);
    // The warning goes in without any room content before it. The two later layouts replace it
    // while the popup stays open, each followed by a frame before it is checked.
    _view->SetWarningContent(RoomLockReason::NotEnoughLevel, "Bu salona girmek için 20. seviye olmalısın.",
                             "Seviyen yetmiyor");
    Open();
    Save("select-room-level-lock");
    EXPECT_FALSE(Visible(_view->AcceptButton()));
    EXPECT_FALSE(Visible(_view->FindOpponentButton())) << "a pure level lock offers neither button";
    EXPECT_EQ(Text("warningTitleLabel"), "Seviyen yetmiyor");

    _view->SetWarningContent(RoomLockReason::NotEnoughChips, "Bu salona girmek için en az 1.000.000 çipin olmalı.",
                             "Çipin yetmiyor");
    Step();
    Save("select-room-chips-lock");
    EXPECT_TRUE(Visible(_view->StoreButton()));
    EXPECT_FALSE(Visible(_view->FindOpponentButton())) << "chips are bought, not found at another table";
    Click(_view->StoreButton());

    _view->SetWarningContent(RoomLockReason::TooGoodToPlay, "Acemi salonunu aştın.", "Bu salon sana küçük geldi");
    // The lock reason is given a second time, to the buttons; the find opponent button is expected
    // only after this call.
    _view->SetButtonsStatus(RoomLockReason::TooGoodToPlay);
    Step();
    EXPECT_TRUE(Visible(_view->FindOpponentButton()));
    EXPECT_FALSE(Visible(_view->AcceptButton()));
    Click(_view->FindOpponentButton());
    // One click was made in each of the last two layouts, so two entries also show that changing
    // the layout reports nothing by itself.
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"store", "find opponent"}));
}

} // namespace

// Follows one label through four stages: shown uncovered, held back under the open popup, brought
// up to date by the first frame of the close, and updated directly again afterwards.
TEST_F(SelectRoomViewTest, TheMainScreensCountdownBeneathTheFaceWaitsAndShowsItsTimeTheMomentThePopupCloses)
{
    // The timed mode's card lies beneath the face: its countdown's new seconds would lay out and draw a text that
    // nobody sees.
    _view->GetNode().SetActive(false);
    const auto main = LoadView<MainView, IMainView>(ViewName::MainView, LayerName::BottomUI);
    // The test keeps this pointer and later changes Duration on the very object that sits in the
    // list.
    auto vured = std::make_shared<VuredMenuItem>(MenuItemType::Vured, 3);
    vured->Duration = "Kapanışa: 05:00";
    MenuItemList items;
    for (const auto [type, order] : {std::pair{MenuItemType::ClassicRooms, 1}, {MenuItemType::SpecialRooms, 2}}) {
        items.push_back(std::make_shared<MenuItem>(type, order));
        items.back()->Mode = MenuItemMode::Enter;
    }
    items.push_back(vured);
    main->SetMenuItems(items);
    Await(main->Show());
    Step();
    // The label is looked up once and read to the end of the test, so an update has to change this
    // card and not replace it.
    const QQuickItem* duration =
        qvariant_cast<QQuickItem*>(main->Card(MenuItemType::Vured)->property("durationTextLabel"));
    ASSERT_NE(duration, nullptr);
    const auto shown = [&] { return duration->property("text").toString().toStdString(); };
    ASSERT_EQ(shown(), "Kapanışa: 05:00");

    _view->SetHeader("Klasik Salonlar", "Acemi", "320 oyuncu");
    _view->SetRoomContent(RoomModel::SpecialRoomType::None, 100, 1'000, 500, true, 3, 0);
    Open();
    // The model moves on to 04:58 while the label has to stay at 05:00 in both passes.
    for (const char* second : {"Kapanışa: 04:59", "Kapanışa: 04:58"}) {
        vured->Duration = second;
        main->UpdateMenuItem(vured);
        Step();
        EXPECT_EQ(shown(), "Kapanışa: 05:00") << "beneath the face at " << second;
    }

    // The close fades the popup from its next frame on, whose drawing shows the countdown as it stands.
    const Task<> hidden = _view->Hide();
    EXPECT_EQ(shown(), "Kapanışa: 05:00");
    // Hide alone changes nothing on the label; this frame brings it from 05:00 straight to 04:58,
    // and 04:59 is never shown.
    Step();
    EXPECT_EQ(shown(), "Kapanışa: 04:58") << "shown in the first frame of the close";
    AdvanceSeconds(1);
    EXPECT_TRUE(hidden.IsCompleted());
    vured->Duration = "Kapanışa: 04:57";
    main->UpdateMenuItem(vured);
    // With the popup gone the update reaches the label within the call: no frame runs in between.
    EXPECT_EQ(shown(), "Kapanışa: 04:57");
}
