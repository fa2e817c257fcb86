/*
 * Makes calls from raw member text in two steps: wrap the text in a fragment, then construct the
 * call with or without a batch position.
 */
#include "Packages/CorvaneTrack/JsonTrackCallFactory.h"

namespace Corvane::Services::Track {

namespace {

// Turns an exception from the fragment's constructor into null, which both FromString overloads
// pass on to their caller.
SharedFragment Members(std::string_view source)
{
    try {
        return std::make_shared<Core::JsonFragment>(std::optional<std::string_view>(source));
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

std::shared_ptr<JsonTrackCall> JsonTrackCallFactory::FromString(std::string_view source, std::string type,
                                                                TrackCallTag tag, bool isAutoCollected) const
{
    auto members = Members(source);
    if (!members)
        return nullptr;
    // A returned call may still be invalid, for example with an empty type, so callers need
    // IsValid as well as the null test.
    return std::make_shared<JsonTrackCall>(std::move(members), std::move(type), tag, isAutoCollected);
}

std::shared_ptr<JsonTrackCall> JsonTrackCallFactory::FromString(std::string_view source, std::string type,
                                                                std::string batchUuid, int batchIndex, TrackCallTag tag,
                                                                bool isAutoCollected) const
{
    auto members = Members(source);
    if (!members)
        return nullptr;
    return std::make_shared<JsonTrackCall>(std::move(members), std::move(type), std::move(batchUuid), batchIndex, tag,
                                           isAutoCollected);
}

} // namespace Corvane::Services::Track
