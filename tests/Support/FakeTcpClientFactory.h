#pragma once

#include "Platform/Net/ITcpClient.h"
#include "Platform/Net/ITcpClientFactory.h"
#include "Support/FakeTcpClient.h"

#include <vector>

/// Makes fake connections and keeps them for the test.
class FakeTcpClientFactory : public Platform::ITcpClientFactory
{
public:
    std::shared_ptr<Platform::ITcpClient> CreateClient(Platform::TcpOptions options) override;

    FakeTcpClient& Last() const { return *Clients.at(Clients.size() - 1); }

    /// Switch it off to accept or fail each connection by hand.
    bool AutoAccept = true;
    std::vector<std::shared_ptr<FakeTcpClient>> Clients;
};
