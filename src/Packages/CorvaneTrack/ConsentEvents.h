/*
 * Maps age-gate answers, app-tracking consent, ad attribution and device tracking onto the generic
 * keys of tracking events. Helper structs hold enums, their wire texts and small conversions; the
 * age-gate events take theirs in as a base, the consent events by a qualified name. The
 * device-tracking event fixes "attribute" at construction and the others fix "counter", and the
 * setters supply the rest. The counter text follows no single rule: some repeat the event name
 * with its "count." prefix, others drop the prefix, so it cannot be derived from the name.
 */
#pragma once

#include "Packages/CorvaneTrack/AppLoadEvents.h"

// The age-gate, consent, ad-attribution and device-tracking events of the catalogue. Of these the program sends
// none; the attribution SDK's device tracking is in PlayerEvents.h.

namespace Corvane::Services::Track {

/// How the age gate asked and whether it passed. Success writes 1, failure 0.
struct AgeGate
{
    enum class EGateType { Hard = 0, Soft = 1 };
    static constexpr std::array<std::string_view, 2> EGateTypeMap = {"hard", "soft"};
    enum class EInputType { Age = 0, Birthdate = 1, Range = 2, Binary = 3 };
    static constexpr std::array<std::string_view, 4> EInputTypeMap = {"age", "birthdate", "range", "binary"};
    // The enumerator numbers run opposite to the values sent: ComplianceSuccess_1 is 0 and
    // ComplianceSuccess_0 is 1. Conversion has to go through Value below; a plain cast to an
    // integer would report a pass as a failure.
    enum class EComplianceSuccess { ComplianceSuccess_1 = 0, ComplianceSuccess_0 = 1 };
    static std::int64_t Value(EComplianceSuccess success)
    {
        // ComplianceSuccess_0, numbered 1, gives 0, and ComplianceSuccess_1, numbered 0, gives 1.
        return success == EComplianceSuccess::ComplianceSuccess_0 ? 0 : 1;
    }
};

// The fixed text "view" takes the key "kingdom", which leaves the gate type to "phylum" and the
// input type to "class". No result is carried here; the submit event adds it under "value".
class VTrackComplianceAgeGateView final : public VTrackNamedEvent<VTrackCount>, public AgeGate
{
public:
    VTrackComplianceAgeGateView() :
        VTrackNamedEvent("count.compliance_age_gate_view", "1.0.0",
                         {{"counter", "compliance_age_gate_view"}, {"kingdom", "view"}})
    {}
    QUADREL_ENUM_PROPERTY(GateType, "phylum", EGateType, EGateTypeMap)
    QUADREL_ENUM_PROPERTY(InputType, "class", EInputType, EInputTypeMap)
    QUADREL_TEXT_PROPERTY(DravexVariant, "family")
    QUADREL_NUMBER_PROPERTY(ClientId, "clientId")
    QUADREL_NUMBER_PROPERTY(PlayerId, "playerId")
};

class VTrackComplianceAgeGateSubmit final : public VTrackNamedEvent<VTrackCount>, public AgeGate
{
public:
    VTrackComplianceAgeGateSubmit() :
        VTrackNamedEvent("count.compliance_age_gate_submit", "1.0.0",
                         {{"counter", "compliance_age_gate_submit"}, {"kingdom", "submit"}})
    {}
    QUADREL_ENUM_PROPERTY(GateType, "phylum", EGateType, EGateTypeMap)
    QUADREL_ENUM_PROPERTY(InputType, "class", EInputType, EInputTypeMap)
    QUADREL_TEXT_PROPERTY(DravexVariant, "family")
    void ComplianceSuccess(EComplianceSuccess value) { Write("value", Core::Variant(AgeGate::Value(value))); }
    QUADREL_NUMBER_PROPERTY(ClientId, "clientId")
    QUADREL_NUMBER_PROPERTY(PlayerId, "playerId")
};

// Takes AgeGate for the success value alone. No gate or input type is set, and "phylum" and
// "class", which hold those in the view and submit events, carry MinDob and MaxDob as text.
class VTrackComplianceAgeGateProfile final : public VTrackNamedEvent<VTrackCount>, public AgeGate
{
public:
    VTrackComplianceAgeGateProfile() :
        VTrackNamedEvent("count.compliance_age_gate_profile", "1.0.0", {{"counter", "compliance_age_gate_profile"}})
    {}
    QUADREL_TEXT_PROPERTY(MinDob, "phylum")
    QUADREL_TEXT_PROPERTY(MaxDob, "class")
    void ComplianceSuccess(EComplianceSuccess value) { Write("value", Core::Variant(AgeGate::Value(value))); }
    QUADREL_NUMBER_PROPERTY(ClientId, "clientId")
    QUADREL_NUMBER_PROPERTY(PlayerId, "playerId")
};

class VTrackComplianceAgeGateError final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackComplianceAgeGateError() :
        VTrackNamedEvent("count.compliance_age_gate_error", "1.0.0", {{"counter", "compliance_age_gate_error"}})
    {}
    QUADREL_TEXT_PROPERTY(Action, "kingdom")
    QUADREL_NUMBER_PROPERTY(ClientId, "clientId")
    QUADREL_NUMBER_PROPERTY(PlayerId, "playerId")
};

