#pragma once
// A row of controls.
#include "motor/ui/box_container.hpp"

namespace motor {

class HBoxContainer : public BoxContainer {
public:
    HBoxContainer() : BoxContainer(false) {}
};

}  // namespace motor
