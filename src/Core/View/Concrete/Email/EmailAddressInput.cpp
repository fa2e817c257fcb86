#include "Core/View/Concrete/Email/EmailAddressInput.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The address input.

EmailAddressInput::EmailAddressInput(const EmailSectionItem& section, std::function<void()> onChanged,
                                     std::function<void()> onEditingFinished) : _section(section)
{
    QQuickItem* input = section.Part("emailField");
    if (!input)
        return;
    section.PassPointerToQt(*input);
    Engine::SignalRelay::Connect(*input, SIGNAL(textChanged()), std::move(onChanged));
    Engine::SignalRelay::Connect(*input, SIGNAL(editingFinished()), std::move(onEditingFinished));
}

std::string EmailAddressInput::Text() const
{
    return _section.TextOf("emailField");
}

void EmailAddressInput::SetText(const std::string& text) const
{
    if (QQuickItem* input = _section.Part("emailField"))
        input->setProperty("text", Q(text));
}

void EmailAddressInput::SetEnabled(bool enabled) const
{
    if (QQuickItem* input = _section.Part("emailField"))
        input->setEnabled(enabled);
}

void EmailAddressInput::SetBlocked(bool blocked) const
{
    _section.SetVisible("inputBlocker", blocked);
}

} // namespace Quadrel::Core