/// The wire values of the app-tracking consent and their reverse look-ups; an unknown text gives the first member.
struct VTrackIosAppTrackingTransparencyEvent
{
    enum class EAttAuthStatus { NotDetermined = 0, Authorized = 1, Denied = 2, Restricted = 3 };
    static constexpr std::array<std::string_view, 4> EAttAuthStatusMap = {"notDetermined", "authorized", "denied",
                                                                          "restricted"};
    enum class EAttSurface { InApp = 0, OutApp = 1 };
    static constexpr std::array<std::string_view, 2> EAttSurfaceMap = {"in_app", "out_app"};

    // These repeat the map's texts, and the two must stay identical:
    // ConsentCaptureAuthStatus(AuthorizationStatusDenied) finds index 2 and gives Denied. A
    // spelling changed in one place only would no longer be found and would come back as
    // NotDetermined.
    static constexpr std::string_view AuthorizationStatusAuthorized = "authorized";
    static constexpr std::string_view AuthorizationStatusDenied = "denied";
    static constexpr std::string_view AuthorizationStatusNotDetermined = "notDetermined";
    static constexpr std::string_view AuthorizationStatusRestricted = "restricted";
    static constexpr std::string_view SurfaceInApp = "in_app";
    static constexpr std::string_view SurfaceOutApp = "out_app";

    static EAttAuthStatus ConsentCaptureAuthStatus(std::string_view text)
    {
        return Find<EAttAuthStatus>(EAttAuthStatusMap, text);
    }
    static EAttAuthStatus ConsentUpdateAuthStatus(std::string_view text)
    {
        return Find<EAttAuthStatus>(EAttAuthStatusMap, text);
    }
    static EAttSurface ConsentCaptureSurface(std::string_view text) { return Find<EAttSurface>(EAttSurfaceMap, text); }
    static EAttSurface ConsentUpdateSurface(std::string_view text) { return Find<EAttSurface>(EAttSurfaceMap, text); }

private:
    // Reverses the enum maps for the four look-ups above. It holds only while the members of E
    // number the map's texts from 0 without gaps, because the position found is cast straight to
    // E.
    template <class E, std::size_t N> static E Find(const std::array<std::string_view, N>& map, std::string_view text)
    {
        // The comparison is exact, case included: "notDetermined" is found, "notdetermined" is
        // not.
        const auto found = std::ranges::find(map, text);
        // E{} is the member with value 0, thus NotDetermined or InApp, so the result for an
        // unknown text looks the same as for the first entry. For "restricted" the distance from
        // begin is 3, which is Restricted.
        return found == map.end() ? E{} : static_cast<E>(found - map.begin());
    }
};

