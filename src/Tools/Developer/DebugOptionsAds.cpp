/*
 * Offers one button that closes the tester panel first, then starts the ads menu without waiting
 * for its task.
 */
#include "Tools/Developer/DebugOptionsAds.h"

#include "Tools/AdsDebug/ZuvaUIManager.h"
#include "Tools/Developer/GameTester.h"

namespace Quadrel::Tools {

using namespace Quadrel::Core;

std::vector<DebugOperation> DebugOptionsAds::Operations()
{
    return {{"Ads debug menu", [this] {
                 _tester.Close();
                 Corvane::Ads::DebugMenu::OpenAdsDebugMenu().Forget();
             }}};
}

} // namespace Quadrel::Tools
