/*
 * Bundles the user, dravex and mediator contexts with two consent settings, and builds one native
 * context out of the parts' native twins. The full constructor and the two setters also push the
 * passive mode and the SDK version into process-wide consent state, so the latest call wins for
 * every context. SetImplementation must switch the parts before it collects their twins, and until
 * it succeeds RawImplementation gives none.
 */
#include "Packages/CorvaneAds/Context/ZuvaContext.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/NativeDravexContext.h"
#include "Packages/CorvaneAds/Context/NativeMediatorContext.h"
#include "Packages/CorvaneAds/Context/NativeUserContext.h"
#include "Packages/CorvaneAds/Context/NativeZuvaContext.h"
#include "Runtime/Console.h"

namespace Corvane::Ads {

namespace {

// Keeps the rule that the user context is never null, on which SetImplementation relies when it
// calls it unchecked.
std::shared_ptr<UserContext> OrNew(std::shared_ptr<UserContext> userContext)
{
    return userContext ? std::move(userContext) : New<UserContext>();
}

/// The native twin of a part: none when the part or its twin is missing, and false when the twin is of another kind.
template <class Twin, class Part> bool NativeTwinOf(const std::shared_ptr<Part>& part, std::shared_ptr<Twin>& twin)
{
    // Cleared first, so a true result with a null twin means there was nothing to wrap and a false
    // result leaves no stale pointer.
    twin = nullptr;
    if (!part || !part->RawImplementation())
        return true;
    Part* raw = part->RawImplementation();
    // The cast yields a bare pointer, so ownership is taken from the object itself; an object not
    // held by a shared pointer gives no owner and counts as a failure.
    const auto owner = raw->weak_from_this().lock();
    auto* native = dynamic_cast<Twin*>(raw);
    if (!native || !owner)
        return false;
    twin = std::shared_ptr<Twin>(owner, native);
    return true;
}

} // namespace

ZuvaContext::ZuvaContext() : _userContext(New<UserContext>()), _mediatorContext(New<MediatorContext>()) {}

// The parts are shared, not cloned, so a change to the user context shows in both contexts. The
// twin and its flag are not copied, so the copy has no raw implementation until its own
// SetImplementation runs. The fields are copied directly, which leaves the process-wide consent
// state alone.
ZuvaContext::ZuvaContext(const ZuvaContext& other) :
    Object(), _implementation(other._implementation), _enableCmpPassiveMode(other._enableCmpPassiveMode),
    _usercentricsSdkVersion(other._usercentricsSdkVersion), _userContext(other._userContext),
    _dravexContext(other._dravexContext), _mediatorContext(other._mediatorContext)
{}

ZuvaContext::ZuvaContext(std::shared_ptr<UserContext> userContext, OptionalText usercentricsSdkVersion,
                         bool enableCmpPassiveMode) :
    ZuvaContext(std::move(userContext), nullptr, std::move(usercentricsSdkVersion), New<MediatorContext>(),
                enableCmpPassiveMode)
{}

ZuvaContext::ZuvaContext(std::shared_ptr<UserContext> userContext, OptionalText usercentricsSdkVersion,
                         std::shared_ptr<MediatorContext> mediatorContext, bool enableCmpPassiveMode) :
    ZuvaContext(std::move(userContext), nullptr, std::move(usercentricsSdkVersion), std::move(mediatorContext),
                enableCmpPassiveMode)
{}

// This overload takes no version and passes NOT_PROVIDED, which consent reports then carry.
ZuvaContext::ZuvaContext(std::shared_ptr<UserContext> userContext, std::shared_ptr<DravexContext> dravexContext,
                         std::shared_ptr<MediatorContext> mediatorContext, bool enableCmpPassiveMode) :
    ZuvaContext(std::move(userContext), std::move(dravexContext), std::string(NOT_PROVIDED), std::move(mediatorContext),
                enableCmpPassiveMode)
{}

ZuvaContext::ZuvaContext(std::shared_ptr<UserContext> userContext, std::shared_ptr<DravexContext> dravexContext,
                         OptionalText usercentricsSdkVersion, std::shared_ptr<MediatorContext> mediatorContext,
                         bool enableCmpPassiveMode) :
    _userContext(OrNew(std::move(userContext))), _dravexContext(std::move(dravexContext)),
    _mediatorContext(std::move(mediatorContext))
{
    // Both settings go through their setters instead of the initialiser list, because the setters
    // also update the consent reporter and the consent manager.
    SetUsercentricsSdkVersion(std::move(usercentricsSdkVersion));
    SetEnableCmpPassiveMode(enableCmpPassiveMode);
}

// Swaps the parts only; twins are built in SetImplementation, so that has to run afterwards for
// the new parts to be wrapped.
void ZuvaContext::SetParts(std::shared_ptr<UserContext> userContext, std::shared_ptr<DravexContext> dravexContext,
                           std::shared_ptr<MediatorContext> mediatorContext)
{
    _userContext = OrNew(std::move(userContext));
    _dravexContext = std::move(dravexContext);
    _mediatorContext = std::move(mediatorContext);
}

void ZuvaContext::SetEnableCmpPassiveMode(bool value)
{
    _enableCmpPassiveMode = value;
    ConsentManager::Instance()->EnablePassiveMode = value;
}

void ZuvaContext::SetUsercentricsSdkVersion(OptionalText value)
{
    _usercentricsSdkVersion = std::move(value);
    // The reporter holds a plain string, so none becomes an empty text there while this context
    // keeps the none.
    ConsentManagementReporter::UsercentricsSdkVersion() = _usercentricsSdkVersion.value_or("");
}

void ZuvaContext::SetImplementation(Implementation implementation)
{
    _implementation = implementation;
    // The parts come first, since the twin below is assembled from the raw implementations that
    // these calls create. The dravex and mediator contexts may be null and are then skipped.
    _userContext->SetImplementation(implementation);
    if (_dravexContext)
        _dravexContext->SetImplementation(implementation);
    if (_mediatorContext)
        _mediatorContext->SetImplementation(implementation);

    if (implementation == Implementation::UniZuva) {
        _twin = nullptr;
        _isOwnTwin = true;
        return;
    }
    std::shared_ptr<NativeUserContext> user;
    std::shared_ptr<NativeDravexContext> dravex;
    std::shared_ptr<NativeMediatorContext> mediator;
    // A missing part passes as a null twin; only a twin of another kind, or one without a shared
    // owner, stops the build.
    if (!NativeTwinOf(_userContext, user) || !NativeTwinOf(_dravexContext, dravex) ||
        !NativeTwinOf(_mediatorContext, mediator)) {
        Console::Warning("ZuvaContext: Failed to create ZuvaContext! The RawImplementations of the passed UserContext "
                         "or DravexContext are either null or are of the wrong type.");
        // Leaves _twin and _isOwnTwin as they were before the call, although the parts and
        // _implementation have already switched.
        return;
    }
    _isOwnTwin = false;
    _twin = New<NativeZuvaContext>(std::move(user), std::move(dravex), std::move(mediator));
}

ZuvaContext* ZuvaContext::RawImplementation() const
{
    return _isOwnTwin ? const_cast<ZuvaContext*>(this) : _twin.get();
}

} // namespace Corvane::Ads
