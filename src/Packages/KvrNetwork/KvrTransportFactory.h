/*
 * Hands out a new TcpTransport on each CreateTransport call, all of them built over the one
 * wrapper factory given at construction.
 */
#pragma once

#include "Packages/CorvaneCore/Transport/TcpTransport.h"
#include "Packages/CorvaneCore/Transport/TcpWrapperFactoryBase.h"
#include "Packages/CorvaneCore/Transport/TransportBase.h"
#include "Packages/CorvaneCore/Transport/TransportFactoryBase.h"

namespace Kvr::Network {

/// Makes the kit's byte transport over a wrapper factory.
class KvrTransportFactory final : public Corvane::Core::TransportFactoryBase
{
public:
    explicit KvrTransportFactory(std::shared_ptr<Corvane::Core::TcpWrapperFactoryBase> wrapperFactory) :
        _wrapperFactory(std::move(wrapperFactory))
    {}

    std::shared_ptr<Corvane::Core::TransportBase> CreateTransport() override
    {
        // The member is passed without a move, so it stays set and the next call can use it again.
        return New<Corvane::Core::TcpTransport>(_wrapperFactory);
    }

private:
    std::shared_ptr<Corvane::Core::TcpWrapperFactoryBase> _wrapperFactory;
};

} // namespace Kvr::Network
