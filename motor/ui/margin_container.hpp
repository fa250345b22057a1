#pragma once
// Keeps its children inside margins (each child follows its size flags
// within the inner rectangle).
#include "motor/ui/container.hpp"

namespace motor {

class MarginContainer : public Container {
public:
    double margin_left = 0, margin_top = 0, margin_right = 0, margin_bottom = 0;
    void set_margins(double all) { margin_left = margin_top = margin_right = margin_bottom = all; }

    Vec2 _get_minimum_size() const override;
    void _layout_children() override;
};

}  // namespace motor
