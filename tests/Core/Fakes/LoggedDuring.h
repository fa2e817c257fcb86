#pragma once

#include "Core/Logging/Logger.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Host/Settings.h"
#include "Support/TemporaryFolder.h"

#include <mutex>
#include <string>

namespace Quadrel::Core::Testing {

/// The lines that the game's log kept while `act` ran, one to a line; the log is written to a folder of its own.
template <class Act> std::string LoggedDuring(Act act)
{
    TemporaryFolder folder;
    Platform::Settings settings;
    settings.Set(std::string(Logger::EncryptionKeySetting), Platform::ToHex("0123456789abcdef"));
    settings.Set(std::string(Logger::InitializationVectorSetting), Platform::ToHex("fedcba9876543210"));
    Logger::Init(folder.Path(), settings);
    std::mutex mutex;
    std::string lines;
    auto subscription = Logger::Subscribe([&](auto, const std::string& line) {
        std::lock_guard lock(mutex);
        lines += line + "\n";
    });
    act();
    subscription.Reset();
    Logger::Terminate();
    std::lock_guard lock(mutex);
    return lines;
}

} // namespace Quadrel::Core::Testing
