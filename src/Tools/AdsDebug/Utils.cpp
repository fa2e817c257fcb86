/*
 * Resizes an image by bilinear sampling. Each target pixel is turned into fractions of the width
 * and height, sample finds the four source pixels around that point, and mix blends them by
 * distance. Both images are addressed with rows counted from the bottom, so the flips on reading
 * and writing cancel out and the picture stays upright.
 */
#include "Tools/AdsDebug/Utils.h"

#include "Packages/CorvaneAds/Context/UserContext.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Ads::DebugMenu {

QImage Utils::ResizeTexture2D(const QImage& source, int targetWidth, int targetHeight)
{
    const QImage from = source.convertToFormat(QImage::Format_ARGB32);
    // A target side of zero or less becomes 1, so the result always has at least one pixel to
    // fill.
    QImage result(std::max(targetWidth, 1), std::max(targetHeight, 1), QImage::Format_ARGB32);
    const int width = from.width();
    const int height = from.height();
    // An empty source has no edge pixel to repeat, and clamp would get an upper bound of -1, below
    // its lower one.
    if (width == 0 || height == 0) {
        result.fill(Qt::transparent);
        return result;
    }
    // Texel centres lie at half-pixel steps; outside them the edge pixels are repeated. Rows count from the bottom.
    const auto texel = [&](int x, int y) {
        return QColor::fromRgba(from.pixel(std::clamp(x, 0, width - 1), height - 1 - std::clamp(y, 0, height - 1)));
    };
    const auto sample = [&](double u, double v) {
        const double x = u * width - 0.5;
        const double y = v * height - 0.5;
        // A plain cast would round -0.5 to 0 and make the weight negative; floor gives -1 and a
        // weight of 0.5.
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const double fx = x - x0;
        const double fy = y - y0;
        const auto mix = [](const QColor& a, const QColor& b, double t) {
            return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                                    static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                                    static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                                    static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
        };
        // Blends along x in both rows first, then between the rows along y.
        return mix(mix(texel(x0, y0), texel(x0 + 1, y0), fx), mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
    };
    const int targetPixels = result.width() * result.height();
    for (int i = 0; i < targetPixels; ++i) {
        const int column = i % result.width();
        const int row = i / result.width();
        // The fraction is taken at the pixel's start, not its centre. Going from 2 to 4 columns, u
        // is 0, 0.25, 0.5 and 0.75, so x is -0.5, 0, 0.5 and 1: left, left, an even mix, right.
        const QColor colour =
            sample(static_cast<double>(column) / result.width(), static_cast<double>(row) / result.height());
        result.setPixel(column, result.height() - 1 - row, colour.rgba());
    }
    return result;
}

} // namespace Corvane::Ads::DebugMenu
