#include "Core/View/Concrete/Interface/TextSizeSynchronizerComponent.h"

#include "Core/Utils/Interface/CharacterFade.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QFont>
#include <QPointer>

namespace Quadrel::Core {

namespace {
/// QML's `Text.FixedSize` and `Text.Fit`.
constexpr int FixedFontSize = 0;
constexpr int FitFontSize = 3;

} // namespace

/// A QML Text whose size is fitted into its box or fixed. Its size when it was taken is the most it fits at.
class TextSizeSynchronizerComponent::Label final : public ISizedText
{
public:
    explicit Label(QQuickItem* text) : _text(text), _largest(text->property("font").value<QFont>().pixelSize()) {}

    bool IsActiveInHierarchy() const override { return _text && _text->isVisible(); }
    void FitAutomatically() override
    {
        if (!_text)
            return;
        SetPixelSize(_largest);
        _text->setProperty("fontSizeMode", FitFontSize);
    }
    /// The size the text is drawn at, the fitted one while fitting.
    float FontSize() const override
    {
        if (!_text)
            return 0;
        // The fitted size is worked out when the text is laid out for drawing; lay it out now.
        _text->ensurePolished();
        return static_cast<float>(Platform::FittedPixelSize(*_text));
    }
    void SetFixedSize(float size) override
    {
        if (!_text)
            return;
        _text->setProperty("fontSizeMode", FixedFontSize);
        SetPixelSize(static_cast<int>(size));
    }

private:
    void SetPixelSize(int size)
    {
        QFont font = _text->property("font").value<QFont>();
        font.setPixelSize(std::max(size, 1));
        _text->setProperty("font", font);
    }

    QPointer<QQuickItem> _text;
    int _largest;
};

TextSizeSynchronizerComponent::TextSizeSynchronizerComponent(const std::vector<QQuickItem*>& texts) : _synchronizer({})
{
    std::vector<ISizedText*> sized;
    for (QQuickItem* text : texts) {
        _labels.push_back(std::make_unique<Label>(text));
        sized.push_back(_labels.back().get());
    }
    _synchronizer = TextSizeSynchronizer(std::move(sized));
}

TextSizeSynchronizerComponent::~TextSizeSynchronizerComponent() = default;

void TextSizeSynchronizerComponent::Awake()
{
    if (const auto localization = Platform::Find<Platform::Localization>())
        _languageChanged.Add(localization->OnLanguageChanged, this, &TextSizeSynchronizerComponent::OnLanguageChanged);
}

void TextSizeSynchronizerComponent::OnEnable()
{
    // An adjustment already under way goes on.
    if (!_adjusting.IsRunning())
        _adjusting = StartRoutine(Adjust());
}

void TextSizeSynchronizerComponent::OnDisable()
{
    StopRoutine(_adjusting);
}

void TextSizeSynchronizerComponent::OnDestroy()
{
    StopRoutine(_adjusting);
    _languageChanged.Clear();
}

void TextSizeSynchronizerComponent::SyncManually()
{
    if (!GetNode().ActiveInHierarchy())
        return;
    StopRoutine(_adjusting);
    _adjusting = StartRoutine(Adjust());
}

Platform::Routine TextSizeSynchronizerComponent::Adjust()
{
    _synchronizer.Fit();
    co_await Platform::Wait::EndOfFrame{};
    _synchronizer.Apply();
}

} // namespace Quadrel::Core
