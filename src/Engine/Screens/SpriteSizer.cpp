#include "Engine/Screens/SpriteSizer.h"

#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Engine {

void SpriteSizer::OnEnable()
{
    // The resolution first, so that it is current when the ratio arrives.
    ScreenHandler& handler = ScreenHandler::Instance();
    handler.RegisterForResolution(*this);
    handler.RegisterForPtoU(*this);
}

void SpriteSizer::OnDisable()
{
    if (_unsubscribed)
        return;
    if (ScreenHandler* handler = ScreenHandler::Existing()) {
        handler->UnregisterForResolution(*this);
        handler->UnregisterForPtoU(*this);
    }
}

void SpriteSizer::OnScreenResolutionChanged(int width, int height)
{
    _screenResolution = {static_cast<float>(width), static_cast<float>(height)};
}

void SpriteSizer::OnScreenPixelToUnitRatioChanged(float ratio)
{
    auto* sprite = GetNode().Get<Platform::Visual>();
    if (!sprite || _drawMode == SpriteDrawMode::Simple || ratio <= 0)
        return;
    // The art's size is in its own pixels, of which a world unit holds `PixelsPerUnit`.
    sprite->PixelSize = _screenResolution * (Platform::Visual::PixelsPerUnit / ratio);
    Platform::Scene::Current().MarkChanged();
}

} // namespace Quadrel::Engine
