/*
 * Turns the factory's TLS and IPv6 flags into platform client options and wraps each new client
 * for the kit's transport.
 */
#include "Packages/KvrNetwork/KvrTcpWrapperFactory.h"

#include "Packages/CorvaneCore/Transport/TcpWrapper.h"
#include "Packages/CorvaneCore/Transport/TcpWrapperBase.h"

#include "Platform/Host/Services.h"
#include "Platform/Net/ITcpClientFactory.h"

namespace Kvr::Network {

std::shared_ptr<Corvane::Core::TcpWrapperBase> KvrTcpWrapperFactory::CreateNewTcpClient()
{
    const Platform::TcpOptions options{
        .Tls = Tls, .Family = Ipv6 ? Platform::AddressFamily::DualMode : Platform::AddressFamily::IPv4};
    // The platform's client factory is looked up on each call and not kept.
    return New<Corvane::Core::TcpWrapper>(Platform::Get<Platform::ITcpClientFactory>().CreateClient(options));
}

} // namespace Kvr::Network
