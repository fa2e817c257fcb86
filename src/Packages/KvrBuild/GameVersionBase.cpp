/*
 * Loads the packaged build record and turns its JSON text into one version and number pair per
 * platform. The default constructor loads the text and delegates to the other one, which parses it
 * and replaces a failed parse with placeholder values.
 */
#include "Packages/KvrBuild/GameVersionBase.h"

#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Json/JsonValue.h"

namespace Kvr::Build {

namespace {

constexpr std::string_view ResourcePath = "Data/BuildModel.json";

// Empty when no application is registered, which Parse then treats like a missing file.
std::optional<std::string> LoadResource()
{
    const auto application = Platform::Find<Platform::Application>();
    return application ? application->LoadText(ResourcePath) : std::nullopt;
}

// A platform or field that is absent from the record leaves empty strings, not the "0"
// placeholders, and is not reported.
BuildPlatform ReadPlatform(const Platform::JsonValue& record, std::string_view name)
{
    BuildPlatform platform;
    if (const auto* member = record.Find(name)) {
        if (const auto* version = member->Find("Version"))
            platform.Version = version->AsString();
        if (const auto* number = member->Find("Number"))
            platform.Number = number->AsString();
    }
    return platform;
}

// Throws for absent text and for JSON whose root is not an object. The braces below follow the
// member order of BuildModel.
BuildModel Parse(const std::optional<std::string>& resource)
{
    if (!resource)
        throw Runtime::InvalidOperationException(
            "Build file not found. Make sure you have BuildModel.json under Resources");
    const auto record = Platform::JsonValue::Parse(*resource);
    if (!record.IsObject())
        throw Platform::JsonException("The build record is not an object");
    return {ReadPlatform(record, "Ios"), ReadPlatform(record, "Android"), ReadPlatform(record, "WebGL"),
            ReadPlatform(record, "Huawei")};
}

} // namespace

GameVersionBase::GameVersionBase() : GameVersionBase(LoadResource()) {}

GameVersionBase::GameVersionBase(const std::optional<std::string>& resource)
{
    try {
        _data = Parse(resource);
    } catch (...) {
        // The failure is reported and not rethrown, so construction continues. Version() then
        // reads "0.0".
        Runtime::ReportException(std::current_exception());
        const BuildPlatform unknown{"0", "0"};
        _data = {unknown, unknown, unknown, unknown};
    }
}

} // namespace Kvr::Build
