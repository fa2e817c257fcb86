/*
 * Sends game message ids to the UI locker and watches a fake overlay while the test moves time
 * forward. The locker finds the overlay and the timing manager through a service locator bound to
 * the Master context. A locking request shows the overlay; a matching reply, the ten-second delay
 * or ForceClose takes it down.
 */
#include "Core/Contexts/ContextType.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/NetworkUILocker/NetworkUILocker.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Runtime/Handle.h"
#include "Support/LoopTest.h"

using namespace Quadrel::Core;

namespace {

class CountingOverlay final : public ILoadingController
{
public:
    void Show() override { Active = true; }
    void Hide() override
    {
        Active = false;
        // Counts each call, even when the overlay is already down, so a test can see a hide that
        // changes nothing on screen.
        ++Hides;
    }
    bool IsActive() const override { return Active; }
    void ShowWithTimeout(int, std::function<void()>) override { Active = true; }

    bool Active = false;
    int Hides = 0;
};

class NetworkUILockerTest : public LoopTest
{
protected:
    using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;

    NetworkUILockerTest()
    {
        // Both services are registered before the locker is built, so it finds them even if it
        // looks them up in its constructor.
        Services->Add<ITimingManager>(New<TweenTimingManager>());
        Services->Add<ILoadingController>(Overlay);
        Locker = New<NetworkUILocker>(Services);
    }

    std::shared_ptr<CountingOverlay> Overlay = New<CountingOverlay>();
    // Must stay above Services, whose initialiser wraps this pointer.
    std::shared_ptr<Master> MasterLocator = New<Master>();
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> Services =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(MasterLocator));
    std::shared_ptr<NetworkUILocker> Locker;
};

TEST_F(NetworkUILockerTest, QuickPlayIsReleasedByAJoinOrACreatedTableOnly)
{
    for (const int reply : {MessageId::JoinGame, MessageId::CreateTable}) {
        Locker->SetRequest(MessageId::QuickPlay);
        EXPECT_TRUE(Overlay->Active);
        // The reply that echoes QuickPlay itself does not count as an answer; the overlay stays up
        // until a join or a created table.
        Locker->SetResponse(MessageId::QuickPlay);
        EXPECT_TRUE(Overlay->Active);
        Locker->SetResponse(reply);
        EXPECT_FALSE(Overlay->Active);
        // Eleven seconds outlast the ten-second delay, so nothing from the first pass can reach
        // into the second.
        AdvanceSeconds(11);
    }
}

TEST_F(NetworkUILockerTest, AnUnansweredRequestHoldsTheOverlayForTenSeconds)
{
    Locker->SetRequest(MessageId::JoinRoom);
    AdvanceSeconds(9.9);
    EXPECT_TRUE(Overlay->Active);
    AdvanceSeconds(0.2);
    EXPECT_FALSE(Overlay->Active);
    EXPECT_FALSE(Locker->IsWaiting());
}

TEST_F(NetworkUILockerTest, TheDelayOfAReleasedWaitLeavesANewerWaitAlone)
{
    Locker->SetRequest(MessageId::JoinRoom);
    AdvanceSeconds(2);
    Locker->SetResponse(MessageId::JoinRoom);
    AdvanceSeconds(3);
    Locker->SetRequest(MessageId::LeaveRoom);
    // The clock stands at 2 + 3 + 5.1 = 10.1 seconds. The first wait's delay would have ended at
    // 10, the second one's ends at 15, so the overlay must still be up. Five more seconds reach
    // 15.1 and take it down.
    AdvanceSeconds(5.1);
    EXPECT_TRUE(Overlay->Active);
    AdvanceSeconds(5);
    EXPECT_FALSE(Overlay->Active);
}

TEST_F(NetworkUILockerTest, OtherRequestsNeverLockAndForceCloseAlwaysHides)
{
    Locker->SetRequest(MessageId::ThrowTile);
    EXPECT_FALSE(Overlay->Active);
    Locker->ForceClose();
    // No wait was open, yet the overlay was told to hide once.
    EXPECT_EQ(Overlay->Hides, 1);
    Locker->SetRequest(MessageId::ReturnToRoom);
    Locker->ForceClose();
    EXPECT_FALSE(Overlay->Active);
}

} // namespace
