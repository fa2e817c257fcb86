/*
 * Checks that a pool hands out copies of a prototype under a given parent, reuses an inactive one
 * before making another, and removes them all when disposed.
 */
#include "Engine/Pooling/MonoPoolableController.h"
#include "Engine/Pooling/MonoPoolableItem.h"
#include "Platform/Scene/Cloneable.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/SceneTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

class Gift final : public Cloneable<Gift, MonoPoolableItem>
{};

class PoolTest : public SceneTest
{};

TEST_F(PoolTest, APoolReusesACopyNotInUseAndMakesAnotherWhenAllAre)
{
    const auto prototype = Node::Create("gift");
    auto& reference = prototype->Add<Gift>();
    const auto parent = Node::Create("parent");
    MonoPoolableController pool;
    Gift& first = pool.GetPoolableItem(reference, parent.get());
    Gift& second = pool.GetPoolableItem(reference, parent.get());
    EXPECT_NE(&first, &second);
    // Deactivating a copy is what frees it: there is no call to return it. With both in use again,
    // the next request makes the third.
    first.SetActive(false);
    EXPECT_EQ(&pool.GetPoolableItem(reference, parent.get()), &first);
    pool.GetPoolableItem(reference, parent.get());
    EXPECT_EQ(pool.Count(), 3u);
    EXPECT_EQ(parent->ChildCount(), 3u);

    pool.Dispose();
    Step();
    EXPECT_EQ(parent->ChildCount(), 0u);
}

} // namespace
