#pragma once

#include "Platform/Scene/Node.h"

namespace Quadrel::Engine {

/// Something a pool hands out: active while in use; its user switches it off to give it back.
class IPoolable : public virtual Object
{
public:
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
};

} // namespace Quadrel::Engine
