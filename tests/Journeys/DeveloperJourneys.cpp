#include "JourneyTest.h"

#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Platform/Quick/Views.h"

#include <QQuickItem>

namespace {

using Runtime::TimeSpan;

/// The developer overlay of a run started with the developer switch, driven by pointer like the rest of the game.
class DeveloperJourney : public JourneyTest
{
protected:
    /// The overlay's operation of that name, once it lies wholly inside its list.
    QQuickItem* Entry(const char* name) const
    {
        QQuickItem* list = Shown("entries");
        auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        if (!content)
            return nullptr;
        // Offscreen nothing draws the window, and a list makes the rows in its sight only when it is laid out.
        Platform::LayOutNow(*list);
        const QRectF sight = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        for (QQuickItem* row : content->childItems())
            if (row->property("label").toString() == QLatin1String(name) && !row->property("header").toBool() &&
                sight.contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height()))))
                return row;
        return nullptr;
    }
    /// Drags the list of operations, a screen at a time, down to its end and then back up, until the operation
    /// shows, and taps it.
    void TapEntry(const char* name)
    {
        for (int drag = 0; drag < 12 && !Entry(name); ++drag) {
            const QQuickItem* list = Shown("entries");
            ASSERT_NE(list, nullptr) << Keep("no-entries");
            const QRectF sight = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
            const QPointF low{sight.center().x(), sight.bottom() - 20};
            const QPointF high{sight.center().x(), sight.top() + 40};
            if (drag < 6)
                DragBetween(low, high);
            else
                DragBetween(high, low);
            Wait(TimeSpan::FromSeconds(1));
        }
        TapWhenFree([&] { return Entry(name); }, name);
    }
    std::shared_ptr<Quadrel::Core::UserModel> User() const { return Services()->Get<Quadrel::Core::UserModel>(); }
};

TEST_F(DeveloperJourney, OnlyTheDeveloperSwitchBringsTheOverlayWhoseOperationsRunByPointer)
{
    SignInAsNewGuest();
    Wait(TimeSpan::FromSeconds(2));
    EXPECT_EQ(Shown("openButton"), nullptr) << "a normal run shows no developer aid" << Keep("normal-run");
    Quit();

    UseDeveloperSwitch(true);
    Launch();
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0 && Shown("playNowButton"); })) << Keep("developer-run");
    Tap("openButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("entries") != nullptr; })) << Keep("panel");

    // A game-server message typed into the panel takes the path of one that the server sent.
    TapWhenFree([&] { return Shown("messageField"); }, "the message field");
    TypeText(R"({"command":)" + std::to_string(Quadrel::Core::MessageId::GetChips) + R"(,"chips":123456,"tickets":7})");
    Tap("injectButton");
    EXPECT_TRUE(WaitUntil([&] { return User()->Chips() == 123'456; })) << Keep("injected");

    // Feedback from the panel's box reaches the web API.
    const auto feedbackBefore = WebApi().Received().Matching("feedback").size();
    TapEntry("SendFeedback");
    TapWhenFree([&] { return Shown("feedbackField"); }, "the feedback box");
    TypeText("The chips jump after the injected message");
    Tap("sendFeedbackButton");
    EXPECT_TRUE(WaitUntil([&] { return WebApi().Received().Matching("feedback").size() > feedbackBefore; }))
        << Keep("feedback");

    // Forgetting every preference empties them.
    Tap("closeButton");
    Tap("openButton");
    const auto prefs = Services()->Get<Quadrel::Core::IPrefs>();
    ASSERT_FALSE(prefs->GetAllKeys().empty());
    TapEntry("DeleteAllPrefs");
    EXPECT_TRUE(WaitUntil([&] { return prefs->GetAllKeys().empty(); }, TimeSpan::FromSeconds(2))) << Keep("prefs");
}

} // namespace
