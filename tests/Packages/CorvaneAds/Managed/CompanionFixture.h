#pragma once

#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Support/LoopTest.h"
#include "sandbox/Plugins/EngineCompanionPlugin.h"

#include <string>
#include <utility>
#include <vector>

/// A main loop with the stand-in companion of the managed ad engine on the Java bridge, and the console's warnings
/// and errors kept for the test.
class CompanionTest : public LoopTest
{
protected:
    CompanionTest()
    {
        auto bridge = std::make_shared<Platform::JavaBridge>();
        _companion.Define(*bridge);
        Platform::Provide<Platform::JavaBridge>(bridge);
        _console = Console::OnMessage().AddUntilRemoved([this](const ConsoleMessage& message) {
            if (message.Type == LogType::Warning)
                _warnings.push_back(message.Text);
            else if (message.Type == LogType::Error)
                _errors.push_back(message.Text);
        });
    }

    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    Sandbox::EngineCompanionPlugin _companion;

private:
    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
    Subscription _console;
};
