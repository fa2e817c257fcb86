#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"
#include "Runtime/Handle.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Engine {

class UiTabButton;

/// One section of a tabbed screen: the tab, and what it shows while open.
struct TabSection
{
    int TabIndex = 0;
    std::string TabName;
    QPointer<QQuickItem> Container;
    Handle<UiTabButton> TabButton;
};

/// Opens one section of a screen at a time, by its tab or by code.
class TabView final : public Platform::Component
{
public:
    TabView(std::vector<TabSection> sections, int selectedSection) :
        Sections(std::move(sections)), SelectedSection(selectedSection)
    {}

    void SelectTabWithIndex(int tabIndex, bool isAuto);
    /// Shows or hides the tab at `position` in `Sections`. With `IsPositionTabWhenNotActive` a hidden tab's place
    /// is taken by the tabs after it.
    void SetTabActive(std::size_t position, bool isActive);

    std::optional<int> OpenSection() const;

    std::vector<TabSection> Sections;
    /// The section opened at start.
    int SelectedSection = 0;
    bool IsPositionTabWhenNotActive = false;
    /// Raised when the player opens a section, with its index and name.
    Runtime::Event<int, const std::string&> OnSectionOpened;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<TabSection> _currentTabSection;
};

} // namespace Quadrel::Engine
