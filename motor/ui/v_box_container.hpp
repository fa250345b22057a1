#pragma once
// A column of controls.
#include "motor/ui/box_container.hpp"

namespace motor {

class VBoxContainer : public BoxContainer {
public:
    VBoxContainer() : BoxContainer(true) {}
};

}  // namespace motor
