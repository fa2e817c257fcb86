/*
 * Checks when the star that follows a level-up may show and what its end does. A real LevelService
 * holds the recorded level-ups, and each controller built by the fixture reads it through the
 * shared context. The view is a fake that keeps the listener it is given, so the test itself
 * reports the end of the animation.
 */
#include "Core/Controller/Concrete/Campaign/ExperienceGainAnimationController.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Level/LevelService.h"
#include "Runtime/Handle.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class FakeStarView final : public FakeView, public IExperienceGainView
{
public:
    void SetListener(Handle<IExperienceGainListener> listener) override { Listener = std::move(listener); }
    Handle<IExperienceGainListener> Listener;
};

class Queue final : public IControllerListener
{
public:
    void Dispose() override {}
};

class LevelUpStarTest : public ShellTest
{
protected:
    LevelUpStarTest()
    {
        MasterBound->Add<ILevelService>(Levels);
        Views->Makers[ViewName::ExperienceGainAnim] = [] { return New<FakeStarView>(); };
    }
    std::shared_ptr<ExperienceGainAnimationController> Star()
    {
        return New<ExperienceGainAnimationController>(BoundTo(ContextInitializerType::Menu), New<Queue>());
    }

    // Set by its initialiser, so it already exists when the constructor body registers it.
    std::shared_ptr<LevelService> Levels = New<LevelService>(New<UserModel>(), nullptr, nullptr, nullptr);
};

TEST_F(LevelUpStarTest, TheStarComesAfterALevelUpAndItsEndClosesItAndForgetsTheLevelUps)
{
    EXPECT_FALSE(Star()->CanShow()) << "no level-up recorded";
    Levels->OnLevelUpdated(500, 5, "Usta", 0, 800, 0);
    const auto star = Star();
    ASSERT_TRUE(star->CanShow());
    int closes = 0;
    star->OnViewClosed().AddForEventLifetime([&] { ++closes; });
    star->Show().Forget();
    Settle();
    const auto view = Views->Last<FakeStarView>(ViewName::ExperienceGainAnim);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Listener.Lock());
    EXPECT_TRUE(star->IsActive());
    EXPECT_TRUE(Levels->HasLeveledUp()) << "kept while the star flies";

    // Nothing else ends the star in this test: it was still active after the previous Settle, and
    // this call alone takes closes from 0 to 1.
    view->Listener.Lock()->OnAnimationEnded();
    Settle();
    EXPECT_FALSE(Levels->HasLeveledUp());
    EXPECT_FALSE(star->IsActive());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Star()->CanShow()) << "not again for the same level-ups";
}

} // namespace
