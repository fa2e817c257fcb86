/*
 * Stands in for the ads manager so that a test controls when the start ends and when ads load.
 * Requests from the code under test are written to Calls and change the slot sets Made and
 * Available; nothing loads or closes by itself. The test answers through FinishStart, Load and
 * Raise, or by calling the kept Dialog callback. Both sets are shared by the interstitial,
 * rewarded and prestitial methods, so slots of different kinds need different names.
 */
#pragma once

#include "Core/Service/Ad/IAdsSdk.h"

#include <set>
#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// An ads manager that writes down each call as "Method slot" and answers only when the test raises its events. An
/// ad "exists" from its precache until it is destroyed, and is available while the test says it has loaded.
class ScriptedAdsSdk final : public IAdsSdk
{
public:
    void Create() override
    {
        Calls.emplace_back("Create");
        Created = true;
    }
    bool Exists() const override { return Created; }
    bool IsInitialized() const override { return Initialized; }
    // Counts as paused until the start has succeeded; after that Paused decides.
    bool IsPaused() const override { return !Initialized || Paused; }
    void InitializeSDKWithZuvaContext(int clientId, const std::string& appId,
                                      std::shared_ptr<Corvane::Ads::ZuvaContext> context,
                                      const std::string& appVersion) override
    {
        // Written as app id, version, client id, which is not the parameter order; strings
        // expected by a test must follow this one.
        Calls.push_back("Initialize " + appId + " " + appVersion + " " + std::to_string(clientId));
        Context = std::move(context);
    }
    void SetUserAuthInfo(const std::string& snId, const std::string& vyid, const std::string& token) override
    {
        Calls.push_back("SetUserAuthInfo " + snId + " " + vyid + " " + token);
    }
    // Leaves the state alone: Exists and IsInitialized keep their answers afterwards.
    void Dispose() override { Calls.emplace_back("Dispose"); }
    bool CmpEnabled() const override { return Cmp; }
    std::optional<Corvane::Ads::CorvaneTapjoyConsent> TapjoyConsent() const override { return Tapjoy; }
    void ShowConsentSettingsDialog(bool, std::function<void(const std::optional<std::string>&)> onDismissed) override
    {
        Calls.emplace_back("ShowConsentSettingsDialog");
        // Held for the test to call with an error or nullopt; a second dialog replaces the first
        // callback.
        Dialog = std::move(onDismissed);
    }

    void PrecacheInterstitialAd(const std::string& slot) override { Make("PrecacheInterstitialAd", slot); }
    void ShowInterstitialAd(const std::string& slot, const std::string& surface) override
    {
        // Showing does not use the ad up: the slot stays in Available until it is destroyed or the
        // test removes it.
        Calls.push_back("ShowInterstitialAd " + slot + " " + surface);
    }
    bool IsInterstitialAdExists(const std::string& slot) const override { return Made.contains(slot); }
    bool IsInterstitialAdAvailable(const std::string& slot) const override { return Available.contains(slot); }
    void DestroyInterstitialAd(const std::string& slot) override { Destroy("DestroyInterstitialAd", slot); }

    void PrecacheRewardedAd(const std::string& slot) override { Make("PrecacheRewardedAd", slot); }
    void ShowRewardedAd(const std::string& slot, const std::string& surface) override
    {
        Calls.push_back("ShowRewardedAd " + slot + " " + surface);
    }
    bool IsRewardedAdAvailable(const std::string& slot) const override { return Available.contains(slot); }
    void DestroyRewardedAd(const std::string& slot) override { Destroy("DestroyRewardedAd", slot); }
    void DidPromptRewardedAd(const std::string&, const std::string&) override {}
    void DidSurfaceRewardedAd(const std::string&, const std::string&) override {}

    void PrecachePrestitialAd(const std::string& slot) override { Make("PrecachePrestitialAd", slot); }
    void ShowPrestitialAd(const std::string& slot) override { Calls.push_back("ShowPrestitialAd " + slot); }
    bool IsPrestitialAdExists(const std::string& slot) const override { return Made.contains(slot); }
    bool IsPrestitialAdAvailable(const std::string& slot) const override { return Available.contains(slot); }
    void DestroyPrestitialAd(const std::string& slot) override { Destroy("DestroyPrestitialAd", slot); }

    /// Ends the start as the SDK would.
    void FinishStart(bool succeeded, SdkKind sdk = SdkKind::applovin)
    {
        // Set before the event goes out, so a listener asking IsInitialized gets the new answer. A
        // refused start also clears an earlier success.
        Initialized = succeeded;
        OnSDKInitialized.Raise(sdk, succeeded ? "ready" : "refused");
    }
    /// Loads the slot's ad and tells the listeners of `event`.
    void Load(const std::string& slot, Event<const AdCallback&>& event)
    {
        // Inserted first so that a listener can show the ad from inside the event. Made is not
        // consulted, so a slot can be available without a precache, and the caller has to pick the
        // event that fits the slot's kind.
        Available.insert(slot);
        event.Raise(AdCallback{.Slot = slot, .Surface = ""});
    }
    void Raise(Event<const AdCallback&>& event, const std::string& slot, const std::string& surface = "",
               bool credit = false)
    {
        event.Raise(AdCallback{.Slot = slot, .Surface = surface, .DidReceiveCredit = credit});
    }
    /// The calls of one method so far.
    std::vector<std::string> CallsOf(std::string_view method) const
    {
        std::vector<std::string> found;
        // The added space keeps a name from matching a longer one: "Show" does not find
        // "ShowRewardedAd lobby". The equality covers calls written without arguments, such as
        // "Create".
        for (const std::string& call : Calls)
            if (call.starts_with(std::string(method) + " ") || call == method)
                found.push_back(call);
        return found;
    }

    std::vector<std::string> Calls;
    bool Created = false;
    bool Initialized = false;
    bool Paused = false;
    bool Cmp = false;
    std::optional<Corvane::Ads::CorvaneTapjoyConsent> Tapjoy;
    std::shared_ptr<Corvane::Ads::ZuvaContext> Context;
    std::function<void(const std::optional<std::string>&)> Dialog;
    std::set<std::string> Made;
    std::set<std::string> Available;

private:
    void Make(std::string_view method, const std::string& slot)
    {
        // Calls keeps repeats while the set does not: two precaches of one slot give two entries
        // but one existing ad.
        Calls.push_back(std::string(method) + " " + slot);
        Made.insert(slot);
    }
    void Destroy(std::string_view method, const std::string& slot)
    {
        Calls.push_back(std::string(method) + " " + slot);
        // Erasing an absent slot does nothing, so a second destroy shows up in Calls and changes
        // nothing else.
        Made.erase(slot);
        Available.erase(slot);
    }
};

} // namespace Quadrel::Core::Testing
