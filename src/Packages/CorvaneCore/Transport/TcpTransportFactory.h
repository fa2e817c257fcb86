/*
 * Makes TCP transports, over the default wrapper factory or over one that the caller supplies.
 */
#pragma once

#include "Packages/CorvaneCore/Transport/TcpTransport.h"
#include "Packages/CorvaneCore/Transport/TcpWrapperFactoryBase.h"
#include "Packages/CorvaneCore/Transport/TransportBase.h"
#include "Packages/CorvaneCore/Transport/TransportFactoryBase.h"

#include <memory>

namespace Corvane::Core {

class TcpTransportFactory final : public TransportFactoryBase
{
public:
    std::shared_ptr<TransportBase> CreateTransport() override { return New<TcpTransport>(); }
    static std::shared_ptr<TransportBase> CreateTransport(std::shared_ptr<TcpWrapperFactoryBase> tcpWrapperFactory)
    {
        // A null factory is allowed and gives the same plain TCP transport as the overload without
        // arguments.
        return New<TcpTransport>(std::move(tcpWrapperFactory));
    }
};

} // namespace Corvane::Core
