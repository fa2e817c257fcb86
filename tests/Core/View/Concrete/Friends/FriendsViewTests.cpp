/*
 * Checks the sort toggles of the friends panel and where the panel stands in the window. OpenPanel
 * loads the view, connects the listener, sets the data, opens the panel and only then sets the
 * context and fills the list; the tests read properties from its QML items or press them with the
 * mouse. A press travels through the window to the view and comes back as a sort type in the
 * listener's list. That list is never cleared, so it adds up over a test.
 */
#include "Core/View/Concrete/Friends/FriendsView.h"
#include "Core/View/Concrete/Friends/FriendsViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"

#include <QTest>

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Platform;
using testing::ElementsAre;

namespace {

// Records sorting alone. The other callbacks are empty, so a press that reached one of them would
// leave no trace here.
class SortListener final : public IFriendsListener
{
public:
    void OnFriendPermissionRequestPressed() override {}
    void OnFacebookLoginPressed() override {}
    void OnCloseAction() override {}
    void OnJoinPressed(const FriendInfoModel&) override {}
    void OnDetailPressed(const FriendInfoModel&) override {}
    void OnSendPressed(const FriendInfoModel&) override {}
    void OnCollectPressed(const FriendInfoModel&) override {}
    void OnShareButtonPressed() override {}
    void OnSortButtonToggled(FriendSortType type) override { Sorted.push_back(type); }

    std::vector<FriendSortType> Sorted;
};

class FriendsViewTest : public GeneratedViewTest
{
protected:
    FriendsViewTest() : GeneratedViewTest(FriendsViews(), SortingLayer::MiddleUI) {}

    /// The panel as the friends screen opens it, with two friends listed in the order of `sortType`.
    std::shared_ptr<FriendsView> OpenPanel(FriendSortType sortType, bool inLobby = false)
    {
        const auto view = LoadView<FriendsView, IFriendsView>(ViewName::FriendsView, LayerName::MiddleUI);
        // A null result passes on to the caller, which has to assert on it before use.
        if (!view)
            return nullptr;
        view->SetListener(_listener);
        view->SetData(25'000, sortType);
        Open(*view);
        view->SetContext(inLobby);
        view->ShowFacebookUserContent({{.Uid = 1, .Name = "Zeynep", .FriendStatus = FriendStatus::Online},
                                       {.Uid = 2, .Name = "Burak", .FriendStatus = FriendStatus::Offline}});
        // The context and the rows are set after the opening, so a step runs before the caller
        // looks at the items.
        Step();
        return view;
    }

    // Gives null when the root has no such property or it holds no item, hence the assertion on
    // both toggles before they are read.
    static QQuickItem* Part(const FriendsView& view, const char* field)
    {
        return qvariant_cast<QQuickItem*>(view.Root()->property(field));
    }

    /// Holds the pointer down over the item, and whether its face sank or changed its picture meanwhile.
    bool AnswersAPress(QQuickItem& item)
    {
        // Worked out once, before the press, so the release falls on the same point even if the
        // face has sunk meanwhile.
        const QPoint centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
        const QString sprite = item.property("sprite").toString();
        QTest::mousePress(&_window->Window(), Qt::LeftButton, {}, centre);
        Step();
        // Read while the button is still down. A shift other than (0, 0) or a new sprite counts as
        // an answer, so an icon that is shifted at rest would count too.
        const bool answered = item.property("iconShift").toPointF() != QPointF() || item.property("sprite") != sprite;
        // The release completes a click, so this helper also sets off the item's action: on a
        // usable toggle the listener hears a sort.
        QTest::mouseRelease(&_window->Window(), Qt::LeftButton, {}, centre);
        Step();
        return answered;
    }

    std::shared_ptr<SortListener> _listener = New<SortListener>();
};

TEST_F(FriendsViewTest, TheChosenOrderToggleTakesNoPressAndShowsItselfChosenWhileTheOthersSortOnce)
{
    const auto view = OpenPanel(FriendSortType::Online);
    ASSERT_NE(view, nullptr);
    QQuickItem* online = Part(*view, "onlineToggle");
    QQuickItem* level = Part(*view, "levelToggle");
    ASSERT_TRUE(online && level);
    Save("friends-sort-online");
    EXPECT_FALSE(view->IsToggleUsable(FriendSortType::Online)) << "the chosen toggle can be pressed";
    EXPECT_TRUE(view->IsToggleUsable(FriendSortType::Level));
    EXPECT_EQ(online->property("sprite").toString(), "Art/Buttons/Green.svg");
    EXPECT_EQ(level->property("sprite").toString(), "Art/Buttons/Gray.svg");
    EXPECT_FALSE(AnswersAPress(*online)) << "the chosen toggle looks pressed under the finger";
    EXPECT_TRUE(_listener->Sorted.empty());

    EXPECT_TRUE(AnswersAPress(*level));
    // No SetData follows the click: the view moves the choice from Online to Level by itself and
    // swaps the usability and the colours of the two toggles.
    EXPECT_THAT(_listener->Sorted, ElementsAre(FriendSortType::Level));
    EXPECT_FALSE(view->IsToggleUsable(FriendSortType::Level));
    EXPECT_TRUE(view->IsToggleUsable(FriendSortType::Online));
    EXPECT_EQ(level->property("sprite").toString(), "Art/Buttons/Green.svg");
    EXPECT_EQ(online->property("sprite").toString(), "Art/Buttons/Gray.svg");
    EXPECT_TRUE(level->property("selected").toBool());
    EXPECT_FALSE(online->property("selected").toBool());
    EXPECT_FALSE(AnswersAPress(*level));
    EXPECT_THAT(_listener->Sorted, ElementsAre(FriendSortType::Level)) << "the chosen order sorted again";
}

TEST_F(FriendsViewTest, OpenedInARoomThePanelStandsLowerAndWholeWithinTheWindowInEitherLanguage)
{
    for (const char* language : {"tr", "en"}) {
        Get<Localization>().SetCurrentLanguageCode(language);
        // Starts anew for each language. The menu pass comes first and stores its top edge for the
        // room pass to compare with; scene y grows downwards, so a greater top means a lower
        // panel.
        double menuTop = 0;
        for (const bool inLobby : {false, true}) {
            const auto view = OpenPanel(FriendSortType::Chip, inLobby);
            ASSERT_NE(view, nullptr);
            Save(inLobby ? "friends-in-room" : "friends-in-menu");
            const QQuickItem* wrapper = Part(*view, "popupWrapper");
            // Mapped to the scene so that the scale and offset of the parents count, which makes
            // the frame comparable with the window's rectangle from (0, 0).
            const QRectF frame = wrapper->mapRectToScene(QRectF(0, 0, wrapper->width(), wrapper->height()));
            const QRectF window(QPointF(0, 0), _window->Window().size());
            EXPECT_TRUE(window.contains(frame)) << language << (inLobby ? " in a room" : " in the menu") << ": "
                                                << frame.top() << " to " << frame.bottom();
            // In a room the panel stands lower than over the main screen, clear of the room's top bar.
            if (inLobby)
                EXPECT_GT(frame.top(), menuTop) << language;
            menuTop = frame.top();
            // The panel goes before the next one is opened, so no two of them stand in the window
            // together.
            view->Dispose();
            Step();
        }
    }
}

} // namespace
