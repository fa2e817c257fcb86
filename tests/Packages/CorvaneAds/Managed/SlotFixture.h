#pragma once

#include "MemoryStore.h"
#include "Packages/CorvaneAds/Managed/Creatives/CreativeAdapters.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Managed/Slots/InterstitialController.h"
#include "Platform/Json/JsonValue.h"
#include "SandboxAdEngine.h"
#include "Support/LoopTest.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed::Testing {

using Platform::JsonValue;
using JsonObject = JsonValue::Members;

/// The native creative layer as a script: each creative's first content payload says what it does once asked to
/// load, always on a later frame: "load", "fail", "hang" (never answers) or "slow:<seconds>".
class ScriptedCreative final : public CreativeAdapterBase, public std::enable_shared_from_this<ScriptedCreative>
{
public:
    using CreativeAdapterBase::CreativeAdapterBase;

    std::optional<std::string> GetReportingAdType() const override { return std::nullopt; }
    std::optional<std::string> GetNetworkType() const override { return "scripted"; }
    void LoadAd() override
    {
        const std::string script = _adContent ? _adContent->Payload : "";
        if (script == "hang")
            return;
        double delay = 0;
        if (script.starts_with("slow:"))
            delay = std::stod(script.substr(5));
        const bool fails = script == "fail";
        Runtime::MainLoop::Schedule(Runtime::TimeSpan::FromSeconds(delay), [weak = weak_from_this(), fails] {
            const auto self = weak.lock();
            const auto delegate = self ? self->Delegate() : nullptr;
            if (!delegate)
                return;
            if (fails)
                delegate->OnFailedToLoadAd(self, "creative failed");
            else
                delegate->OnLoadedAd(self);
        });
    }
    void DestroyAd() override
    {
        Destroyed = true;
        CreativeAdapterBase::DestroyAd();
    }
    void ShowDirectAd(const std::string&) override {}
    void ShowAd(const std::shared_ptr<IAdContainer>&) override { Shown = true; }
    void OnReusedAd() override { ++Reused; }
    void OnAdVisible() override {}
    void OnAdHidden() override {}
    void IsCloseAllowedUpdate(bool) override {}
    void OnCloseAllowedChanged(const std::shared_ptr<IAdContainer>&) override {}
    /// The creative closes itself on a later frame.
    void RequestClose() override
    {
        Runtime::MainLoop::Post([weak = weak_from_this()] {
            const auto self = weak.lock();
            if (const auto delegate = self ? self->Delegate() : nullptr)
                delegate->OnClosedAd(self);
        });
    }
    bool IsAdTranslucent() const override { return false; }
    void ClearRevenueData() override {}

    bool Destroyed = false;
    bool Shown = false;
    int Reused = 0;
};

/// A full-screen container that opens on a later frame (unless told to hang) and reports its end after a close.
class ScriptedContainer final : public IAdContainer, public std::enable_shared_from_this<ScriptedContainer>
{
public:
    explicit ScriptedContainer(std::weak_ptr<IInterstitialAdContainerDelegate> delegate) :
        _delegate(std::move(delegate))
    {}

    void Open(bool hang)
    {
        if (hang)
            return;
        Runtime::MainLoop::Post([weak = weak_from_this()] {
            if (const auto self = weak.lock())
                if (const auto delegate = self->_delegate.lock())
                    delegate->OnAdContainerCreated(self);
        });
    }
    void CloseAd() override
    {
        ++Closed;
        Runtime::MainLoop::Post([weak = weak_from_this()] {
            if (const auto self = weak.lock())
                if (const auto delegate = self->_delegate.lock())
                    delegate->OnAdContainerDestroyed(self);
        });
    }

    int Closed = 0;

private:
    std::weak_ptr<IInterstitialAdContainerDelegate> _delegate;
};

class ScriptedProgressDialog final : public IProgressDialog
{
public:
    void SetMessage(const std::string& message) override { Message = message; }
    void Show() override { Visible = true; }
    void Dismiss() override { Visible = false; }

    std::string Message;
    bool Visible = false;
};

/// A line item of a scripted waterfall.
inline JsonValue Item(int id, const std::string& script, JsonObject creative = {})
{
    JsonObject body{{"id", 100 + id},
                    {"type", "Rich"},
                    {"contents", JsonValue::Array{JsonObject{{"class", "Content"}, {"payload", script}}}}};
    for (auto& member : creative)
        body.push_back(std::move(member));
    return JsonObject{{"id", id},
                      {"impressionId", "imp-" + std::to_string(id)},
                      {"cpm", 2.5},
                      {"creatives", JsonValue::Array{std::move(body)}}};
}

/// A slot answer: its settings and its waterfall.
inline JsonValue SlotAnswer(const std::string& name, const std::string& type, JsonValue::Array items,
                            JsonObject settings = {})
{
    JsonObject slot{{"name", name}, {"type", type}, {"lineItems", std::move(items)}};
    for (auto& member : settings)
        slot.push_back(std::move(member));
    return slot;
}

/// Slot controllers against the sandbox's ad decision engine, with scripted creatives, containers and dialogs.
class SlotTest : public LoopTest
{
protected:
    SlotTest()
    {
        _reports->Start();
        AdSlotControllerBase::CreativeAdapterFactory() =
            [this](const std::shared_ptr<LineItem>& lineItem, const std::shared_ptr<ICreativeAdapterDelegate>& delegate,
                   const std::shared_ptr<IReportService>& reports, ImagePlacementType,
                   RichPlacementType) -> std::shared_ptr<ICreativeAdapter> {
            auto creative = std::make_shared<ScriptedCreative>(lineItem, delegate, reports);
            Creatives.push_back(creative);
            return creative;
        };
        auto& surfaces = FullscreenSurfaces::Current();
        surfaces.CreateContainer = [this](std::weak_ptr<IInterstitialAdContainerDelegate> delegate) {
            auto container = std::make_shared<ScriptedContainer>(std::move(delegate));
            Containers.push_back(container);
            container->Open(HangContainers);
            return container;
        };
        surfaces.CreateProgressDialog = [this] { return Progress; };
    }
    ~SlotTest() override { _reports->Destroy(); }

    void Script(const std::string& slot, std::vector<Sandbox::SelectAdsStep> steps)
    {
        _engine->Api().ScriptSelectAds(slot, std::move(steps));
    }
    std::size_t SelectAdsRequests() { return _engine->Api().Received().Matching("adEngine/selectAds").size(); }

    /// The types of the reported events, in order, optionally only those of one type with the given field.
    std::vector<std::string> Reported()
    {
        std::vector<std::string> types;
        for (const auto& event : _store->Added)
            if (const auto fields = event.ToDictionary())
                if (const auto* type = fields->Find("type"); type && type->AsString())
                    types.push_back(*type->AsString());
        return types;
    }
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
    std::vector<std::shared_ptr<ScriptedCreative>> Creatives;
    std::vector<std::shared_ptr<ScriptedContainer>> Containers;
    std::shared_ptr<ScriptedProgressDialog> Progress = std::make_shared<ScriptedProgressDialog>();
    bool HangContainers = false;
};

} // namespace Corvane::Ads::Managed::Testing
