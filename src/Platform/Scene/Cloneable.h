#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/Object.h"

#include <memory>

namespace Platform {

/// Gives a component the copy that `Clone` makes, through its copy constructor.
template <class Derived, class Base = Component> class Cloneable : public Base
{
public:
    using Base::Base;

    std::shared_ptr<Component> Clone() const override { return New<Derived>(static_cast<const Derived&>(*this)); }
};

} // namespace Platform
