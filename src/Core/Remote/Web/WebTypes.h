#pragma once

#include "Runtime/Enum.h"

#include <string>
#include <string_view>

namespace Platform {
class Settings;
}

namespace Quadrel::Core {

enum class Environment { Dev = 0, Test = 1, Production = 2 };
QUADREL_ENUM(Environment, Dev, Test, Production)

/// Numbered as the kit's HTTP methods, to which it is passed unchanged.
enum class HttpMethod { Get = 0, Post = 1, Put = 2, Delete = 3, Patch = 4 };
QUADREL_ENUM(HttpMethod, Get, Post, Put, Delete, Patch)

enum class ParameterEncoding { UrlEncode = 0, JsonEncode = 1 };
QUADREL_ENUM(ParameterEncoding, UrlEncode, JsonEncode)

/// The base address of the game's web API for each environment. The packaged settings hold whole URLs; https is
/// required except towards this machine, where the sandbox may answer in plain http.
class EnvironmentExtension
{
public:
    EnvironmentExtension() = delete;

    static constexpr std::string_view DevSetting = "DevWebServerBaseUrl";
    static constexpr std::string_view TestSetting = "TestWebServerBaseUrl";
    static constexpr std::string_view ProductionSetting = "ProdWebServerBaseUrl";

    /// Without a trailing slash. Throws `SettingsException` for a missing setting and `ArgumentException` for an
    /// address that is not https (or http on loopback).
    static std::string BaseUrl(Environment environment, const Platform::Settings& settings);
    /// https anywhere, http only to a loopback host.
    static bool IsAcceptedBaseUrl(std::string_view url);
};

/// What the web client tells the server of the build on every request.
struct WebClientInfo
{
    Environment Environment = Environment::Production;
    std::string ClientOs = "android";
    int BuildNumber = 0;
};

} // namespace Quadrel::Core
