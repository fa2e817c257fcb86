/*
 * Steps an index through a list with two buttons and redraws the text, picture and arrows after a
 * change. Only the click handlers raise OnSelected; SetValues and SetIndex change the value
 * silently.
 */
#include "Engine/UI/TwoButtonField.h"

#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"

#include <QColor>

namespace Quadrel::Engine {

// The two items may be null, as each use tests them. The buttons must exist here, but are held by
// handles that are tested before use.
TwoButtonField::TwoButtonField(QQuickItem* field, QQuickItem* image, UiButton& leftButton, UiButton& rightButton) :
    _field(field), _image(image), _leftButton(&leftButton), _rightButton(&rightButton)
{}

void TwoButtonField::Awake()
{
    if (const auto left = _leftButton.Lock())
        left->AddOnClickListener(Weak(this, &TwoButtonField::OnLeftButtonClicked));
    if (const auto right = _rightButton.Lock())
        right->AddOnClickListener(Weak(this, &TwoButtonField::OnRightButtonClicked));
    Redraw();
}

void TwoButtonField::SetValues(std::vector<TextSpritePair> items)
{
    _items = std::move(items);
    _index = 0;
    Redraw();
}

void TwoButtonField::SetIndex(int position)
{
    _index = position;
    Redraw();
}

void TwoButtonField::SetTextColor(const QColor& color)
{
    if (_field)
        _field->setProperty("color", color);
}

void TwoButtonField::OnLeftButtonClicked()
{
    if (_index <= 0)
        return;
    --_index;
    // Redraw reads the index again after the listeners have run, so one they set through SetIndex
    // is the one drawn.
    OnSelected.Raise(_index);
    Redraw();
}

void TwoButtonField::OnRightButtonClicked()
{
    // The cast comes before the subtraction: an empty list gives -1, where the unsigned size minus
    // 1 would wrap to a huge number.
    if (_index >= static_cast<int>(_items.size()) - 1)
        return;
    ++_index;
    OnSelected.Raise(_index);
    Redraw();
}

void TwoButtonField::Redraw()
{
    if (_items.empty())
        return;
    // An index from code may lie outside the list; it shows the nearest end.
    const int last = static_cast<int>(_items.size()) - 1;
    const TextSpritePair& item = _items[static_cast<std::size_t>(std::clamp(_index, 0, last))];
    if (_field) {
        const auto localization = Platform::Find<Platform::Localization>();
        Platform::SetPlainText(*_field, Localize && localization ? localization->Translate(item.Text) : item.Text);
    }
    if (ChangeBackground && _image)
        _image->setProperty("source", QString::fromStdString(item.Sprite));
    // With three items, index 0 disables the left arrow and index 2 the right one; a single item
    // disables both.
    SetUsable(_leftButton.Get(), _index != 0);
    SetUsable(_rightButton.Get(), _index != last);
}

void TwoButtonField::SetUsable(UiButton* button, bool usable)
{
    if (button && button->IsInteractable() != usable)
        button->SetInteractable(usable);
}

} // namespace Quadrel::Engine
