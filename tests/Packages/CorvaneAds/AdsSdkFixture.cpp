#include "AdsSdkFixture.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Host/Services.h"

AdsSdkTest::AdsSdkTest()
{
    Corvane::Ads::ConsentManager::ResetForTests();
    Corvane::Ads::ConsentManagementParameters::Shared() = {};
    auto bridge = std::make_shared<Platform::JavaBridge>();
    _sdk.Define(*bridge);
    Platform::Provide<Platform::JavaBridge>(bridge);
    Corvane::Ads::NativeInterface::Initialize();
    _console = Console::OnMessage().AddUntilRemoved([this](const ConsoleMessage& message) {
        if (message.Type == LogType::Warning)
            _warnings.push_back(message.Text);
    });
}

AdsSdkTest::~AdsSdkTest()
{
    Console::OnMessage().Remove(_console);
    // What a test's start of the SDK left in the package's process-wide state goes (consent, parameters, logger,
    // the native options' factory), so that the next test in this program, of whatever fixture, starts as the app
    // does. The bridge and the native state end with the loop.
    Corvane::Ads::ConsentManager::ResetForTests();
    Corvane::Ads::ConsentManager::InstallEnvironment({});
    Corvane::Ads::ConsentManagementUtils::ResetForTests();
    Corvane::Ads::ConsentManagementParameters::Shared() = {};
    Corvane::Ads::AdLogger::Reset();
    Corvane::Ads::AdClientConfigOptions::SetNativeFactory({});
}

std::vector<std::string> AdsSdkTest::TakeWarnings()
{
    return std::exchange(_warnings, {});
}

std::vector<std::string> AdsSdkTest::MethodsCalledOn(std::string_view target) const
{
    std::vector<std::string> methods;
    for (const Sandbox::AdsSdkCall& call : _sdk.Calls())
        if (call.Target == target || call.Target.starts_with(std::string(target) + "#"))
            methods.push_back(call.Method);
    return methods;
}
