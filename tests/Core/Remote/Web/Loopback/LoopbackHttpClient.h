#pragma once

#include "Platform/Net/Http.h"
#include "Platform/Net/HttpTransfer.h"
#include "Platform/Net/IHttpClient.h"

/// Plain HTTP to this machine over real sockets. Each request is sent on the calling thread and completes on the
/// main loop in a later frame, as the host's client does.
class LoopbackHttpClient final : public Platform::IHttpClient
{
public:
    std::shared_ptr<Platform::HttpTransfer> Send(Platform::HttpRequest request) override;
};
