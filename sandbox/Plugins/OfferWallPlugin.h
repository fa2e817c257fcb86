#pragma once

#include "Platform/Sdks/IOfferWallSdk.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Sandbox {

/// The stand-in offer-wall SDK: it records every call and answers in a later frame, never inside the call. By
/// default it connects, accepts the player's id, has content once asked for, and shows it, where `ShowWallsOn` says,
/// until it is dismissed. Tests script a refused connection, a refused player id or content that never comes.
class OfferWallPlugin final : public Platform::IOfferWallSdk
{
public:
    void Connect(const std::string& sdkKey) override;
    bool IsConnected() const override { return _connected; }
    void CreatePlacement(const std::string& name) override;
    bool IsContentReady(const std::string& placement) const override { return _ready.contains(placement); }
    void RequestContent(const std::string& placement) override;
    void ShowContent(const std::string& placement) override;
    void SetUserId(const std::string& userId) override;
    void SetUsPrivacy(const std::string& value) override;
    void SetSubjectToGdpr(bool subject) override;
    void SetUserConsent(bool consent) override;
    void OptOutAdvertisingId(bool optOut) override;

    /// Where the app shows a wall: `show` puts it on the screen and calls `dismissed` once the player has closed it.
    /// Without it a wall shows nowhere and stays until `Dismiss`.
    using WallShower = std::function<void(const std::string& placement, std::function<void()> dismissed)>;
    void ShowWallsOn(WallShower show) { _showWalls = std::move(show); }

    void ScriptConnection(bool succeeds) { _connects = succeeds; }
    void ScriptUserId(bool accepted) { _acceptsUserId = accepted; }
    void ScriptContent(bool comes) { _contentComes = comes; }
    /// The player closes the wall that is showing.
    void Dismiss(const std::string& placement);

    /// "Method argument" for each call, in order.
    std::vector<std::string> Calls;

private:
    void Later(std::function<void()> answer);

    bool _connects = true;
    bool _acceptsUserId = true;
    bool _contentComes = true;
    bool _connected = false;
    std::set<std::string> _ready;
    WallShower _showWalls;
};

} // namespace Sandbox
