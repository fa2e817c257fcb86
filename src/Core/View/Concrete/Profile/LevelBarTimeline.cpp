/*
 * Derives the timing of the level animations from the progress alone, with no state kept between
 * calls.
 */
#include "Core/View/Concrete/Profile/LevelBarTimeline.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <algorithm>

namespace Quadrel::Core {

LevelBarTimeline LevelBarTimeline::For(float progress)
{
    LevelBarTimeline timeline;
    // Half a second per unit of progress, but at least 0.4: 0.9 gives 0.45 seconds, while 0.6
    // would give 0.3 and is raised to 0.4.
    timeline.FillDuration = TimeSpan::FromSeconds(std::clamp(static_cast<double>(progress) * 0.5, 0.4, 1.0));
    timeline.PlaysStart = progress > 0;
    timeline.PlaysEnd = progress > 0.5F;
    timeline.EndStarDelay = timeline.FillDuration + TimeSpan::FromSeconds(0.2);
    timeline.BigStarDelay =
        progress < 0.025F ? TimeSpan::FromSeconds(0.1) : timeline.FillDuration + TimeSpan::FromSeconds(0.5);
    return timeline;
}

} // namespace Quadrel::Core
