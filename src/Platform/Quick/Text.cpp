#include "Platform/Quick/Text.h"

#include "Platform/Quick/Covers.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Text/RichText.h"
#include "Runtime/Console.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QJSValue>
#include <QMetaProperty>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

namespace Platform {
namespace {

/// QML's Text.RichText and Text.PlainText.
constexpr int RichTextFormat = 1;
constexpr int PlainTextFormat = 0;
constexpr int FallbackSide = 32;
/// QML's Text.FixedSize.
constexpr int FixedSizeMode = 0;
/// QML's Text.NativeRendering.
constexpr int NativeRendering = 1;

QMetaProperty TextProperty(const QQuickItem& text)
{
    return text.metaObject()->property(text.metaObject()->indexOfProperty("text"));
}

/// What a fitting countdown text was fitted for, kept on the Text item itself: the size that fitting found, and the
/// shape, box and font that it found it for.
class CountdownFit final : public QObject
{
public:
    explicit CountdownFit(QQuickItem& text) :
        QObject(&text), _text(text), _shownText(TextProperty(text)), _mode(text.property("fontSizeMode").toInt()),
        _font(text.property("font").value<QFont>())
    {
        // A new box fits again at once, as the item would have done by itself, and so does the next text.
        for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            connect(&text, changed, this, [this] { Release(); });
    }

    /// The item's fit, made at its first text; none for an item that does not fit its text, or whose height follows
    /// its own implicit height. A fitting text keeps the implicit height of its full font, a text of a fixed size
    /// that of its size: keeping the size would shrink such an item and move what the layout puts round it.
    static CountdownFit* For(QQuickItem& text)
    {
        // Found by its name: a type without a meta-object of its own cannot be told from the item's other children.
        if (auto* fit = text.findChild<QObject*>(Name, Qt::FindDirectChildrenOnly))
            return static_cast<CountdownFit*>(fit);
        if (text.property("fontSizeMode").toInt() == FixedSizeMode || text.height() == text.implicitHeight())
            return nullptr;
        auto* fit = new CountdownFit(text);
        fit->setObjectName(Name);
        return fit;
    }

    static constexpr QLatin1StringView Name{"countdownFit"};

    void Show(const QString& shown)
    {
        QString shape = shown;
        for (QChar& character : shape)
            if (character.isDigit())
                character = u'0';
        if (_fixed && shape == _shape) {
            _shownText.write(&_text, shown);
            return;
        }
        Release();
        // Fitted with the font's widest digit in every place of a digit, so that no later value of the same shape
        // is wider than the size found and cut at its end.
        QString widest = shape;
        widest.replace(u'0', WidestDigit());
        _text.setProperty("text", widest);
        // The size that fitting chose, which the item now keeps while the shape stays.
        const int fitted = FittedPixelSize(_text);
        _text.setProperty("text", shown);
        if (fitted <= 0 || _text.width() <= 0)
            return;
        QFont font = _font;
        font.setPixelSize(fitted);
        _fixing = true;
        _text.setProperty("font", font);
        _text.setProperty("fontSizeMode", FixedSizeMode);
        _fixing = false;
        _fixed = true;
        _shape = std::move(shape);
    }

private:
    /// The digit that the item's font draws widest; digits of most fonts are all as wide, but not of every one.
    QChar WidestDigit() const
    {
        const QFontMetricsF metrics(_font);
        QChar widest = u'0';
        for (char16_t digit = u'1'; digit <= u'9'; ++digit)
            if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
                widest = QChar(digit);
        return widest;
    }

    /// Gives the item back its own font and fitting.
    void Release()
    {
        if (!_fixed || _fixing)
            return;
        _fixed = false;
        _text.setProperty("fontSizeMode", _mode);
        _text.setProperty("font", _font);
    }

