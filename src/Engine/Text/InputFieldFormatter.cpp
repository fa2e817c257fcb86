/*
 * Reformats a text field as it is edited. A change of text is reduced to its digits, parsed and
 * written back with separators, which itself signals another change; the end of the edit also
 * clamps the number and raises the event. Limits are therefore not applied while typing, and
 * listeners hear nothing until the edit ends or a limited value is set directly.
 */
#include "Engine/Text/InputFieldFormatter.h"

#include "Engine/Text/SignalRelay.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Net/Uri.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Format.h"

#include <charconv>

namespace Quadrel::Engine {

InputFieldFormatter::InputFieldFormatter(QQuickItem& field) : _field(&field) {}

void InputFieldFormatter::Awake()
{
    if (!_field)
        return;
    const auto text = [field = _field] { return field ? field->property("text").toString().toStdString() : ""; };
    SignalRelay::Connect(*_field, SIGNAL(textChanged()), Weak(this, [this, text] { OnValueChanged(text()); }));
    SignalRelay::Connect(*_field, SIGNAL(editingFinished()), Weak(this, [this, text] { OnEndEdit(text()); }));
}

// Anything but a digit is dropped, so "12a,345" gives 12345 and a minus sign is lost.
std::optional<std::int64_t> InputFieldFormatter::Parse(std::string_view text) const
{
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.empty())
        return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Nineteen digits may still be too many for 64 bits.
    if (error == std::errc::result_out_of_range)
        return _maxValue;
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

void InputFieldFormatter::OnValueChanged(const std::string& text)
{
    if (text.empty())
        return;
    const auto number = Parse(std::string_view(text).substr(0, MaxDigit));
    // Clearing signals an empty text, which the check at the top of this method ignores.
    if (!number) {
        if (_field)
            _field->setProperty("text", QString());
        return;
    }
    SetValue(*number);
}

void InputFieldFormatter::SetValue(std::int64_t number)
{
    if (!_field)
        return;
    const auto localization = Platform::Find<Platform::Localization>();
    const Runtime::Culture culture = localization ? localization->CurrentCulture() : Runtime::Culture::Invariant;
    const QString text = QString::fromStdString(Runtime::Format(culture, "{0:N0}", number));
    // Writing only a different text ends the loop between this method and OnValueChanged: the
    // second pass formats the same number and finds it already shown.
    if (_field->property("text").toString() != text)
        _field->setProperty("text", text);
    if (NodeOrNull() && GetNode().ActiveInHierarchy())
        StartRoutine(MoveCaretToEnd());
}

Platform::Routine InputFieldFormatter::MoveCaretToEnd()
{
    // The field may be destroyed during the wait, hence the new check after it. The length counts
    // separators, so "1,234" puts the caret at 5.
    co_await Platform::Wait::EndOfFrame{};
    if (_field)
        _field->setProperty("cursorPosition", _field->property("text").toString().size());
}

void InputFieldFormatter::OnEndEdit(const std::string& text)
{
    SetLimitedValue(Parse(std::string_view(text).substr(0, MaxDigit)).value_or(0));
}

void InputFieldFormatter::SetLimitedValue(std::int64_t number)
{
    // std::clamp needs its lower bound not to exceed the upper, so the minimum wins when the
    // limits cross. With the defaults, an emptied field gives 0 and becomes 99.
    const std::int64_t limited = std::clamp(number, _minValue, std::max(_minValue, _maxValue));
    OnNumberChanged.Raise(limited);
    SetValue(limited);
}

} // namespace Quadrel::Engine
