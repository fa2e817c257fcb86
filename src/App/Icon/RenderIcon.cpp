// Draws the game's icon at the sizes that desktop launchers look for: quadrel-icon SVG FOLDER SIZE...
// writes FOLDER/SIZE/quadrel.png for each SIZE.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Returns 2 for wrong arguments and 1 when the picture cannot be read or an icon cannot be
// written.
int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts, so four entries are the least: name, SVG, FOLDER and one
    // size.
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: quadrel-icon SVG FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer art(arguments[1]);
    if (!art.isValid()) {
        std::fprintf(stderr, "quadrel-icon: %s is no picture\n", qPrintable(arguments[1]));
        return 1;
    }
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool ok = false;
        const int size = arguments[i].toInt(&ok);
        // Sizes are checked as they come up: "64 0" writes the icon for 64 and then ends with 2.
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "quadrel-icon: %s is no size\n", qPrintable(arguments[i]));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, which would show through wherever the art is
        // transparent.
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            art.render(&painter, QRectF(0, 0, size, size));
        }
        const QString folder = arguments[2] + "/" + QString::number(size);
        if (!QDir().mkpath(folder) || !image.save(folder + "/quadrel.png")) {
            std::fprintf(stderr, "quadrel-icon: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
