#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvaneServices/Common/ServiceClient.h"
#include "Platform/Crypto/Encoding.h"
#include "Support/LoopTest.h"
#include "tests/Packages/CorvaneServices/ScriptedWebClient.h"

namespace Corvane::Testing {

/// A real service client on scripted requests, for the tests of the services built on it.
class ServiceClientFixture : public LoopTest
{
protected:
    ~ServiceClientFixture() override { _web->CancelUnanswered(); }

    std::shared_ptr<Services::ServicesSettings> MakeSettings(TimeSpan timeout = TimeSpan::FromSeconds(10))
    {
        Services::ServicesSettings::Builder builder;
        builder.CorvaneAppId = "app-7";
        builder.CorvaneServiceUrl = "https://api.example/";
        builder.ServiceTimeoutTimeSpan = timeout;
        builder.ThreadDispatcher = _dispatcher;
        return builder.Build();
    }

    void SignIn(std::int64_t vyid = 12)
    {
        auto session = New<Services::ServiceSession>("", Services::Vyid(vyid), Core::Snid::Pellacor,
                                                     Services::Snuid(std::to_string(vyid)), std::nullopt);
        session->SetToken("token", DateTime::MaxValue());
        session->SetPlayerId(Services::Pid(vyid));
        _client->SetSession(session);
    }

    /// The body of the last request, unzipped and parsed.
    Core::VariantMap LastBody()
    {
        std::string body = _web->Last().Bytes().value_or("");
        if (const std::string* encoding = _web->Last().Headers().Find("Content-Encoding");
            encoding && *encoding == "gzip")
            body = Platform::Gunzip(body).value_or("");
        const auto parsed = Core::Json::Deserialize(body);
        return parsed.AsDictionary() ? *parsed.AsDictionary() : Core::VariantMap{};
    }

    std::shared_ptr<Core::NovumThreadDispatcher> _dispatcher = New<Core::NovumThreadDispatcher>();
    std::shared_ptr<ScriptedWebClient> _web = New<ScriptedWebClient>();
    std::shared_ptr<Services::ServiceClient> _client =
        Services::ServiceClient::Create(_web, MakeSettings(), New<Core::DeviceInfoDefault>());
};

} // namespace Corvane::Testing