    QQuickItem& _text;
    /// The item's `text`, found once: a countdown writes it every second.
    const QMetaProperty _shownText;
    const int _mode;
    const QFont _font;
    QString _shape;
    bool _fixed = false;
    /// The item's font and fitting are being set to the found size: the changes that this makes are its own.
    bool _fixing = false;
};

} // namespace

int FittedPixelSize(const QQuickItem& text)
{
    return text.property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
}

void SetMarkup(QQuickItem& text, std::string_view markup)
{
    const QFont font = text.property("font").value<QFont>();
    RichTextOptions options;
    if (font.pixelSize() > 0)
        options.FontSize = static_cast<float>(font.pixelSize());
    text.setProperty("textFormat", RichTextFormat);
    text.setProperty("text", QString::fromStdString(ToQtRichText(markup, options)));
}

void SetPlainText(QQuickItem& text, std::string_view plain)
{
    text.setProperty("textFormat", PlainTextFormat);
    text.setProperty("text", QString::fromUtf8(plain.data(), static_cast<qsizetype>(plain.size())));
}

void SetCountdownText(QQuickItem& text, std::string_view plain)
{
    CountdownText(text).Show(plain);
}

CountdownText::CountdownText(QQuickItem& text) : _text(&text), _property(TextProperty(text))
{
    text.setProperty("textFormat", PlainTextFormat);
    // A fit made before keeps the item at a fixed size, which is then no sign that it does not fit.
    _fit = text.findChild<QObject*>(CountdownFit::Name, Qt::FindDirectChildrenOnly);
    _fits = _fit || text.property("fontSizeMode").toInt() != FixedSizeMode;
}

void CountdownText::Show(std::string_view plain)
{
    if (!_text || (_shown && *_shown == plain))
        return;
    _shown = std::string(plain);
    QString shown = QString::fromUtf8(plain.data(), static_cast<qsizetype>(plain.size()));
    // Beneath a face that hides it, a new value would cost a layout and a drawing that nobody sees: the last one
    // waits for the face to leave, and is written then, in the same change.
    if (Covers::Hide(*_text)) {
        Covers::WhenShown(*_text, [item = _text, shown = std::move(shown)] {
            if (item)
                CountdownText(*item).Write(shown);
        });
        return;
    }
    Covers::Forget(*_text);
    Write(shown);
}

void CountdownText::Write(const QString& shown)
{
    // An item whose box was not laid out yet has no fit: it is looked for again until it has one.
    if (!_fit && _fits)
        _fit = CountdownFit::For(*_text);
    if (_fit)
        static_cast<CountdownFit*>(_fit.data())->Show(shown);
    else
        _property.write(_text, shown);
}

void SetCharacterAlphas(QQuickItem& text, std::string_view plain, std::span<const std::uint8_t> alphas)
{
    const QColor colour = text.property("color").value<QColor>();
    text.setProperty("textFormat", RichTextFormat);
    text.setProperty("text", QString::fromStdString(WithCharacterAlphas(plain, alphas, colour.name().toStdString())));
}

void PaintText(QPainter& painter, const QQuickItem& text, QPointF at)
{
    const QString shown = text.property("text").toString();
    if (shown.isEmpty())
        return;
    // Laid out as the item lays out its own text: its font at the fitted size, aligned across within its width by
    // the layout itself, in design metrics unless it asks for the platform's.
    QFont font = text.property("font").value<QFont>();
    if (const int fitted = FittedPixelSize(text); fitted > 0)
        font.setPixelSize(fitted);
    QTextOption option(Qt::Alignment(text.property("effectiveHorizontalAlignment").toInt()));
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(text.property("renderType").toInt() != NativeRendering);
    const qreal left = text.property("leftPadding").toReal();
    const qreal top = text.property("topPadding").toReal();
    const qreal width = text.width() - left - text.property("rightPadding").toReal();
    QTextLayout layout(shown, font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const auto layOut = [&] {
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        return line;
    };
    QTextLine line = layOut();
    // A text too wide for its item even at its smallest size is elided as the item elides it.
    if (const auto elide = static_cast<Qt::TextElideMode>(text.property("elide").toInt());
        elide != Qt::ElideNone && line.naturalTextWidth() > width) {
        layout.setText(QFontMetricsF(font).elidedText(shown, elide, width));
        line = layOut();
    }
    const qreal height = text.height() - top - text.property("bottomPadding").toReal();
    qreal down = top;
    const int vertical = text.property("verticalAlignment").toInt();
    if (vertical & Qt::AlignVCenter)
        down += (height - line.height()) / 2;
    else if (vertical & Qt::AlignBottom)
        down += height - line.height();
    painter.save();
    painter.setPen(text.property("color").value<QColor>());
    painter.setBrush(QBrush());
    for (const QGlyphRun& run : layout.glyphRuns())
        painter.drawGlyphRun(at + QPointF(left, down), run);
    painter.restore();
}

std::optional<std::string> LinkAt(QQuickItem& text, Vector2 screen)
{
    const float height = Scene::Current().MainCamera().ScreenSize().Y;
    const QPointF local = text.mapFromScene(QPointF(screen.X, height - screen.Y));
    QString link;
    if (!QMetaObject::invokeMethod(&text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, local.x()),
                                   Q_ARG(qreal, local.y())) ||
        link.isEmpty())
        return std::nullopt;
    return link.toStdString();
}

SpriteImageProvider::SpriteImageProvider(std::filesystem::path assets) :
    QQuickImageProvider(QQuickImageProvider::Image), _assets(std::move(assets))
{}

QImage SpriteImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested)
{
    const QSize side = requested.isValid() ? requested : QSize(FallbackSide, FallbackSide);
    QImage image;
    static const QRegularExpression valid("^[A-Za-z0-9_]+/[0-9]+$");
    if (id != "space/0" && valid.match(id).hasMatch()) {
        for (const char* extension : {".svg", ".png"}) {
            const auto file = _assets / "Art" / "Sprites" / (id.toStdString() + extension);
            QImageReader reader(QString::fromStdString(file.string()));
            reader.setScaledSize(side);
            if (reader.canRead() && reader.read(&image))
                break;
        }
        if (image.isNull())
            Console::Warning("There is no sprite " + id.toStdString());
    }
    if (image.isNull()) {
        image = QImage(side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    *size = image.size();
    return image;
}

} // namespace Platform
