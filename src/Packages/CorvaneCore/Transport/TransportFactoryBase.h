/*
 * Lets code obtain a transport without naming the concrete kind it gets.
 */
#pragma once

#include "Packages/CorvaneCore/Transport/TransportBase.h"

#include "Runtime/Object.h"

#include <memory>

namespace Corvane::Core {

class TransportFactoryBase : public virtual Object
{
public:
    virtual std::shared_ptr<TransportBase> CreateTransport() = 0;
};

} // namespace Corvane::Core
