#pragma once

#include "Packages/CorvaneCore/Transport/TcpTransport.h"

namespace Kvr::Network {

/// Makes one platform TCP client per connect, with TLS when asked. The IPv6 client is dual-stack, so that a switch to
/// IPv6 still reaches servers that have IPv4 addresses only.
class KvrTcpWrapperFactory final : public Corvane::Core::TcpWrapperFactoryBase
{
public:
    KvrTcpWrapperFactory(bool tls, bool ipv6) : Tls(tls), Ipv6(ipv6) {}

    std::shared_ptr<Corvane::Core::TcpWrapperBase> CreateNewTcpClient() override;

    const bool Tls;
    const bool Ipv6;
};

/// Makes the kit's byte transport over a wrapper factory.
class KvrTransportFactory final : public Corvane::Core::TransportFactoryBase
{
public:
    explicit KvrTransportFactory(std::shared_ptr<Corvane::Core::TcpWrapperFactoryBase> wrapperFactory) :
        _wrapperFactory(std::move(wrapperFactory))
    {}

    std::shared_ptr<Corvane::Core::TransportBase> CreateTransport() override
    {
        return New<Corvane::Core::TcpTransport>(_wrapperFactory);
    }

private:
    std::shared_ptr<Corvane::Core::TcpWrapperFactoryBase> _wrapperFactory;
};

} // namespace Kvr::Network
