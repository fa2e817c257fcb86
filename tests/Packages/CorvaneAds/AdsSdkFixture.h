#pragma once

#include "Support/LoopTest.h"
#include "sandbox/Plugins/AdsSdkPlugin.h"

#include <string>
#include <vector>

/// A main loop with the stand-in ads SDK on the Java bridge and the bridge to it initialised. The ads package's state
/// (consent, parameters, logger, the native options' factory) begins with the loop, as in a fresh program.
class AdsSdkTest : public LoopTest
{
protected:
    AdsSdkTest();

    /// The warnings written so far, which are then forgotten.
    std::vector<std::string> TakeWarnings();

    /// The methods called so far on objects of the class ("UserContext") or on the SDK class ("NovumHelper").
    std::vector<std::string> MethodsCalledOn(std::string_view target) const;

    Sandbox::AdsSdkPlugin _sdk;

private:
    std::vector<std::string> _warnings;
    Subscription _console;
};
