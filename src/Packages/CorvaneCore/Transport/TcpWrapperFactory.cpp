/*
 * Builds the default connection for a TCP transport, looking up the host's client factory on each
 * call and wrapping the client it makes.
 */
#include "Packages/CorvaneCore/Transport/TcpWrapperFactory.h"

#include "Packages/CorvaneCore/Transport/TcpWrapper.h"
#include "Platform/Net/ITcpClientFactory.h"

#include "Platform/Host/Services.h"

namespace Corvane::Core {

std::shared_ptr<TcpWrapperBase> TcpWrapperFactory::CreateNewTcpClient()
{
    return New<TcpWrapper>(Platform::Get<Platform::ITcpClientFactory>().CreateClient(
        Platform::TcpOptions{.Tls = false, .Family = Platform::AddressFamily::DualMode}));
}

} // namespace Corvane::Core
