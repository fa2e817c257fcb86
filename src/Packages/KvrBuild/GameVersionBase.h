#pragma once

#include <optional>
#include <string>

namespace Kvr::Build {

/// The version text and build number of one store platform.
struct BuildPlatform
{
    std::string Version;
    std::string Number;
};

/// The packaged build record, "BuildModel.json": one pair for each store platform.
struct BuildModel
{
    static constexpr std::string_view ResourceName = "BuildModel";

    BuildPlatform Ios;
    BuildPlatform Android;
    BuildPlatform WebGL;
    BuildPlatform Huawei;
};

/// Reads the build record once and gives the Android pair. A missing or damaged record is reported and reads as
/// version "0", number "0".
class GameVersionBase
{
public:
    /// Reads "Data/BuildModel.json" of the packaged assets.
    GameVersionBase();
    /// Reads the given text of the record; absent stands for a missing resource.
    explicit GameVersionBase(const std::optional<std::string>& resource);
    virtual ~GameVersionBase() = default;

    const std::string& BuildVersion() const { return _data.Android.Version; }
    const std::string& BuildNumber() const { return _data.Android.Number; }
    /// "version.number".
    virtual std::string Version() const { return BuildVersion() + "." + BuildNumber(); }

private:
    BuildModel _data;
};

} // namespace Kvr::Build
