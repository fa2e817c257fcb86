#pragma once

#include "Packages/CorvaneCore/Transport/TcpWrapperBase.h"
#include "Packages/CorvaneCore/Transport/TcpWrapperFactoryBase.h"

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

} // namespace Kvr::Network
