/*
 * Filters the children by kind before the cast, then by visibility; the pointers returned are
 * borrowed, not owned.
 */
#include "motor/ui/container.hpp"

namespace motor {

std::vector<Control*> Container::child_controls() const {
    std::vector<Control*> out;
    for (auto& ch : children())
        if (ch->is_kind(NODE_KIND_CONTROL))
            if (auto* c = static_cast<Control*>(ch.get()); c->visible) out.push_back(c);
    return out;
}

}  // namespace motor
