#pragma once

#include "Packages/CorvaneCore/Transport/TcpWrapperBase.h"
#include "Packages/CorvaneCore/Transport/TcpWrapperFactoryBase.h"

#include <memory>

namespace Corvane::Core {

/// Plain TCP on an IPv6 socket in dual mode, which reaches IPv4 hosts as well.
class TcpWrapperFactory final : public TcpWrapperFactoryBase
{
public:
    std::shared_ptr<TcpWrapperBase> CreateNewTcpClient() override;
};

} // namespace Corvane::Core
