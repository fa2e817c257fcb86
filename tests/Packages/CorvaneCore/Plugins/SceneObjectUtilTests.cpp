/*
 * Checks the walk over a tree of scene nodes and the search for components in it. One small tree
 * serves both: the walk must go depth first, parents before children, and the search must gather
 * the components of the root and its descendants in that same order.
 */
#include "Packages/CorvaneCore/Plugins/SceneObjectUtil.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;
using testing::ElementsAre;

namespace {

// Carries a name so that the test can tell which node a found component came from.
struct Marker : Platform::Component
{
    explicit Marker(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

using SceneObjectUtilTest = LoopTest;

TEST_F(SceneObjectUtilTest, WalksANodeBeforeItsChildrenInactiveOnesIncluded)
{
    const auto root = Platform::Node::Create("root");
    const auto first = Platform::Node::Create("first", root.get());
    // The returned pointer is dropped, yet the node is visited below, so its parent keeps it
    // alive.
    Platform::Node::Create("deep", first.get());
    const auto hidden = Platform::Node::Create("hidden", root.get());
    hidden->SetActive(false);
    root->Add<Marker>("r");
    hidden->Add<Marker>("h");

    std::vector<std::string> visited;
    SceneObjectUtil::RecurseSceneObjects(*root, [&](Platform::Node& node) { visited.push_back(node.Name()); });
    EXPECT_THAT(visited, ElementsAre("root", "first", "deep", "hidden"));

    std::vector<Marker*> markers;
    SceneObjectUtil::GetComponentsInChildren(*root, markers);
    ASSERT_EQ(markers.size(), 2U);
    // The root's own component comes first, so index 1 is the one on the inactive node.
    EXPECT_EQ(markers[1]->Name, "h");
}

} // namespace
