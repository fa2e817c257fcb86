#include "Platform/Quick/Text.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Text/RichText.h"
#include "Runtime/Console.h"

#include <QFont>
#include <QImageReader>
#include <QRegularExpression>

namespace Platform {
namespace {

/// QML's Text.RichText and Text.PlainText.
constexpr int RichTextFormat = 1;
constexpr int PlainTextFormat = 0;
constexpr int FallbackSide = 32;

} // namespace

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

void SetCharacterAlphas(QQuickItem& text, std::string_view plain, std::span<const std::uint8_t> alphas)
{
    const QColor colour = text.property("color").value<QColor>();
    text.setProperty("textFormat", RichTextFormat);
    text.setProperty("text", QString::fromStdString(WithCharacterAlphas(plain, alphas, colour.name().toStdString())));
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
