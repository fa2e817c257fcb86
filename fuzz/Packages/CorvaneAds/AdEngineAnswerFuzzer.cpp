// The ad decision engine's selectAds and completeActivity answers come from outside the program: whatever an answer
// holds, the mappers give entities (or nothing) and never fault. The first byte picks the answer, the rest is its
// body; the slots made are walked as a slot controller would walk them.
#include "Packages/CorvaneAds/Managed/AdEntityMapper.h"
#include "Packages/CorvaneAds/Managed/CompleteActivityRequest.h"
#include "Packages/CorvaneAds/Managed/SelectAdsRequest.h"
#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneCore/Json/Json.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Corvane::Ads::Managed;

namespace {

void Walk(const AdSlotMap& slots)
{
    std::size_t seen = 0;
    for (const auto& [name, slot] : slots) {
        seen += name.size() + slot->ErrorMessage.size() + slot->ServerUnfulfilledBitmask.size();
        for (const auto& item : slot->Ads) {
            seen += item->HasAdContent() + item->IsIncentivized() + item->GetIncentivizedToastMsg().size();
            seen += MemberName(item->Type).size() + MemberName(item->CreativeType).size();
            for (const AdContent& content : item->AdContents)
                seen += content.Payload.size() + MemberName(content.ContentClass).size();
            if (item->IncentivizedCredit)
                seen += item->IncentivizedCredit->IsValid();
        }
    }
    // Keeps the walk from being optimised away.
    if (seen == static_cast<std::size_t>(-1))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        SelectAdsResponse response{"fuzz-request", std::nullopt};
        try {
            const Corvane::Core::Variant parsed = Corvane::Core::Json::Deserialize(body);
            if (const auto* object = parsed.AsDictionary())
                response.ResponseDictionary = *object;
        } catch (const std::exception&) {
            // The request gives the mapper no dictionary for a body that is no JSON.
        }
        if (const auto slots = AdEntityMapper::From(response))
            Walk(*slots);
    } else {
        const auto reward = AdEntityMapper::From(CompleteActivityResponse::Parse(body));
        if (reward && reward->type && reward->type->size() == static_cast<std::size_t>(-1))
            __builtin_trap();
    }
    return 0;
}
