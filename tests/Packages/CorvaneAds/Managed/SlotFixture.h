#pragma once

#include "CompanionFixture.h"
#include "MemoryStore.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"
#include "Platform/Json/JsonValue.h"
#include "SandboxAdEngine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed::Testing {

using Platform::JsonValue;
using JsonObject = JsonValue::Members;
using Outcome = Sandbox::EngineCompanionPlugin::LoadOutcome;

/// A rich line item of a scripted waterfall, with more members for its creative.
inline JsonValue Item(int id, JsonObject creative = {})
{
    JsonObject body{{"id", 100 + id},
                    {"type", "Rich"},
                    {"contents", JsonValue::Array{JsonObject{{"class", "Content"}, {"payload", "<html></html>"}}}}};
    for (auto& member : creative)
        body.push_back(std::move(member));
    return JsonObject{{"id", id},
                      {"impressionId", "imp-" + std::to_string(id)},
                      {"cpm", 2.5},
                      {"creatives", JsonValue::Array{std::move(body)}}};
}

/// A slot answer: its settings and its waterfall.
inline Sandbox::SelectAdsStep Answer(const std::string& name, const std::string& type, JsonValue::Array items,
                                     JsonObject settings = {})
{
    JsonObject slot{{"name", name}, {"type", type}, {"lineItems", std::move(items)}};
    for (auto& member : settings)
        slot.push_back(std::move(member));
    return {std::move(slot)};
}

/// Slot controllers against the sandbox's ad decision engine and the stand-in companion, which renders the
/// creatives and containers. Every report goes into an in-memory store.
class SlotTest : public CompanionTest
{
protected:
    SlotTest() { _reports->Start(); }
    ~SlotTest() override { _reports->Destroy(); }

    void Script(const std::string& slot, std::vector<Sandbox::SelectAdsStep> steps)
    {
        _engine->Api().ScriptSelectAds(slot, std::move(steps));
    }
    std::size_t SelectAdsRequests() { return _engine->Api().Received().Matching("adEngine/selectAds").size(); }

    /// The companion object of the latest creative made for the line item.
    std::optional<std::int32_t> AdapterOf(int lineItemId)
    {
        std::optional<std::int32_t> found;
        for (const auto& [hash, json] : _companion.Adapters())
            if (JsonValue::Parse(json).Find("id")->AsInt64() == lineItemId)
                found = hash;
        return found;
    }
    bool Live(int lineItemId)
    {
        const auto hash = AdapterOf(lineItemId);
        const auto live = _companion.LiveAdapters();
        return hash && std::find(live.begin(), live.end(), *hash) != live.end();
    }
    int AdaptersMade() { return static_cast<int>(_companion.CallsOf("createMraidCreativeAdapter").size()); }
    /// The creative of the line item reports that it loaded, as one that the companion held back does.
    void LoadNow(int lineItemId) { _companion.SendAbout("OnCreativeAdapterAdLoaded", AdapterOf(lineItemId).value()); }

    std::vector<Core::VariantMap> ReportedOf(const std::string& type)
    {
        std::vector<Core::VariantMap> found;
        for (const auto& event : _store->Added)
            if (auto fields = event.ToDictionary())
                if (const auto* t = fields->Find("type"); t && t->AsString() && *t->AsString() == type)
                    found.push_back(std::move(*fields));
        return found;
    }
    int Count(const std::string& type) { return static_cast<int>(ReportedOf(type).size()); }
    /// The impression ids of the impressions reported so far, in order.
    std::vector<std::string> Impressions()
    {
        std::vector<std::string> ids;
        for (const auto& event : ReportedOf("impression"))
            ids.push_back(event.Find("impressionId") && event.Find("impressionId")->AsString()
                              ? *event.Find("impressionId")->AsString()
                              : "?");
        return ids;
    }

    template <class Parameters> std::shared_ptr<Parameters> ParametersFor(const std::string& slot, AdSlotType type)
    {
        auto parameters = std::make_shared<Parameters>();
        parameters->SlotName = slot;
        parameters->SlotType = type;
        parameters->ReportService = _reports;
        parameters->ClientConfigOptions = Options;
        parameters->Configurations = Configuration;
        parameters->Endpoint = AdEngineEndpoint{_engine, "https://ads.test", true};
        return parameters;
    }

    std::shared_ptr<SandboxAdEngine> _engine = std::make_shared<SandboxAdEngine>();
    std::shared_ptr<MemoryStore> _store = std::make_shared<MemoryStore>();
    std::shared_ptr<ReportService> _reports =
        std::make_shared<ReportService>(nullptr, _store, AdEngineEndpoint{_engine, "https://ads.test", true});
    std::shared_ptr<AdClientConfigOptions> Options = std::make_shared<AdClientConfigOptions>();
    std::optional<Core::VariantMap> Configuration;
};

} // namespace Corvane::Ads::Managed::Testing
