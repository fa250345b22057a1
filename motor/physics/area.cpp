/*
 * Builds the usual rectangular trigger, switches monitoring on and off, and answers queries from
 * the recorded list of bodies inside. Queries check each entry against the body's present serial,
 * so stale entries are skipped rather than removed.
 */
#include "motor/physics/area.hpp"

#include <algorithm>

#include "motor/core/scene_tree.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/physics/physics_world.hpp"

namespace motor {

std::unique_ptr<Area> Area::rectangle(std::string name, Vec2 size, Vec2 offset) {
    auto area = std::make_unique<Area>(std::move(name));
    auto forma = std::make_unique<CollisionShape>(Shape2D::rectangle(size), "Forma");
    forma->position = offset;
    area->add_child(std::move(forma));
    return area;
}

void Area::set_monitoring(bool on) {
    if (_monitoring == on) return;
    _monitoring = on;
    // Bodies are forgotten without body_exited being sent. Setting the same value again returns
    // earlier and keeps the list.
    _inside.clear();
}

void Area::set_monitoring_deferred(bool on) {
    // Outside a tree there is no physics world to defer to, so the change applies at once.
    if (!tree()) {
        set_monitoring(on);
        return;
    }
    tree()->server<PhysicsWorld>().defer(this, [this, on] { set_monitoring(on); });
}

CollisionObject* Area::_still_here(const Inside& e) const {
    CollisionObject* b = e.body.get();
    return (b && b->_serial == e.serial && b->_world) ? b : nullptr;
}

std::vector<Node*> Area::overlapping_bodies() const {
    std::vector<Node*> out;
    for (auto& e : _inside)
        if (CollisionObject* b = _still_here(e)) out.push_back(b);
    return out;
}

bool Area::has_overlapping_body(const Node* body) const {
    return body && std::any_of(_inside.begin(), _inside.end(), [&](auto& e) { return _still_here(e) == body; });
}

void Area::_exit_tree() {
    _inside.clear();
    CollisionObject::_exit_tree();
}

}  // namespace motor
