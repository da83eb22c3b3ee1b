#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Places the active children of its node that have a rectangle, each frame, and anchors them to its upper left.
class Layout : public UiElement {
public:
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { _padding = padding; }

protected:
    explicit Layout(Vec2 align) : _align{align} {}

    /// Valid until the next call.
    const std::vector<RectTransform*>& CollectItems();
    /// The rectangle less its padding.
    Rect Inner() const { return _padding.Shrink(GetRect().LocalRect()); }
    /// Fits the rectangle to a block of items if it should, and returns where the block lies.
    Rect PlaceBlock(Vec2 size);
    void PlaceItem(RectTransform& item, Vec2 lowerLeft) const;
    Vec2 Align() const { return _align.point; }

private:
    Insets _padding;
    Alignment _align;
    /// The rectangle follows its items on these axes, as a scroll view's content should.
    bool _fitWidth = false;
    bool _fitHeight = false;
    std::vector<RectTransform*> _items;

    ENGINE_FIELDS(Layout, UiElement, _padding, _align, _fitWidth, _fitHeight)
};

/// A row or a column of items, each at its own size; centred unless `align` says otherwise.
class LinearLayout : public Layout {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    void PrepareLayout() override;
    void FinishLayout() override;

protected:
    explicit LinearLayout(int axis) : Layout(Vec2(0.5f)), _axis(axis) {}

private:
    int _axis;
    float _spacing = 0;
    /// Items get the full height of a row, or the full width of a column.
    bool _stretch = false;
    /// Items get equal shares of the length.
    bool _share = false;

    ENGINE_FIELDS(LinearLayout, Layout, _spacing, _stretch, _share)
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}

private:
    ENGINE_FIELDS(HorizontalLayout, LinearLayout)
};

/// From top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}

private:
    ENGINE_FIELDS(VerticalLayout, LinearLayout)
};

/// Equal cells, row by row; at the top unless `align` says otherwise.
class GridLayout : public Layout {
public:
    GridLayout() : Layout({0.5f, 1}) {}

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { _cellSize = size; }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { _spacing = spacing; }

    void PrepareLayout() override;
    void FinishLayout() override;

private:
    Vec2 _cellSize{100};
    Vec2 _spacing;
    /// 0 for as many as fit.
    int _columns = 0;

    ENGINE_FIELDS(GridLayout, Layout, _cellSize, _spacing, _columns)
};

/// Keeps its node out of the parent's layout, as a background must be.
class IgnoreLayout : public Component {
    ENGINE_FIELDS(IgnoreLayout, Component)
};

} // namespace engine
