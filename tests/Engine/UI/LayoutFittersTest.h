#pragma once

#include "Platform/Scene/SceneTest.h"

#include <memory>

/// A parent rectangle of 1000 by 400 for the fitters and positioners to lay out.
class LayoutFittersTest : public SceneTest
{
protected:
    LayoutFittersTest()
    {
        _parent->MakeRect();
        _parent->SetSize({1000, 400});
    }

    std::shared_ptr<Platform::Node> _parent = Platform::Node::Create("parent");
};