// One class body for both consent events, which differ only in name. The parameter is a reference
// to a string_view, so the argument must be a named object with static storage, and the resulting
// type depends on which object is named, not on its characters.
template <const std::string_view& Name> class VTrackIosAttConsent final : public VTrackNamedEvent<VTrackCount>
{
public:
    using Att = VTrackIosAppTrackingTransparencyEvent;

    VTrackIosAttConsent() : VTrackNamedEvent(Name, "1.0.0", {{"counter", Name}}) {}
    QUADREL_ENUM_PROPERTY(AuthorizationStatus, "kingdom", Att::EAttAuthStatus, Att::EAttAuthStatusMap)
    QUADREL_ENUM_PROPERTY(Surface, "phylum", Att::EAttSurface, Att::EAttSurfaceMap)
    QUADREL_TEXT_PROPERTY(AppInstallTs, "class")
    QUADREL_NUMBER_PROPERTY(IosClientId, "clientId")
    QUADREL_NUMBER_PROPERTY(ClientDeviceTs, "clientDeviceTs")
};

namespace Detail {
// Being inline gives each name a single object for the whole program, so every source file that
// includes this header means the same VTrackIosAttConsent type.
inline constexpr std::string_view IosAttConsentCaptureName = "count.ios_att_consent_capture";
inline constexpr std::string_view IosAttConsentUpdateName = "count.ios_att_consent_update";
} // namespace Detail

using VTrackIosAttConsentCapture = VTrackIosAttConsent<Detail::IosAttConsentCaptureName>;
using VTrackIosAttConsentUpdate = VTrackIosAttConsent<Detail::IosAttConsentUpdateName>;

// The fine value is a number under "value", the coarse one an enum text under "kingdom". Coarse
// None is sent as the text "none", so it is not the same as no value.
class VTrackIosAppAdCv final : public VTrackNamedEvent<VTrackCount>
{
public:
    enum class EIosCoarseValue { None = 0, Low = 1, Medium = 2, High = 3 };
    static constexpr std::array<std::string_view, 4> EIosCoarseValueMap = {"none", "low", "medium", "high"};

    VTrackIosAppAdCv() : VTrackNamedEvent("count.ios_app_ad_cv", "1.0.1", {{"counter", "count.ios_app_ad_cv"}}) {}
    QUADREL_NUMBER_PROPERTY(IosFineValue, "value")
    QUADREL_ENUM_PROPERTY(IosCoarseValue, "kingdom", EIosCoarseValue, EIosCoarseValueMap)
    QUADREL_TEXT_PROPERTY(LockWindow, "phylum")
    QUADREL_TEXT_PROPERTY(PostbackWindow, "attribute")
    QUADREL_TEXT_PROPERTY(PostbackMetadata, "genus")
    QUADREL_TEXT_PROPERTY(AppInstallTs, "class")
    QUADREL_NUMBER_PROPERTY(ClientDeviceTs, "clientDeviceTs")
    QUADREL_NUMBER_PROPERTY(ClientId, "clientId")
    QUADREL_NUMBER_PROPERTY(PlayerId, "playerId")
};

// Here "value" holds a call count. The setter is named IosClientId, as in the consent events, yet
// writes the same "clientId" key as ClientId elsewhere.
class VTrackIosAdnetworkAttributionRegistration final : public VTrackNamedEvent<VTrackCount>
{
public:
    VTrackIosAdnetworkAttributionRegistration() :
        VTrackNamedEvent("count.ios_adnetwork_attribution_registration", "1.0.0",
                         {{"counter", "count.ios_adnetwork_attribution_registration"}})
    {}
    QUADREL_NUMBER_PROPERTY(IosAdAttributionInstallCallCount, "value")
    QUADREL_TEXT_PROPERTY(AppInstallTs, "class")
    QUADREL_NUMBER_PROPERTY(IosClientId, "clientId")
    QUADREL_NUMBER_PROPERTY(ClientDeviceTs, "clientDeviceTs")
};

