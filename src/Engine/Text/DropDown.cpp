/*
 * Keeps the texts, the rows that show them and the chosen indices apart, and brings rows and
 * selected field into line after a change. UpdateItems fits the number of rows to the texts and
 * fills them. A press on a row changes the chosen indices, from which the marks and the field's
 * text are derived. Opening and closing switch the holder and the rows together, and UpdateFrame
 * then sizes the open list.
 */
#include "Engine/Text/DropDown.h"
#include "Engine/Text/DropDownItem.h"

#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace Quadrel::Engine {
namespace {

// Without a localization service the key itself is shown.
std::string Translate(const char* key)
{
    const auto localization = Platform::Find<Platform::Localization>();
    return localization ? localization->Translate(key) : key;
}

} // namespace

// The list

DropDown::DropDown(Platform::Node& view, Parts parts) : _view(&view), _parts(std::move(parts)) {}

void DropDown::OnDestroy()
{
    while (!_currentItems.empty())
        RemoveLastItem();
}

// An empty list does not clear the rows: the old texts stay and only the field is refreshed.
// Otherwise rows are reused, so going from five texts to three removes the last two and refills
// the rest.
void DropDown::UpdateItems(std::vector<std::string> texts, bool updateSelectedField)
{
    if (texts.empty()) {
        RefreshSelectedField();
        return;
    }
    _items = std::move(texts);
    while (_currentItems.size() > _items.size())
        RemoveLastItem();
    while (_currentItems.size() < _items.size() && _parts.Prototype && _parts.Content && _view) {
        auto* item = qobject_cast<QQuickItem*>(_parts.Prototype->create(qmlContext(_parts.Content.data())));
        // Leaving the loop matters here, as the row count would not grow and the loop would never
        // end.
        if (!item)
            break;
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        item->setParentItem(_parts.Content);
        Platform::Node& node = Platform::AddTouchTarget(*_view, *item);
        auto& button = node.Add<UiButton>(*item);
        auto& row = node.Add<DropDownItem>(*item);
        button.AddOnClickListener(Weak(&row, &DropDownItem::OnButtonPressed));
        row.OnSelected.AddForEventLifetime(this, [this](int index) { OnItemSelected(index); });
        // A new row follows the list's present state, so one added to a closed list takes no
        // touches until Open. Without a holder, rows are never switched.
        if (_parts.DropDownHolder)
            node.SetActive(IsOpen());
        _currentItems.emplace_back(&row);
    }
    Fill();
    if (updateSelectedField)
        RefreshSelectedField();
}

void DropDown::RemoveLastItem()
{
    if (DropDownItem* row = _currentItems.back().Get()) {
        row->Clear();
        // Deleted later rather than at once, since this can run inside the press handler of the
        // very row being removed.
        if (QQuickItem* item = row->Item())
            item->deleteLater();
        row->GetNode().Destroy();
    }
    _currentItems.pop_back();
}

void DropDown::Fill()
{
    for (std::size_t i = 0; i < _currentItems.size(); ++i) {
        DropDownItem* row = _currentItems[i].Get();
        if (!row)
            continue;
        row->HighLight(true);
        row->SetIndex(static_cast<int>(i));
        row->SetText(i < _items.size() ? _items[i] : std::string());
    }
    // The current choice is marked in the open list, also where only one may be chosen.
    MarkSelectedRows();
}

std::string DropDown::SelectedText() const
{
    const auto textOf = [this](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < _items.size() ? _items[static_cast<std::size_t>(index)]
                                                                             : std::string();
    };
    if (_indices.empty())
        return Translate(PleaseSelectKey);
    if (!AllowsMultipleSelection || _indices.size() == 1)
        return textOf(_indices.front());
    // Sorts a copy, so choosing the third row and then the first still reads in list order, while
    // _indices keeps the order of choosing, whose first entry Open reports.
    std::vector<int> ordered = _indices;
    std::ranges::sort(ordered);
    std::string joined;
    for (const int index : ordered)
        joined += (joined.empty() ? "" : ",") + textOf(index);
    return joined;
}

void DropDown::MarkSelectedRows()
{
    for (std::size_t i = 0; i < _currentItems.size(); ++i)
        if (DropDownItem* row = _currentItems[i].Get())
            row->SetSelected(std::ranges::find(_indices, static_cast<int>(i)) != _indices.end());
}

