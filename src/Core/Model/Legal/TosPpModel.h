#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quadrel::Core {

enum class LegalStatus { Optional = 0, Mandatory = 1, None = 2 };
QUADREL_ENUM(LegalStatus, Optional, Mandatory, None)

/// Where the acceptance of the terms of service and the privacy policy stands, and the hooks of the legal screens.
class TosPpModel : public virtual Object
{
public:
    static constexpr std::string_view TargetVariant = "Feb2024";

    /// The player accepted (true) or rejected updated terms.
    Event<bool> OnConfirmed;
    /// A new player's sign-in continues once the legal screen is accepted.
    std::function<void()> OnNewUserLoginSuccess;
    Event<> OnTossPpAfterAgeGate;
    Event<> OnTosPpRequired;

    LegalStatus Status = LegalStatus::Optional;
    std::optional<std::string> TosLink;
    std::optional<std::string> PpLink;
    std::optional<std::string> HelpLink;
    bool TosUpdated = false;
    bool PpUpdated = false;
    bool WillKestalPpShow = false;
    bool IsKestalPpExperimentActive = false;

    /// The status of that name, in any case. A text that names none is logged and the status stays: it comes from
    /// the server, and a sign-in must not end on it.
    void SetLegalStatus(std::string_view text);
    void InvokeTossPpAfterAgeGate();
    void InvokeTosPpRequired() { OnTosPpRequired.RaiseGuarded(); }
    void Confirmed(bool isConfirmed) { OnConfirmed.RaiseGuarded(isConfirmed); }
    /// The privacy-policy update experiment: `variant` is absent when the user has no assignment.
    void SetExperiment(std::optional<std::string_view> variant, bool isActive);
};

} // namespace Quadrel::Core
