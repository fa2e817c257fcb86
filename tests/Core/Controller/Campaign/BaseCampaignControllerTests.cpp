/*
 * Checks that a campaign popup's post-close task is complete by default and follows the chip
 * fly-in once a claim has set it. HeldFlyIn hands out a task that the test completes by hand, so
 * the wait can be observed before and after the coins land. The popup has to claim before it
 * hides, and the fixture binds the fly-in service before any popup is built.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Runtime/Handle.h"
using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class HeldFlyIn final : public ICurrencyAnimationService
{
public:
    // Both methods give out the task of the same source, whatever the currency or amount, so one
    // TrySetResult ends either kind of wait.
    Task<> PlayCurrencyAnimation(Currency, std::int64_t) override { return Done.GetTask(); }
    Task<> CurrentAnimationsTask() const override { return Done.GetTask(); }
    TaskCompletionSource<> Done;
};

/// A popup that grants chips on its claim, as the daily bonus does.
class GrantingPopup final : public BaseCampaignController
{
public:
    using BaseCampaignController::BaseCampaignController;
    bool CanShow() override { return true; }
    void Claim() { SetPostCloseTask(CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, 500)); }

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        co_return co_await ViewGenerator->GetViewFromTop<IView>(ViewName::RateUs);
    }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

class Queue final : public IControllerListener
{
public:
    void Dispose() override {}
};

class CampaignTest : public ShellTest
{
protected:
    CampaignTest()
    {
        MasterBound->Add<ICurrencyAnimationService>(FlyIn);
        Remote->Connected.Raise();
    }

    std::shared_ptr<HeldFlyIn> FlyIn = New<HeldFlyIn>();
};

TEST_F(CampaignTest, TheNextPopupWaitsForTheFlyInThatAClaimSetsAndOnlyForIt)
{
    const auto locator = BoundTo(ContextInitializerType::Menu);
    const auto plain = New<GrantingPopup>(locator, Handle<IContext>(), New<Queue>());
    EXPECT_TRUE(plain->PostCloseTask().IsCompleted()) << "without a claim the next popup may come at once";

    const auto granting = New<GrantingPopup>(locator, Handle<IContext>(), New<Queue>());
    granting->Show().Forget();
    Settle();
    ASSERT_TRUE(granting->IsActive());
    granting->Claim();
    granting->Hide().Forget();
    Settle();
    EXPECT_FALSE(granting->ViewLoaded()) << "one-shot: disposed once hidden";
    // The view is already gone while the task is still pending. Closing and waiting are separate
    // steps, and the task must survive the unload so that a queue can go on awaiting it.
    EXPECT_FALSE(granting->PostCloseTask().IsCompleted());
    FlyIn->Done.TrySetResult();
    EXPECT_TRUE(granting->PostCloseTask().IsSucceeded());
}

} // namespace
