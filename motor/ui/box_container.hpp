#pragma once
// Lays its children out in a row (horizontal) or a column (vertical) by
// their minimum sizes, `separation` apart. Room to spare goes to the
// children that expand along the box's axis, shared equally; when none
// does, `alignment` places the whole row. Across the axis each child follows
// its size flags.
#include "motor/ui/container.hpp"

namespace motor {

class BoxContainer : public Container {
public:
    static constexpr double DEFAULT_SEPARATION = 4.0;
    enum class Alignment { Begin, Center, End };

    explicit BoxContainer(bool vertical) : _vertical(vertical) {}

    double separation = DEFAULT_SEPARATION;
    Alignment alignment = Alignment::Begin;
    bool is_vertical() const { return _vertical; }

    Vec2 _get_minimum_size() const override;
    void _layout_children() override;

private:
    bool _vertical;
};

}  // namespace motor
