/*
 * Declares a push SDK that lives in memory: one flag, false until permission is requested, answers
 * every question about permission and opt-in, and a map holds the tags.
 */
#pragma once

#include "Platform/Sdks/IPushSdk.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform {

/// A desktop has no push service: nothing arrives, the permission is granted when asked for, and tags are kept in
/// memory.
class DesktopPushSdk final : public IPushSdk
{
public:
    void Initialize(const std::string&) override {}
    void SetShownInForeground(bool) override {}
    void ClearAllNotifications() override {}
    PushPermission NativePermission() const override
    {
        // Never reports a refusal: the state goes from undetermined to authorized, and nothing
        // here takes it back.
        return _granted ? PushPermission::Authorized : PushPermission::NotDetermined;
    }
    bool HasPermission() const override { return _granted; }
    // True only until the first request, which sets the flag.
    bool CanRequestPermission() const override { return !_granted; }
    void RequestPermission(bool fallbackToSettings, std::function<void(bool)> onResult) override;
    // There is no subscription, so the identifier and the token are empty even once permission is
    // granted.
    std::string SubscriptionId() const override { return {}; }
    std::string SubscriptionToken() const override { return {}; }
    bool IsOptedIn() const override { return _granted; }
    void AddTags(const std::map<std::string, std::string>& tags) override;
    void RemoveTags(const std::vector<std::string>& keys) override;
    void AddTag(const std::string& key, const std::string& value) override { _tags[key] = value; }

    // A reference to the live map: later tag changes show through it.
    const std::map<std::string, std::string>& Tags() const { return _tags; }

private:
    bool _granted = false;
    std::map<std::string, std::string> _tags;
};

} // namespace Platform
