/*
 * Drives the VIP center and its FAQ through a real context and real controllers, while a recorded
 * service and fake views stand in at both ends. A test fills the service, opens a controller, lets
 * pending work run with Settle, then reads what the view was given. Button presses go back through
 * the listener the view stored. The closing tests need no fixture and check the pure functions for
 * the bar, the active grade and the drag.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Vip/VipCenterController.h"
#include "Core/Controller/Concrete/Vip/VipCenterOpener.h"
#include "Core/Controller/Concrete/Vip/VipFaqController.h"
#include "Core/Fakes/RecordedVip.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Runtime/Handle.h"
using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class FakeCenterView final : public FakeView, public IVipCenterView
{
public:
    void SetListener(Handle<IVipCenterListener> listener) override { Listener = std::move(listener); }
    // The progress argument is dropped, so no test here can check it. Info stays empty until this
    // call, which lets a test tell a view that was merely made from one that was filled.
    void SetView(const UserVipInfo& info, const VipProgress&, const VipLevel& current,
                 const std::optional<VipLevel>& next, const VipLevelList& levels) override
    {
        Info = info;
        Current = current;
        Next = next;
        Levels = levels;
    }
    Handle<IVipCenterListener> Listener;
    std::optional<UserVipInfo> Info;
    std::optional<VipLevel> Current, Next;
    VipLevelList Levels;
};

class FakeFaqView final : public FakeView, public IVipFaqView
{
public:
    void SetListener(Handle<IVipFaqListener> listener) override { Listener = std::move(listener); }
    void SetView(const VipLevelList& levels, const UserVipInfo& info) override
    {
        Levels = levels;
        Info = info;
    }
    Handle<IVipFaqListener> Listener;
    VipLevelList Levels;
    std::optional<UserVipInfo> Info;
};

class VipContext final : public BaseContext
{
public:
    explicit VipContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IVipCenterController>(New<VipCenterController>(ServiceLocator, Handle<IContext>(this)));
        Add<IVipFaqController>(New<VipFaqController>(ServiceLocator, Handle<IContext>(this)));
    }
    // Opens nothing and finishes at once, so only a test's own calls decide which controller is
    // open.
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

// A max of 0 stands for no upper bound, as with the Platinum entry in GiveData.
VipLevel Grade(VipGradeType grade, std::int32_t min, std::int32_t max)
{
    return {.LevelName = grade, .MinPoint = min, .MaxPoint = max, .PurchaseChipGiftPercentage = 5};
}

class VipCenterTest : public ShellTest
{
protected:
    VipCenterTest()
    {
        // Vip is already built here, because member initializers run before the constructor body.
        // The locator and the tests share this one object, so a field set later changes what the
        // service reports.
        MasterBound->Add<IVipService>(Vip);
        MasterBound->Add<ILocalTrackingService>(New<LocalTrackingService>());
        Views->Makers[ViewName::VipCenterView] = [] { return New<FakeCenterView>(); };
        Views->Makers[ViewName::VipFaqView] = [] { return New<FakeFaqView>(); };
        Context = New<VipContext>(BoundTo(ContextInitializerType::Menu));
    }
    // Runs before the members and the ShellTest base are destroyed, so the context is disposed
    // while the service and view makers still exist.
    ~VipCenterTest() override { Context->Dispose(); }

    // Leaves the next grade unset on purpose, which the opener test relies on.
    void GiveData()
    {
        Vip->Info = UserVipInfo{.Point = 1500, .Level = VipGradeType::Gold};
        Vip->Progress = VipProgress{1500, 5000};
        Vip->Level = Grade(VipGradeType::Gold, 1000, 4999);
        Vip->Levels = VipLevelList{Grade(VipGradeType::Bronze, 0, 999), Grade(VipGradeType::Gold, 1000, 4999),
                                   Grade(VipGradeType::Platinum, 5000, 0)};
    }

    std::shared_ptr<RecordedVip> Vip = New<RecordedVip>();
    std::shared_ptr<VipContext> Context;
};

TEST_F(VipCenterTest, WithoutTheWholeStandingTheCenterRefusesAndItsOpenerTakesTheOverlayDown)
{
    Loading->Show();
    OpenVipCenter(*Context, Loading);
    Settle();
    EXPECT_FALSE(Loading->IsActive()) << "a refused center must not leave the overlay up";
    EXPECT_EQ(Views->Last<FakeCenterView>(ViewName::VipCenterView), nullptr);

    GiveData();
    // The refused attempt took the overlay down, so it has to be raised again.
    Loading->Show();
    OpenVipCenter(*Context, Loading);
    // Must come before Settle, which finishes the load and brings the overlay down.
    EXPECT_TRUE(Loading->IsActive()) << "the overlay stays while the view loads";
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    const auto view = Views->Last<FakeCenterView>(ViewName::VipCenterView);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Info.has_value());
    EXPECT_EQ(view->Info->Point, 1500);
    EXPECT_EQ(view->Current->LevelName, VipGradeType::Gold);
    EXPECT_FALSE(view->Next.has_value()) << "the service knows no next grade here, and the view is told so";
    EXPECT_EQ(view->Levels.size(), 3u);
}

TEST_F(VipCenterTest, TheFaqOpensOverTheCenterWithTheLadderAndClosesBackToIt)
{
    GiveData();
    Context->Open<IVipCenterController>();
    Settle();
    const auto center = Views->Last<FakeCenterView>(ViewName::VipCenterView);
    ASSERT_NE(center, nullptr);
    center->Listener.Lock()->OnFaqButtonPressed();
    Settle();
    const auto faq = Views->Last<FakeFaqView>(ViewName::VipFaqView);
    ASSERT_NE(faq, nullptr);
    EXPECT_EQ(faq->Levels.size(), 3u);
    EXPECT_EQ(faq->Info->Level, VipGradeType::Gold);
    faq->Listener.Lock()->OnCloseButtonPressed();
    Settle();
    EXPECT_TRUE(Context->IsOpen<VipCenterController>());
    EXPECT_FALSE(Context->IsOpen<VipFaqController>());

    // A ladder with a hole opens no questions.
    Vip->Levels = VipLevelList{Grade(VipGradeType::Bronze, 0, 999), std::nullopt};
    // The center stayed open beneath the FAQ, so its first listener still works. It was opened
    // with a full ladder; the refusal comes from the list replaced in the service since then.
    center->Listener.Lock()->OnFaqButtonPressed();
    Settle();
    EXPECT_FALSE(Context->IsOpen<VipFaqController>());
}

TEST(VipViews, TheBarTargetStaysInRangeWithoutANextGradeOrWithAnEmptyStep)
{
    struct Case
    {
        int Grade;
        std::size_t Count;
        std::int64_t Points;
        std::int32_t Min;
        std::optional<std::int32_t> NextMin;
        double Target;
    };
    // In the first case 1500 points lie 500 into a step of 4000, adding 0.125 to give 1.62501 / 7,
    // about 0.2321. With no next grade the bar is full, whatever the grade index. A next minimum
    // equal to or below the current one leaves no step to divide by, so the fraction is dropped. A
    // count of zero also yields 1.0 instead of dividing by it.
    const Case cases[] = {
        {1, 7, 1500, 1000, 5000, (1 + 0.50001 + 500.0 / 4000) / 7},
        {6, 7, 300'000, 250'000, std::nullopt, 1.0},
        {2, 7, 6000, 5000, std::nullopt, 1.0},
        {2, 7, 6000, 5000, 5000, (2 + 0.50001) / 7},
        {2, 7, 6000, 5000, 4000, (2 + 0.50001) / 7},
        {0, 0, 10, 0, 100, 1.0},
    };
    // The tolerance is far below 0.00001 / 7, about 1.4e-6, so rounding 0.50001 to 0.5 would fail.
    for (const Case& c : cases)
        EXPECT_NEAR(VipBarTarget(c.Grade, c.Count, c.Points, c.Min, c.NextMin), c.Target, 1e-9)
            << c.Grade << " " << c.Points;
    const double gold = VipBarTarget(1, 7, 1500, 1000, 5000);
    EXPECT_TRUE(IsVipSeparatorReached(0, 7, gold));
    EXPECT_TRUE(IsVipSeparatorReached(1, 7, gold));
    EXPECT_FALSE(IsVipSeparatorReached(2, 7, gold));
}

TEST(VipViews, TheTopGradeWithoutAMaximumIsActiveAndBothEndsCount)
{
    EXPECT_TRUE(IsVipGradeActive(Grade(VipGradeType::Gold, 1000, 4999), 1000));
    EXPECT_TRUE(IsVipGradeActive(Grade(VipGradeType::Gold, 1000, 4999), 4999));
    EXPECT_FALSE(IsVipGradeActive(Grade(VipGradeType::Gold, 1000, 4999), 5000));
    // 900'000 passes although it exceeds the stored maximum of 0; the minimum still applies, so 10
    // points fail below.
    EXPECT_TRUE(IsVipGradeActive(Grade(VipGradeType::BlueDiamond, 250'000, 0), 900'000));
    EXPECT_FALSE(IsVipGradeActive(Grade(VipGradeType::BlueDiamond, 250'000, 0), 10));
}

TEST(VipViews, ADragSnapsToTheNeighbourOnlyWhenItIsLessThanTwoAndAHalfTimesAsFar)
{
    // The current card is 10 away, so the limit is 25: a neighbour at 24 wins and one at 26 loses.
    // The flag picks the side, true for the previous card and false for the next.
    EXPECT_EQ(VipSnapTarget(3, {300, 200, 100, 10, 24, 200}, false), 4u);
    EXPECT_EQ(VipSnapTarget(3, {300, 200, 100, 10, 26, 200}, false), 3u);
    EXPECT_EQ(VipSnapTarget(3, {300, 200, 24, 10, 26, 200}, true), 2u);
    // The nearest card is already at the edge, so the index stays put instead of running below
    // zero or past the list.
    EXPECT_EQ(VipSnapTarget(0, {10, 12}, true), 0u) << "no card before the first";
    EXPECT_EQ(VipSnapTarget(1, {12, 10}, false), 1u) << "no card after the last";
}

} // namespace
