#pragma once

#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"
#include "Runtime/Subscriptions.h"
#include "Tools/AdsDebug/IZuvaAdPanel.h"
#include "Tools/AdsDebug/PanelLooks.h"

#include <memory>
#include <string>
#include <utility>

namespace Corvane::Ads {
class ZuvaManager;
struct CreditSuccessEventArgs;
} // namespace Corvane::Ads

namespace Corvane::Ads::DebugMenu {

/// The common ground of the slot panels: the looks, shown exactly while the panel is enabled; the slot; the ads
/// manager's events, heard exactly while the panel is enabled; and the buttons of the operations.
class SlotPanel : public Platform::Component, public IZuvaAdPanel
{
public:
    explicit SlotPanel(QQuickItem* looks) : _looks(looks) {}

    const OptionalText& SlotName() const override { return _slotName; }
    /// Stores and shows the name; with `AutoCreate` set, creates the ad at once.
    void SetSlotName(OptionalText slotName) override;

    const PanelLooks& Looks() const { return _looks; }

    /// Setting the slot name creates the ad at once.
    bool AutoCreate = true;

protected:
    static std::shared_ptr<ZuvaManager> Manager();
    /// The slot followed by "_SHOW_BUTTON".
    std::string SurfaceName() const { return _slotName.value_or("") + "_SHOW_BUTTON"; }
    bool DoesSlotNameMatch(const OptionalText& slot) const { return _slotName && slot == _slotName; }

    void OnEnable() override;
    void OnDisable() override;
    /// Binds the buttons to the operations, once.
    void Awake() override;
    virtual void BindButtons() {}
    virtual void Subscribe(ZuvaManager& manager) = 0;
    /// Whether closing the panel disposes its ad: by default while `Commons::DestroyOnExitEnabled` is set.
    virtual bool DisposesOnExit() const;
    /// The guard that the operations ask before they call the ads manager; there is no editor here, so it never
    /// stops them.
    static bool StoppedByEditor();

    template <class... Args, class Function> void Listen(Runtime::Event<Args...>& event, Function function)
    {
        _whileEnabled.Add(event, this, std::move(function));
    }
    /// The buttons that may be used now, each by its part name; the others may not.
    void SetButtons(std::initializer_list<const char*> usable) const;
    void Bind(const char* button, void (SlotPanel::*operation)());
    template <class Panel> void Bind(const char* button, void (Panel::*operation)())
    {
        _looks.OnPressed(button, Runtime::Weak(this, [this, operation] { (static_cast<Panel*>(this)->*operation)(); }));
    }
    /// A message of an event, logged with the panel's tag and shown as the given notice.
    void Report(std::string_view tag, std::string_view eventName, const std::string& message, bool automation) const;

    PanelLooks _looks;
    OptionalText _slotName;

private:
    Runtime::Subscriptions _whileEnabled;
};

/// The two texts of a validated reward: the whole of it, and its type and value.
struct RewardTexts
{
    std::string Full;
    std::string Short;

    static RewardTexts Of(const CreditSuccessEventArgs& credit);
};

/// Text of a value that may be absent, as the menu shows it.
inline std::string TextOr(const OptionalText& text, std::string_view fallback = "")
{
    return text ? *text : std::string(fallback);
}

} // namespace Corvane::Ads::DebugMenu
