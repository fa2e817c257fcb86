/*
 * Builds the ads test environment in order, with the SDK defined on the bridge, the bridge
 * provided and then the native interface initialised, and collects console warnings and SDK calls
 * for the tests to query.
 */
#include "AdsSdkFixture.h"

#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Host/Services.h"

AdsSdkTest::AdsSdkTest()
{
    auto bridge = std::make_shared<Platform::JavaBridge>();
    _sdk.Define(*bridge);
    Platform::Provide<Platform::JavaBridge>(bridge);
    Corvane::Ads::NativeInterface::Initialize();
    _console = Console::OnMessage().AddUntilRemoved([this](const ConsoleMessage& message) {
        if (message.Type == LogType::Warning)
            _warnings.push_back(message.Text);
    });
}

std::vector<std::string> AdsSdkTest::TakeWarnings()
{
    return std::exchange(_warnings, {});
}

std::vector<std::string> AdsSdkTest::MethodsCalledOn(std::string_view target) const
{
    std::vector<std::string> methods;
    // The "#" keeps a class from matching another whose name merely starts the same.
    for (const Sandbox::AdsSdkCall& call : _sdk.Calls())
        if (call.Target == target || call.Target.starts_with(std::string(target) + "#"))
            methods.push_back(call.Method);
    return methods;
}
