/*
 * Takes stock of what a window asks of its renderer, in two separate passes. The first walks the
 * visible item tree by recursion, files each item under the view that holds it and can say why an
 * item leaves no mark on the picture. The second slips a probe item into the window, waits for a
 * rendering and climbs from the probe to the root of the scene graph to count its nodes. Both
 * start from zero at each count, and the report runs them one after the other, before the span to
 * be measured.
 */
#include "DrawnItems.h"

#include <QColor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>

#include <chrono>

#include <cstdio>

#include "Player.h"

namespace Bench {
namespace {

// Joins the class name, the QML id and the object name, leaving out what is missing:
// "QQuickRectangle #felt 'table'" for a rectangle with both. An item without a QML context has no
// id to show.
std::string NameOf(const QQuickItem& item)
{
    std::string name = item.metaObject()->className();
    if (const QQmlContext* context = qmlContext(&item)) {
        const QString id = context->nameForObject(&item);
        if (!id.isEmpty())
            name += " #" + id.toStdString();
    }
    if (!item.objectName().isEmpty())
        name += " '" + item.objectName().toStdString() + "'";
    return name;
}

/// Why an item that is drawn adds nothing to the picture, or nothing.
const char* WhyUnseen(const QQuickItem& item)
{
    const QRectF inScene = item.mapRectToScene(item.boundingRect());
    const QQuickWindow* window = item.window();
    if (window && !inScene.intersects(QRectF(0, 0, window->width(), window->height())))
        return "outside the window";
    if (inScene.isEmpty())
        return "no size";
    // Types are matched by the start of their name because QML adds a suffix to a type that it
    // extends, as in QQuickRectangle_QML_7. "QQuickText" therefore takes in QQuickTextInput and
    // QQuickTextEdit too.
    const std::string type = item.metaObject()->className();
    if (type.starts_with("QQuickRectangle")) {
        const bool clear = item.property("color").value<QColor>().alpha() == 0;
        const QObject* border = item.property("border").value<QObject*>();
        const bool noBorder = !border || border->property("width").toReal() <= 0 ||
                              border->property("color").value<QColor>().alpha() == 0;
        const QVariant gradient = item.property("gradient");
        if (clear && noBorder && (!gradient.isValid() || gradient.isNull() || gradient.value<QObject*>() == nullptr))
            return "see-through rectangle";
    }
    if (type.starts_with("QQuickText") && item.property("text").toString().isEmpty())
        return "empty text";
    // Status 1 is Image.Ready; an image with no source, one still loading and one that failed all
    // count as not loaded.
    if ((type.starts_with("QQuickImage") || type.starts_with("QQuickAnimatedImage")) &&
        item.property("status").toInt() != 1)
        return "picture not loaded";
    return nullptr;
}

/// An item without looks that finds its own place in the scene graph to whoever asks, to reach the graph's root.
class GraphProbe : public QQuickItem
{
public:
    // Without ItemHasContents Qt Quick would not call updatePaintNode, and Own would stay null.
    explicit GraphProbe(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

    /// Its own transform node, which is put in its place in the graph only after it is handed over.
    QSGNode* Own = nullptr;

    QSGNode* Root() const
    {
        QSGNode* root = Own;
        while (root && root->parent())
            root = root->parent();
        return root;
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override
    {
        Own = data->transformNode;
        return old ? old : new QSGNode;
    }
};

// These words are the keys of ByKind. GraphNodes::Count takes its probe off "transform" and
// "plain" by name, so the spellings must agree.
const char* KindOf(const QSGNode& node)
{
    switch (node.type()) {
    case QSGNode::BasicNodeType: return "plain";
    case QSGNode::GeometryNodeType: return "drawn";
    case QSGNode::TransformNodeType: return "transform";
    case QSGNode::ClipNodeType: return "clip";
    case QSGNode::OpacityNodeType: return "opacity";
    case QSGNode::RootNodeType: return "root";
    case QSGNode::RenderNodeType: return "render";
    }
    return "other";
}

// Adds to the totals it is given, so the caller clears them and walks the graph once.
void Walk(const QSGNode& node, GraphNodes& nodes)
{
    ++nodes.All;
    ++nodes.ByKind[KindOf(node)];
    for (const QSGNode* child = node.firstChild(); child; child = child->nextSibling())
        Walk(*child, nodes);
}

/// Whether the item or one shown within it has contents of its own.
bool DrawsAnything(const QQuickItem& item)
{
    if (!item.isVisible())
        return false;
    if (item.flags() & QQuickItem::ItemHasContents)
        return true;
    for (const QQuickItem* child : item.childItems())
        if (DrawsAnything(*child))
            return true;
    return false;
}

// Counts the item itself and the visible items below it, whether or not they have contents.
int ItemsWithin(const QQuickItem& item)
{
    int count = 1;
    for (const QQuickItem* child : item.childItems())
        if (child->isVisible())
            count += ItemsWithin(*child);
    return count;
}

} // namespace

void GraphNodes::Count(QQuickWindow& window)
{
    *this = {};
    auto* probe = new GraphProbe(window.contentItem());
    probe->setSize({1, 1});
    // Asks for a repaint, so that even a still window renders and reaches the probe.
    probe->update();
    bool counted = false;
    // The direct connection runs the walk in the thread that renders, at the moment the signal is
    // sent. The flag lets one rendering count; a second walk would add the same nodes again.
    const QMetaObject::Connection counting = QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [&] {
            if (probe->Own && !counted) {
                Walk(*probe->Root(), *this);
                counted = true;
            }
        },
        Qt::DirectConnection);
    for (int tries = 0; tries < 20 && !counted; ++tries)
        Idle(std::chrono::milliseconds(50));
    // The handler holds references to the probe and to locals here, so it is cut off before the
    // probe is deleted.
    QObject::disconnect(counting);
    delete probe;
    // The probe's own transform and node.
    All -= 2;
    ByKind["transform"] -= 1;
    ByKind["plain"] -= 1;
}

std::string GraphNodes::Summary() const
{
    std::string line = std::to_string(All) + " nodes:";
    for (const auto& [kind, count] : ByKind)
        line += " " + kind + " " + std::to_string(count);
    return line;
}

void DrawnItems::Count(const QQuickItem& root, bool listUnseen)
{
    *this = {};
    Visit(root, true, listUnseen);
}

void DrawnItems::Visit(const QQuickItem& item, bool seen, bool listUnseen)
{
    if (!item.isVisible())
        return;
    // opacity() is the item's own value, so the parents' share comes down through `seen`. A child
    // at opacity 1 under a parent at 0 is in the tree but not among the drawn.
    seen = seen && item.opacity() > 0;
    ++InTree;
    ++TreeByView[ViewOf(item)];
    if (item.flags() & QQuickItem::ItemHasContents) {
        if (seen) {
            ++All;
            ++ByView[ViewOf(item)];
        }
        if (listUnseen) {
            const char* why = seen ? WhyUnseen(item) : "opacity 0";
            if (why)
                Unseen.push_back(ViewOf(item) + ": " + NameOf(item) + ": " + why);
        }
    }
    for (const QQuickItem* child : item.childItems())
        Visit(*child, seen, listUnseen);
    // Notes only the top of an empty branch: when the parent draws nothing either, the note
    // belongs further up. Three bare items nested in a drawn one give a single line, "3 items".
    if (listUnseen && !DrawsAnything(item) && item.parentItem() && DrawsAnything(*item.parentItem()))
        Unseen.push_back(ViewOf(item) + ": " + NameOf(item) + ": nothing drawn within, " +
                         std::to_string(ItemsWithin(item)) + " items");
}

std::string DrawnItems::Summary() const
{
    std::string line = std::to_string(All) + " items drawn, " + std::to_string(InTree) + " in the tree; drawn:";
    for (const auto& [view, count] : ByView)
        line += " " + view + " " + std::to_string(count);
    line += "; in the tree:";
    for (const auto& [view, count] : TreeByView)
        line += " " + view + " " + std::to_string(count);
    return line;
}

std::string DrawnItems::ViewOf(const QQuickItem& item)
{
    // QML names a type made from a file after that file, so "Rack_QMLTYPE_12" gives "Rack". Made
    // types whose name starts with Label are passed over, and their items go to the next view up.
    for (const QQuickItem* up = &item; up; up = up->parentItem()) {
        const std::string type = up->metaObject()->className();
        const auto made = type.find("_QML");
        if (made != std::string::npos && !type.starts_with("Label"))
            return type.substr(0, made);
    }
    return "(no view)";
}

void ReportDrawnItems(const char* span, QQuickWindow& window)
{
    const QByteArray asked = qgetenv("QUADREL_BENCH_ITEMS");
    // Unset or empty, the variable leaves the window untouched: no probe and no forced rendering.
    // Another value than "list" gives the totals alone.
    if (asked.isEmpty())
        return;
    DrawnItems items;
    items.Count(*window.contentItem(), asked == "list");
    GraphNodes nodes;
    nodes.Count(window);
    std::fprintf(stderr, "%s: %s\n  %s\n", span, items.Summary().c_str(), nodes.Summary().c_str());
    for (const std::string& unseen : items.Unseen)
        std::fprintf(stderr, "  %s\n", unseen.c_str());
}

} // namespace Bench