void DropDown::RefreshSelectedField()
{
    MarkSelectedRows();
    if (_parts.SelectedText)
        Platform::SetPlainText(*_parts.SelectedText, SelectedText());
}

void DropDown::OnItemSelected(int index)
{
    // The handlers may rebuild the rows, the pressed one included: it dies only at the end of the frame.
    if (!AllowsMultipleSelection) {
        // Set before the event, so handlers already find the new choice. The field is refreshed
        // after it and so shows what they changed.
        _indices = {index};
        OnSelected.Raise(index);
        RefreshSelectedField();
        CloseDropdown();
        return;
    }
    const auto found = std::ranges::find(_indices, index);
    const bool selected = found == _indices.end();
    // Toggles the index: with 0 and 2 chosen, pressing 2 leaves 0, and pressing 1 gives 0, 2, 1.
    // OnSelected is not raised in this mode; Open raises it instead.
    selected ? _indices.push_back(index) : static_cast<void>(_indices.erase(found));
    if (static_cast<std::size_t>(index) < _currentItems.size())
        if (DropDownItem* row = _currentItems[static_cast<std::size_t>(index)].Get())
            row->SetSelected(selected);
    RefreshSelectedField();
}

// Adds to the present choice, where ClearWithIndex replaces it. Neither raises OnSelected.
void DropDown::SetIndex(int index)
{
    _indices.push_back(index);
    RefreshSelectedField();
}

void DropDown::ClearWithIndex(int index)
{
    _indices = {index};
    RefreshSelectedField();
}

void DropDown::Clear()
{
    _indices.clear();
    RefreshSelectedField();
    Fill();
}

void DropDown::Open()
{
    if (AllowsMultipleSelection)
        OnSelected.Raise(_indices.empty() ? 0 : _indices.front());
    // Raised before the rows are switched on, so rows that a handler adds are switched on and laid
    // out with the others.
    OnDropdownOpened.Raise();
    if (_parts.DropDownHolder)
        _parts.DropDownHolder->setVisible(true);
    SetRowsActive(true);
    // The rows catch the pointer where QML lays them out, which must be known before the first press.
    if (_parts.Content)
        Platform::LayOutNow(*_parts.Content);
}

void DropDown::CloseDropdown()
{
    OnDropdownClosed.Raise();
    if (_parts.DropDownHolder)
        _parts.DropDownHolder->setVisible(false);
    SetRowsActive(false);
}

void DropDown::SetRowsActive(bool active)
{
    if (!_parts.DropDownHolder)
        return;
    for (const auto& handle : _currentItems)
        if (DropDownItem* row = handle.Get())
            row->GetNode().SetActive(active);
}

void DropDown::OnButtonClicked()
{
    IsOpen() ? CloseDropdown() : Open();
    // Comes after Open, because the frame is measured only while the holder is visible. After
    // closing it returns at once.
    UpdateFrame();
}

void DropDown::UpdateFrame()
{
    QQuickItem* holder = _parts.DropDownHolder;
    if (!holder || !holder->isVisible())
        return;
    if (AdjustFrameHeightPerContent && _parts.Content) {
        Platform::LayOutNow(*_parts.Content);
        // Content 300 high with a margin of 10 gives 310, cut to 200 if MaxHeight is 200. A
        // MaxHeight of zero or less sets no limit.
        double height = _parts.Content->childrenRect().height() + FrameMargin.Y;
        if (MaxHeight > 0)
            height = std::min(height, static_cast<double>(MaxHeight));
        holder->setHeight(height);
    }
    if (QQuickItem* frame = _parts.Frame) {
        Platform::LayOutNow(*holder);
        // Later siblings are painted on top, so the frame moves behind the last one in the order.
        // It is skipped when already last, as an item cannot be stacked after itself.
        if (QQuickItem* parent = frame->parentItem(); parent && parent->childItems().back() != frame)
            frame->stackAfter(parent->childItems().back());
        if (!KeepFrame)
            frame->setSize({holder->width() + FrameMargin.X, holder->height() + FrameMargin.Y});
    }
}

} // namespace Quadrel::Engine
