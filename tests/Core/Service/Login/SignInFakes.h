/*
 * Test doubles for the sign-in tests: a message layer, a device id provider and a remote logger
 * that need no network or device. The layer and the logger turn what the code under test does into
 * plain strings, so a test can compare whole sequences in order. The layer's events are public
 * members, and a test raises them to play the part of the connection.
 */
#pragma once

#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// A message layer whose connection the test drives: registered actions run when it raises its events.
class ScriptedConnection final : public IRemoteLayer
{
public:
    // Pause, Connect and Disconnect leave a word in Log; the other commands do nothing and leave
    // no trace there.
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
    // Stays false even after a test raises Connected, because the events and this answer are not
    // tied together.
    bool IsConnected() const override { return false; }

    std::vector<std::string> Log;
    std::vector<GameServer> Servers;
    Event<> Connected, Disconnected, ConnectionFailed, SlowConnection, PingResponseReceived;
};

class FixedDeviceIds final : public IDeviceIdProviderService
{
public:
    explicit FixedDeviceIds(std::string id) : _id(std::move(id)) {}
    // The three ids are one and the same value, so a test that must tell them apart needs another
    // provider.
    const std::optional<std::string>& DeviceId() const override { return _id; }
    const std::optional<std::string>& UniqueDeviceId() const override { return _id; }
    const std::optional<std::string>& CrossDeviceId() const override { return _id; }

private:
    std::optional<std::string> _id;
};

/// Keeps each diagnostic record as "level message {key=value,...}" plus whether it waits for the maker's client.
class RecordingRemoteLog final : public Kvr::RemoteLogging::IRemoteLogger
{
public:
    explicit RecordingRemoteLog(std::string context = "login") : _context(std::move(context)) {}

    std::shared_ptr<Kvr::RemoteLogging::RemoteLoggerConfig> LoggerConfig() const override { return nullptr; }
    void SetLoggerConfig(std::shared_ptr<Kvr::RemoteLogging::RemoteLoggerConfig>) override {}
    void Log(Kvr::RemoteLogging::RemoteLogLevel level, Kvr::RemoteLogging::RemoteLogEvent event) override
    {
        // An Info event "Login Start" with loginType=Facebook becomes "Info Login Start
        // {loginType=Facebook,}". The comma follows every parameter, the last included, and an
        // event without parameters ends in "{}".
        std::string line = std::string(EnumName(level)) + " " + event.Message + " {";
        if (event.Parameters) {
            for (const auto& [key, value] : *event.Parameters)
                line += key + "=" + (value.AsString() ? *value.AsString() : value.ToString()) + ",";
        }
        line += event.WaitForServiceClientAuth ? "} waits" : "}";
        // A wrong context fails the test without stopping it, and the record is still kept.
        EXPECT_EQ(event.Context, _context);
        Records.push_back(std::move(line));
    }

    std::vector<std::string> Records;

private:
    std::string _context;
};

} // namespace Quadrel::Core::Testing