class VTrackWindowsLat final : public VTrackNamedEvent<VTrackCount>
{
public:
    enum class EConsentSurface { InApp = 0, OutApp = 1 };
    static constexpr std::array<std::string_view, 2> EConsentSurfaceMap = {"in_app", "out_app"};

    VTrackWindowsLat() : VTrackNamedEvent("count.windows_lat", "1.0.0", {{"counter", "count.windows_lat"}}) {}
    QUADREL_TEXT_PROPERTY(ConsentAuthStatus, "kingdom")
    QUADREL_ENUM_PROPERTY(ConsentSurface, "phylum", EConsentSurface, EConsentSurfaceMap)
    QUADREL_TEXT_PROPERTY(AppInstallTs, "class")
    QUADREL_NUMBER_PROPERTY(ClientDeviceTs, "clientDeviceTs")
    QUADREL_NUMBER_PROPERTY(ClientId, "clientId")
};

// Builds on VTrackAssociate, unlike the other events here, which build on VTrackCount. The device
// id goes to "value1", and DeviceIdType, under "family", tells which kind of id it is: Gpsadid, 2,
// is sent as "gpsadid".
class VTrackAdjustDeviceTracking final : public VTrackNamedEvent<VTrackAssociate>
{
public:
    enum class EDeviceIdType { Idfv = 0, Idfa = 1, Gpsadid = 2, Aid = 3, Duid = 4 };
    static constexpr std::array<std::string_view, 5> EDeviceIdTypeMap = {"idfv", "idfa", "gpsadid", "aid", "duid"};
    // Public constants, so other code can name the event and its version without building one; the
    // constructor uses the same two.
    static constexpr std::string_view EventName = "associate.adjust_device_tracking";
    static constexpr std::string_view EventVersion = "1.0.3";

    VTrackAdjustDeviceTracking() : VTrackNamedEvent(EventName, EventVersion, {{"attribute", "adjust_device_tracking"}})
    {}
    QUADREL_TEXT_PROPERTY(DeviceId, "value1")
    QUADREL_TEXT_PROPERTY(Adid, "value4")
    QUADREL_ENUM_PROPERTY(DeviceIdType, "family", EDeviceIdType, EDeviceIdTypeMap)
    QUADREL_TEXT_PROPERTY(OsVersion, "kingdom")
    QUADREL_TEXT_PROPERTY(Platform, "phylum")
    QUADREL_TEXT_PROPERTY(AppVersion, "genus")
    QUADREL_TEXT_PROPERTY(DeviceModel, "class")
    QUADREL_TEXT_PROPERTY(SnId, "overrideSnid")
    QUADREL_NUMBER_PROPERTY(ClientDeviceTs, "clientDeviceTs")
    QUADREL_NUMBER_PROPERTY(ClientId, "clientId")
};

class VTrackAppsflyerInitialization final : public VTrackNamedEvent<VTrackCount>
{
public:
    // Initialize is 0 and thus what a value-initialised EAction means; Bypass, 1, gives "bypass".
    enum class EAction { Initialize = 0, Bypass = 1 };
    static constexpr std::array<std::string_view, 2> EActionMap = {"initialize", "bypass"};

    VTrackAppsflyerInitialization() :
        VTrackNamedEvent("count.appsflyer_initialization", "1.0.0", {{"counter", "appsflyer_initialization"}})
    {}
    QUADREL_ENUM_PROPERTY(Action, "kingdom", EAction, EActionMap)
    QUADREL_NUMBER_PROPERTY(ClientId, "clientId")
    QUADREL_NUMBER_PROPERTY(PlayerId, "playerId")
};

} // namespace Corvane::Services::Track
