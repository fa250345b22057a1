#include "motor/ui/container.hpp"

namespace motor {

std::vector<Control*> Container::child_controls() const {
    std::vector<Control*> out;
    for (auto& ch : children())
        if (auto* c = dynamic_cast<Control*>(ch.get()); c && c->visible) out.push_back(c);
    return out;
}

}  // namespace motor
