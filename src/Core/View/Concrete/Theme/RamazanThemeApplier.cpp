/*
 * Shows a decoration and makes its pieces swing up and down in a loop. Activate records a start
 * height and a direction for each chosen piece, then one endless tween feeds elapsed seconds to
 * ShowBobs, which places them. StopBobbing ends the tween and forgets the pieces.
 */
#include "Core/View/Concrete/Theme/RamazanThemeApplier.h"

#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {
namespace {

constexpr float Down = -1;
constexpr float Up = 1;

} // namespace

RamazanThemeApplier::RamazanThemeApplier(Platform::Node* element, std::vector<Platform::Node*> elements) :
    _element(element)
{
    for (Platform::Node* node : elements)
        _elements.emplace_back(node);
}

void RamazanThemeApplier::Activate()
{
    if (!_element || _elements.empty())
        return;
    _element->SetActive(true);
    StopBobbing();
    if (!_elements[0] || _elements.size() < 2 || !_elements[1])
        return;
    const std::size_t last = _elements.size() - 1;
    AddBob(0, Down);
    AddBob(1, Down);
    // Order counts: ShowBobs places pieces in the order they were added, so the later entry wins
    // where two name one place. With ten elements, 9 and 8 go Up while 6 and 7 go Down.
    AddBob(last, Up);
    AddBob(last - 1, Up);
    AddBob(2, Up);
    AddBob(3, Up);
    AddBob(6, Down);
    AddBob(7, Down);
    AddBob(4, Down);
    AddBob(5, Up);
    // Every bob runs on one clock: there in 1.5 s, back in 1.5 s, a short rest, and again from the start.
    _ramazanSequence = Platform::Tweens::Value(this, 0, static_cast<float>(Cycle().TotalSeconds()),
                                               Cycle().TotalSeconds(), [this](float seconds) { ShowBobs(seconds); });
    // Linear keeps the tweened value equal to the elapsed seconds, which ShowBobs relies on to
    // tell the legs apart.
    _ramazanSequence->SetEase(Platform::Ease::Linear).SetLoops(Platform::Tween::Endless, Platform::LoopType::Restart);
}

void RamazanThemeApplier::Deactivate()
{
    if (Platform::Node* node = NodeOrNull())
        node->SetActive(false);
}

void RamazanThemeApplier::AddBob(std::size_t index, float direction)
{
    // The pieces name fixed places; a shorter list simply has fewer of them.
    if (index >= _elements.size() || !_elements[index])
        return;
    Platform::Node& element = *_elements[index];
    element.MakeRect();
    _bobs.push_back({&element, element.Layout().AnchoredPosition.Y, direction});
}

void RamazanThemeApplier::ShowBobs(float seconds)
{
    // Each leg eases out, as a single tween of the element would.
    float reach = 0;
    // At 0.75 s OutQuad gives 0.75, so a piece with StartY 100 going Down stands at 96.25. At 1.5
    // s it is at 95, and from 3 s on reach stays 0 until the restart.
    const double swing = BobSwing.TotalSeconds();
    if (seconds < swing)
        reach = Platform::Evaluate(Platform::Ease::OutQuad, static_cast<float>(seconds / swing));
    else if (seconds < 2 * swing)
        reach = 1 - Platform::Evaluate(Platform::Ease::OutQuad, static_cast<float>((seconds - swing) / swing));
    for (const Bob& bob : _bobs)
        if (Platform::Node* element = bob.Element.Get())
            element->SetAnchoredPosition(
                {element->Layout().AnchoredPosition.X, bob.StartY + bob.Direction * BobUnits * reach});
}

void RamazanThemeApplier::StopBobbing()
{
    if (const auto sequence = std::exchange(_ramazanSequence, nullptr))
        sequence->Kill();
    _bobs.clear();
}

} // namespace Quadrel::Core
