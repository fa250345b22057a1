#pragma once
// A trigger area. It sits on no layer and detects the player (mask 2) unless
// told otherwise. Overlaps use the exact shapes (touching counts) and are
// updated once per physics step: body_entered and body_exited come once per
// body, not per shape. A body already inside when the area or the body
// appears, or when monitoring comes back on, enters at the next update. A
// body that leaves the tree is dropped without an exit.
#include <memory>
#include <string>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/core/signal.hpp"
#include "motor/physics/collision_object.hpp"

namespace motor {

class Area : public CollisionObject {
public:
    Area() { _defaults(); }
    explicit Area(std::string name) : CollisionObject(std::move(name)) { _defaults(); }
    Kind kind() const override { return Kind::Area; }

    // The usual trigger: one rectangle of `size` centred `offset` from the
    // area's origin, detecting the player.
    static std::unique_ptr<Area> rectangle(std::string name, Vec2 size, Vec2 offset = {});

    Signal<Node*> body_entered;
    Signal<Node*> body_exited;

    bool is_monitoring() const { return _monitoring; }
    // Off: the area forgets who is inside and sends nothing more.
    void set_monitoring(bool on);
    // Takes effect at the end of the physics step.
    void set_monitoring_deferred(bool on);

    // Bodies inside as of the last update, in creation order.
    std::vector<Node*> overlapping_bodies() const;
    bool has_overlapping_body(const Node* body) const;

    void _exit_tree() override;

private:
    friend class PhysicsWorld;
    void _defaults() {
        collision_layer = 0;
        collision_mask = 2;
    }
    // A body inside, with the serial it had in the world then: once it
    // leaves the world the serial no longer matches and the entry is dead.
    struct Inside {
        Handle<CollisionObject> body;
        uint64_t serial = 0;
    };
    CollisionObject* _still_here(const Inside& e) const;
    bool _monitoring = true;
    std::vector<Inside> _inside;  // sorted by id
};

}  // namespace motor
