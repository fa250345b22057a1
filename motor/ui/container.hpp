#pragma once
// A control that places its child controls itself. Hidden children take
// no room. Containers let mouse events through by default.
#include <vector>

#include "motor/ui/control.hpp"

namespace motor {

class Container : public Control {
public:
    Container() { mouse_filter = MouseFilter::Pass; }
    explicit Container(std::string name) : Control(std::move(name)) { mouse_filter = MouseFilter::Pass; }

    // The visible child controls, in order.
    std::vector<Control*> child_controls() const;
};

}  // namespace motor
