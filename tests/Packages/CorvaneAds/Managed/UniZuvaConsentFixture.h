/*
 * Sets up the managed consent tests: the constructor registers the applier, selects the UniZuva
 * implementation and starts the recording ad factory, in that order, so a test body begins with
 * the pair in place. Applier and Reporter look the pair up in the shared ConsentManager on each
 * call.
 */
#pragma once

#include "ManagedRunnerFixture.h"
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagementApplier.h"
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagementReporter.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Ads::Managed {
namespace UniZuvaConsentFixture {

using Testing::RecordingAdFactory;
using Testing::RecordingMediator;

class UniZuvaConsentTest : public Testing::ManagedRunnerTest
{
protected:
    UniZuvaConsentTest()
    {
        UniZuvaConsentManagementApplier::RegisterWithConsentManager();
        ConsentManager::Instance()->SetImplementation(Implementation::UniZuva);
        _factory.Start();
    }

    // The cast gives null when the manager holds no applier or one of another type, so a test can
    // assert on it before dereferencing.
    std::shared_ptr<UniZuvaConsentManagementApplier> Applier() const
    {
        return std::dynamic_pointer_cast<UniZuvaConsentManagementApplier>(ConsentManager::Instance()->Applier);
    }
    std::shared_ptr<UniZuvaConsentManagementReporter> Reporter() const
    {
        return std::dynamic_pointer_cast<UniZuvaConsentManagementReporter>(ConsentManager::Instance()->Reporter);
    }

    RecordingAdFactory _factory;
};

} // namespace UniZuvaConsentFixture

using namespace UniZuvaConsentFixture;

} // namespace Corvane::Ads::Managed
