#pragma once

#include "Engine/Pooling/IPoolable.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Engine {

/// A pooled scene object: in use while its node is active by itself.
class MonoPoolableItem : public Platform::Component, public IPoolable
{
public:
    bool IsActive() const override { return GetNode().ActiveSelf(); }
    void SetActive(bool active) override { GetNode().SetActive(active); }
};

} // namespace Quadrel::Engine
