/*
 * Checks how ban data turns into the ban notice: which ban type and message the view gets, whether
 * the connection is ended, and whether the notice may be closed. A test sets a ban on the shared
 * UserBannedData, and the controller registered in BanContext reacts to it by opening or updating
 * the view. Nothing in the tests opens the popup directly. The helpers settle the loop before
 * looking at the view, and reading the disconnects empties the remote's log, so the order of those
 * calls matters.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Privacy/BanPopupController.h"
#include "Core/Fakes/FakeLegalData.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FakeBanPopupView final : public FakeView, public IBanPopupView
{
public:
    void SetBanMessage(BanType banType, const std::string& message) override
    {
        Type = banType;
        Message = message;
    }
    void SetListener(Handle<IBanPopupListener> listener) override { Listener = std::move(listener); }
    void HideDataRequest() override {}

    Handle<IBanPopupListener> Listener;
    std::optional<BanType> Type;
    std::string Message;
};

// A context with the ban controller alone. ShowMain opens nothing, so a view that appears comes
// from a ban.
class BanContext final : public BaseContext
{
public:
    explicit BanContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IBanPopupController>(New<BanPopupController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class BanPopupTest : public ShellTest
{
protected:
    BanPopupTest()
    {
        MasterBound->Add<UserBannedData>(Bans);
        MasterBound->Add<ILegalDataProvider>(Legal);
        Views->Makers[ViewName::BanPopup] = [] { return New<FakeBanPopupView>(); };
        Remote->Connected.Raise();
        // Built after the bans, the legal data and the view maker are registered, because the
        // controller receives the locator while the context is being constructed.
        Context = New<BanContext>(BoundTo(ContextInitializerType::Menu));
    }
    ~BanPopupTest() override { Context->Dispose(); }

    // Answers null for a view that was never made, is hidden or is disposed, so a single
    // comparison covers each way of not being on screen. Settling first lets a ban or a close
    // press just made take effect.
    std::shared_ptr<FakeBanPopupView> Shown()
    {
        Settle();
        const auto view = Views->Last<FakeBanPopupView>(ViewName::BanPopup);
        return view && view->Shown && !view->Disposed ? view : nullptr;
    }
    // Takes the whole log and leaves it empty, so each call reports what happened since the call
    // before. Other log lines are dropped, not kept for later.
    std::vector<std::string> Disconnects()
    {
        std::vector<std::string> found;
        for (const std::string& line : std::exchange(Remote->Log, {}))
            if (line == "disconnect")
                found.push_back(line);
        return found;
    }

    std::shared_ptr<UserBannedData> Bans = New<UserBannedData>();
    std::shared_ptr<FakeLegalData> Legal = New<FakeLegalData>();
    std::shared_ptr<BanContext> Context;
};

TEST_F(BanPopupTest, AChatBanKeepsTheConnectionAndMayBeClosedAnAccountBanEndsTheConnection)
{
    Bans->SetBan(71, 1'900'000'000'000, false);
    auto view = Shown();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Type, BanType::Chat);
    EXPECT_EQ(view->Message, Bans->Message());
    // This also clears the log, so the single disconnect expected further down belongs to the
    // second ban.
    EXPECT_THAT(Disconnects(), IsEmpty());

    // Closing the chat notice must not stop the controller from listening, as the next ban has to
    // open a notice again.
    view->Listener.Lock()->OnClosePressed();
    EXPECT_EQ(Shown(), nullptr);

    Bans->SetBan(95, 0, false);
    view = Shown();
    ASSERT_NE(view, nullptr) << "a later ban opens the notice again";
    EXPECT_EQ(view->Type, BanType::Permanent);
    EXPECT_EQ(view->Message, Bans->Message());
    EXPECT_THAT(Disconnects(), ElementsAre("disconnect"));

    // The press reaches the controller as before; it is the ban type that decides that the notice
    // stays.
    view->Listener.Lock()->OnClosePressed();
    EXPECT_NE(Shown(), nullptr) << "a permanent ban cannot be closed";
    view->Listener.Lock()->OnDataRequestPressed();
    EXPECT_EQ(Legal->Asked, 1);
}

TEST_F(BanPopupTest, ABanReportedWhileTheNoticeIsUpReplacesItsTextAndAppliesItsRule)
{
    Bans->SetBan(75, 1'900'000'000'000, false);
    const auto view = Shown();
    ASSERT_NE(view, nullptr);
    // The first notice is still open. The new ban must reach that same view, since a second one on
    // top would leave the old text and the old closing rule beneath it.
    Bans->SetFacebookLoginLimitRestrictedDeviceBan();
    Settle();
    EXPECT_EQ(Views->Last<FakeBanPopupView>(ViewName::BanPopup), view) << "the same notice";
    EXPECT_EQ(view->Type, BanType::FacebookLoginLimitRestrictedDevice);
    EXPECT_EQ(view->Message, Bans->Message());
    EXPECT_THAT(Disconnects(), ElementsAre("disconnect"));
    view->Listener.Lock()->OnClosePressed();
    EXPECT_EQ(Shown(), nullptr) << "the device-limit ban may be closed";
}

} // namespace
