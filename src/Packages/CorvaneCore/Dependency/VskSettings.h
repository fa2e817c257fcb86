#pragma once

#include <string>
#include <typeindex>

namespace Corvane::Core {

/// The app's identity as the kit's services see it. The builder registers it before anything else.
class VskSettings
{
public:
    VskSettings(std::string appId, std::string appVersion) :
        _appId(std::move(appId)), _appVersion(std::move(appVersion))
    {}

    const std::string& AppId() const { return _appId; }
    const std::string& AppVersion() const { return _appVersion; }

private:
    std::string _appId;
    std::string _appVersion;
};

} // namespace Corvane::Core
