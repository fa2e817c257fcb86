#pragma once

#include <map>
#include <string>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace Bench {

/// The items of a window's scene, counted by the view (the QML file) that holds them: those in the renderer's tree
/// (shown, their parents too), each a node there at least, and those of them that are drawn (with contents of their
/// own, their opacity and their parents' above 0). With `listUnseen`, it also notes each item in the tree that adds
/// nothing to the picture: see through, empty, wholly outside the window, or with nothing drawn within it.
struct DrawnItems
{
    int All = 0;
    int InTree = 0;
    std::map<std::string, int> ByView;
    std::map<std::string, int> TreeByView;
    std::vector<std::string> Unseen;

    void Count(const QQuickItem& root, bool listUnseen = false);

    /// One line: the items drawn, by view, and those in the tree.
    std::string Summary() const;

    /// The type of the nearest item, from this one up, that a view's QML file made, shared widgets aside.
    static std::string ViewOf(const QQuickItem& item);

private:
    void Visit(const QQuickItem& item, bool seen, bool listUnseen);
};

/// The scene graph's nodes that the window's renderer walks at every drawing, by kind, as it stood at the window's
/// next drawing: what `Count` cannot see, since an item may be drawn from many nodes or none.
struct GraphNodes
{
    int All = 0;
    std::map<std::string, int> ByKind;

    void Count(QQuickWindow& window);
    std::string Summary() const;
};

/// Prints the items and the nodes of the window's scene before a measured span, when QUADREL_BENCH_ITEMS is set (to
/// "list", with the items that add nothing to the picture).
void ReportDrawnItems(const char* span, QQuickWindow& window);

} // namespace Bench
