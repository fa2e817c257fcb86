#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"

#include <QPointer>
#include <QQuickItem>

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Engine {

/// Shows the number typed into a text field with thousands separators, and keeps it within limits once the edit
/// ends. While typing any number shows; one too large for 64 bits counts as the maximum.
class InputFieldFormatter final : public Platform::Component
{
public:
    static constexpr std::size_t MaxDigit = 19;

    /// `field` is a TextInput of the view.
    explicit InputFieldFormatter(QQuickItem& field);

    void SetMinValue(std::int64_t value) { _minValue = value; }
    void SetMaxValue(std::int64_t value) { _maxValue = value; }
    void SetValue(std::int64_t number);
    void OnValueChanged(const std::string& text);
    void OnEndEdit(const std::string& text);
    void SetLimitedValue(std::int64_t number);

    Runtime::Event<std::int64_t> OnNumberChanged;

protected:
    void Awake() override;

private:
    /// The digits of `text` as a number; absent without digits, the maximum when they do not fit.
    std::optional<std::int64_t> Parse(std::string_view text) const;
    Platform::Routine MoveCaretToEnd();

    QPointer<QQuickItem> _field;
    std::int64_t _minValue = 99;
    std::int64_t _maxValue = 999999999;
};

} // namespace Quadrel::Engine
