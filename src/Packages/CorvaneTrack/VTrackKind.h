#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneTrack/TrackEvent.h"
#include "Packages/CorvaneTrack/VTrackEvent.h"

#include <map>
#include <span>

namespace Corvane::Services::Track {

/// How a field of a typed event reaches the event data: always-text (also when empty), text-if-set, number,
/// decimal, flag, id list or map.
enum class FieldForm { AlwaysText, TextIfSet, Number, Decimal, Flag, IdList, Map };

struct FieldSpec
{
    std::string_view Key;
    FieldForm Form;
};

/// One kind of typed event: its wire fields, the common ones included.
struct TrackKindSpec
{
    std::string_view Name;
    std::span<const FieldSpec> Fields;
    /// Every kind but social stamps its creation time, in seconds, as "clientDeviceTs".
    bool StampsCreationTime = true;

    const FieldSpec* Find(std::string_view key) const;
};

/// The one mechanism behind the ten kinds of typed event: fields set by wire key, written by their form when the
/// event is converted. Setting a key that the kind does not have fails a precondition and changes nothing.
class VTrackKind : public VTrackEvent
{
public:
    std::string EventName;
    std::string EventVersion;
    bool IsAutoCollected = false;

    /// Absent clears the field. A number for a text field is written as its decimal text.
    VTrackKind& Set(std::string_view key, std::optional<Core::Variant> value);
    const Core::Variant* Get(std::string_view key) const;
    std::shared_ptr<TrackEvent> ToTrackEvent() const override;

protected:
    VTrackKind(const TrackKindSpec& kind, std::string eventName, std::string eventVersion);

    std::optional<std::string> EventNamespace;
    std::optional<Core::VariantMap> EventData;

private:
    const TrackKindSpec* _kind;
    std::map<std::string, Core::Variant, std::less<>> _values;
};

#define QUADREL_TRACK_KIND(Kind)                                                                                       \
    class Kind : public VTrackKind                                                                                     \
    {                                                                                                                  \
    public:                                                                                                            \
        static const TrackKindSpec Spec;                                                                               \
        Kind(std::string eventName, std::string eventVersion) :                                                        \
            VTrackKind(Spec, std::move(eventName), std::move(eventVersion))                                            \
        {}                                                                                                             \
    };

QUADREL_TRACK_KIND(VTrackAssociate)
QUADREL_TRACK_KIND(VTrackCount)
QUADREL_TRACK_KIND(VTrackCountdetail)
QUADREL_TRACK_KIND(VTrackDemographic)
QUADREL_TRACK_KIND(VTrackInstall)
QUADREL_TRACK_KIND(VTrackMessage)
QUADREL_TRACK_KIND(VTrackPayment)
QUADREL_TRACK_KIND(VTrackSocial)
QUADREL_TRACK_KIND(VTrackVisit)
#undef QUADREL_TRACK_KIND

/// The economy kind also carries a namespace and free data, sent as "eventData".
class VTrackEconomy : public VTrackKind
{
public:
    static const TrackKindSpec Spec;
    VTrackEconomy(std::string eventName, std::string eventVersion) :
        VTrackKind(Spec, std::move(eventName), std::move(eventVersion))
    {}

    void SetCustomData(std::optional<std::string> eventNamespace, std::optional<Core::VariantMap> eventData)
    {
        EventNamespace = std::move(eventNamespace);
        EventData = std::move(eventData);
    }
};

} // namespace Corvane::Services::Track
