/*
 * Checks that adding the exposer sets its node's sorting, and that a layer name it does not know
 * gives the Default layer with the order kept.
 */
#include "Core/View/Concrete/Interface/InterfaceHelpersTest.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

TEST_F(InterfaceHelpersTest, TheSortingLayerExposerAppliesItsLayerByName)
{
    const auto mesh = Node::Create("mesh");
    mesh->Add<SortingLayerExposer>("TopUI", 4);
    EXPECT_EQ(mesh->EffectiveSorting(), (Sorting{SortingLayer::TopUI, 4}));
    auto& unknown = mesh->Add<SortingLayerExposer>("Backdrop", 2);
    unknown.Apply();
    EXPECT_EQ(mesh->EffectiveSorting(), (Sorting{SortingLayer::Default, 2}));
}

} // namespace
