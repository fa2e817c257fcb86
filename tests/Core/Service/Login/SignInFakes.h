#pragma once

#include "Core/Remote/IRemoteLayer.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"

#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// A web service whose calls the test answers one by one, in the order they were sent.
class ScriptedWebService final : public IWebService
{
public:
    struct Call
    {
        Request Sent;
        ReplyReader Read;
        FailureCallback OnFailure;
    };

    void Send(Request request, ReplyReader read, FailureCallback onFailure) override
    {
        Calls.push_back({std::move(request), std::move(read), std::move(onFailure)});
    }
    void UploadFileAsync(std::shared_ptr<UploadFileRequest>, std::function<void(bool)>, FailureCallback) override {}
    void SetWebToken(std::string token) override { WebToken = std::move(token); }
    std::string GetHttpHost() const override { return "http://127.0.0.1"; }
    void SetExperimentsInfo(const std::optional<ExperimentVariants>&) override {}

    /// Answers the oldest open call with `body`.
    void Answer(const std::string& body)
    {
        const Call call = Take();
        call.Read(body)();
    }
    void Fail(WebError error)
    {
        const Call call = Take();
        call.OnFailure(std::move(error));
    }
    std::string Parameter(std::size_t call, const std::string& name) const
    {
        const auto parameters = Calls.at(call).Sent->GetParameters();
        const auto* value = parameters.Find(name);
        return value ? *value : "<absent>";
    }

    std::vector<Call> Calls;
    std::size_t Answered = 0;
    std::string WebToken;

private:
    /// The answered call lets go of its callbacks, which hold the caller.
    Call Take()
    {
        Call& call = Calls.at(Answered++);
        Call taken{call.Sent, std::exchange(call.Read, {}), std::exchange(call.OnFailure, {})};
        return taken;
    }
};

/// A message layer whose connection the test drives: registered actions run when it raises its events.
class ScriptedConnection final : public IRemoteLayer
{
public:
    void Pause() override { Log.push_back("pause"); }
    void Resume() override {}
    void Reset() override {}
    void ForceReconnect() override {}
    Event<>& OnConnected() override { return Connected; }
    Event<>& OnDisconnected() override { return Disconnected; }
    Event<>& OnConnectionFailed() override { return ConnectionFailed; }
    Event<>& OnSlowConnection() override { return SlowConnection; }
    Event<>& OnPingResponseReceived() override { return PingResponseReceived; }
    void OnResponseReceived(std::shared_ptr<IResponseCommand>, int, std::string) override {}
    void OnServiceConnected() override {}
    void OnServiceDisconnected() override {}
    void OnServiceConnectionFailed() override {}
    void OnPingSent(DateTime) override {}
    void Send(const GameRequest&) override {}
    void Connect(std::vector<GameServer> servers) override
    {
        Log.push_back("connect");
        Servers = std::move(servers);
    }
    void Disconnect(bool) override { Log.push_back("disconnect"); }
    bool IsConnected() const override { return false; }
    void RegisterForConnectionState(std::function<void()> connected, std::function<void()> disconnected,
                                    std::function<void()> connectionFailed, std::function<void()> slowConnection,
                                    const Object* owner) override
    {
        const auto add = [owner](Event<>& event, std::function<void()> action) {
            if (action)
                event.Add(owner, std::move(action));
        };
        add(Connected, std::move(connected));
        add(Disconnected, std::move(disconnected));
        add(ConnectionFailed, std::move(connectionFailed));
        add(SlowConnection, std::move(slowConnection));
    }
    void UnregisterForConnectionState(const Object* owner) override
    {
        for (Event<>* event : {&Connected, &Disconnected, &ConnectionFailed, &SlowConnection})
            event->RemoveAll(owner);
    }

    std::vector<std::string> Log;
    std::vector<GameServer> Servers;
    Event<> Connected, Disconnected, ConnectionFailed, SlowConnection, PingResponseReceived;
};

class FixedDeviceIds final : public IDeviceIdProviderService
{
public:
    explicit FixedDeviceIds(std::string id) : _id(std::move(id)) {}
    const std::optional<std::string>& DeviceId() const override { return _id; }
    const std::optional<std::string>& UniqueDeviceId() const override { return _id; }
    const std::optional<std::string>& CrossDeviceId() const override { return _id; }

private:
    std::optional<std::string> _id;
};

} // namespace Quadrel::Core::Testing
