/*
 * Gives each connection the requested options and the current `AutoAccept`, so a later change of
 * the switch affects only later connections.
 */
#include "Support/FakeTcpClientFactory.h"

#include "Support/FakeTcpClient.h"

using namespace Platform;

std::shared_ptr<ITcpClient> FakeTcpClientFactory::CreateClient(TcpOptions options)
{
    auto client = New<FakeTcpClient>();
    client->Options = options;
    client->AutoAccept = AutoAccept;
    return Clients.emplace_back(std::move(client));
}
