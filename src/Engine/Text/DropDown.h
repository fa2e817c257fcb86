#pragma once

#include "Engine/Buttons/ButtonBase.h"
#include "Engine/Text/DropDownItem.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"
#include "Runtime/Handle.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Engine {

class UiButton;

/// A closed control that opens a list of texts to choose one, or several, from.
class DropDown final : public Platform::Component
{
public:
    /// The key of the text shown while nothing is chosen.
    static constexpr const char* PleaseSelectKey = "profile_screen_please_select";

    struct Parts
    {
        QPointer<QQuickItem> DropDownHolder;
        QPointer<QQuickItem> SelectedText;
        QPointer<QQuickItem> Frame;
        /// Where the rows go, laid out by QML (a Column).
        QPointer<QQuickItem> Content;
        std::shared_ptr<QQmlComponent> Prototype;
    };

    /// `view` is the node of the view; the rows' pointer nodes go under it.
    DropDown(Platform::Node& view, Parts parts);

    void UpdateItems(std::vector<std::string> texts, bool updateSelectedField);
    void SetIndex(int index);
    void ClearWithIndex(int index);
    void Clear();
    void OnButtonClicked();
    void CloseDropdown();
    const std::vector<int>& Indices() const { return _indices; }
    bool IsOpen() const { return _parts.DropDownHolder && _parts.DropDownHolder->isVisible(); }
    std::string SelectedText() const;
    std::size_t RowCount() const { return _currentItems.size(); }
    DropDownItem* Row(std::size_t index) const { return _currentItems.at(index).Get(); }

    bool AllowsMultipleSelection = false;
    bool KeepFrame = false;
    Platform::Vector2 FrameMargin{};
    bool AdjustFrameHeightPerContent = false;
    float MaxHeight = 0;
    Runtime::Event<int> OnSelected;
    Runtime::Event<> OnDropdownOpened;
    Runtime::Event<> OnDropdownClosed;

protected:
    void OnDestroy() override;

private:
    void Fill();
    void RefreshSelectedField();
    /// Marks the rows of the current choices, and only them.
    void MarkSelectedRows();
    void OnItemSelected(int index);
    void Open();
    void UpdateFrame();
    void RemoveLastItem();
    /// A closed list switches its rows' pointer nodes off with their items, so that they catch nothing beneath.
    void SetRowsActive(bool active);

    Handle<Platform::Node> _view;
    Parts _parts;
    std::vector<Handle<DropDownItem>> _currentItems;
    std::vector<int> _indices;
    std::vector<std::string> _items;
};

} // namespace Quadrel::Engine
