#pragma once
// Keeps each child at its minimum size in the middle (whole pixels).
#include "motor/ui/container.hpp"

namespace motor {

class CenterContainer : public Container {
public:
    Vec2 _get_minimum_size() const override;
    void _layout_children() override;
};

}  // namespace motor
