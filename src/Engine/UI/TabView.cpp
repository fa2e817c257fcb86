/*
 * Keeps one section open by walking all of them: the chosen one's container and tab are switched
 * on, the others off. Clicks and the start both arrive at SelectTabWithIndex, where isAuto decides
 * whether OnSectionOpened is raised. Awake hooks up the buttons, and OnDestroy drops their
 * listeners and those of the event.
 */
#include "Engine/UI/TabView.h"

#include "Engine/Buttons/UiTabButton.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Engine {

void TabView::Awake()
{
    for (const TabSection& section : Sections)
        if (const auto button = section.TabButton.Lock())
            button->AddOnClickListener(Weak(this, [this, index = section.TabIndex] {
                // The index is captured by value, since Sections is public and may change later; a
                // click on the tab already open is ignored.
                if (!_currentTabSection || _currentTabSection->TabIndex != index)
                    SelectTabWithIndex(index, false);
            }));
}

void TabView::Start()
{
    SelectTabWithIndex(SelectedSection, true);
    for (const TabSection& section : Sections)
        if (const auto button = section.TabButton.Lock())
            button->ForceUiStateSync();
}

void TabView::OnDestroy()
{
    OnSectionOpened.Clear();
    for (const TabSection& section : Sections)
        if (const auto button = section.TabButton.Lock())
            button->RemoveAllListeners();
}

std::optional<int> TabView::OpenSection() const
{
    return _currentTabSection ? std::optional(_currentTabSection->TabIndex) : std::nullopt;
}

void TabView::SelectTabWithIndex(int tabIndex, bool isAuto)
{
    // A listener may open another section or close the screen; walk a copy.
    const std::vector<TabSection> sections = Sections;
    for (const TabSection& section : sections) {
        const bool open = section.TabIndex == tabIndex;
        if (section.Container)
            section.Container->setVisible(open);
        if (const auto button = section.TabButton.Lock())
            button->SetSelected(open);
        if (!open)
            continue;
        _currentTabSection = section;
        // Start reads this field, so a section selected before Start is the one it opens.
        SelectedSection = tabIndex;
        if (!isAuto)
            OnSectionOpened.Raise(section.TabIndex, section.TabName);
    }
}

void TabView::SetTabActive(std::size_t position, bool isActive)
{
    // The position counts entries of Sections, while SelectTabWithIndex matches TabIndex; the two
    // numbers may differ.
    if (position >= Sections.size())
        return;
    const auto hidden = Sections[position].TabButton.Lock();
    if (!hidden)
        return;
    hidden->SetActive(isActive);
    if (isActive || !IsPositionTabWhenNotActive || !hidden->Item())
        return;
    const QPointF place = hidden->Item()->position();
    for (std::size_t next = position + 1; next < Sections.size(); ++next)
        if (const auto button = Sections[next].TabButton.Lock(); button && button->Item())
            button->Item()->setPosition(place);
}

} // namespace Quadrel::Engine
