#pragma once

#include "engine/ui/input/ScrollView.h"

namespace peelbox {

/// A vertical list on a page that is swiped sideways. It decides once for each drag who gets it: the list, or the
/// pages, which are the nearest drag handler above it.
class EnhancedScrollRect : public engine::ScrollView {
public:
    bool TakesDrag(const engine::PointerEvent& event) const override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    enum class DragOwner { Undecided, List, Pages };

    void OnDisable() override;

    void ChooseOwner(const engine::PointerEvent& event);
    engine::DragHandler* Pages() const;

    /// The list keeps a drag that goes sideways by no more than this times as far as it goes up or down.
    float _verticalBias = 1;
    /// In virtual pixels; a shorter drag moves nothing.
    float _dragThreshold = 20;

    std::optional<int> _finger;
    DragOwner _owner = DragOwner::Undecided;

    ENGINE_FIELDS(EnhancedScrollRect, ScrollView, _verticalBias, _dragThreshold)
};

} // namespace peelbox
