#pragma once

#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Support/FakeCrashReporter.h"
#include "Support/FakeDevice.h"
#include "Support/FakeHttpClient.h"
#include "Support/FakeTcpClientFactory.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

/// A test with the whole host in place and no Qt: the packaged settings and texts, an empty data folder, and fakes for
/// the network and the device. The language is Turkish until the test changes it.
class PlatformTest : public LoopTest
{
protected:
    PlatformTest();

    static std::filesystem::path AssetsFolder();
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }
    static Platform::Application& App() { return Platform::Get<Platform::Application>(); }

    const std::shared_ptr<FakeHttpClient> Http = New<FakeHttpClient>();
    const std::shared_ptr<FakeTcpClientFactory> Tcp = New<FakeTcpClientFactory>();
    const std::shared_ptr<FakeDevice> Device = New<FakeDevice>();
    const std::shared_ptr<FakeCrashReporter> CrashReporter = New<FakeCrashReporter>();

private:
    TemporaryFolder _dataFolder;
};
