/*
 * Moves a character as one axis-aligned box around its enabled shapes, cast along x and then y,
 * and writes the result back as a single translation. A move first catches up with the floor body
 * remembered from the last move, then leaves any overlap, and only then clears the contact flags
 * and casts its own motion. The floor handle and the floor's last origin carry state from one move
 * to the next, and the physics step uses the same two helpers between moves.
 */
#include "motor/physics/character_body.hpp"

#include "motor/core/scene_tree.hpp"
#include "motor/physics/physics_world.hpp"

namespace motor {

void CharacterBody::_set_box_position(const Rect2& from, const Rect2& to) {
    if (from.position == to.position) return;
    translate_global(to.position - from.position);
}

bool CharacterBody::_follow_floor() {
    CollisionObject* f = _floor_body.get();
    PhysicsWorld* w = world();
    if (!f || !w || f->world() != w || f->kind() != Kind::Animatable) return false;
    Vec2 now = f->physics_transform().origin;
    Vec2 d = now - _floor_last;
    // Advanced before the casts, so motion that a wall blocks is dropped and not tried again on
    // the next call.
    _floor_last = now;
    if (d == Vec2{}) return false;
    Rect2 box;
    if (!enabled_bounds(box)) {
        translate_global(d);
        return true;
    }
    // Carried x then y; the platform itself is left out, everything else
    // still blocks.
    Rect2 start = box;
    box.position.x += w->cast_box(box, 0, d.x, collision_mask, this, f);
    box.position.y += w->cast_box(box, 1, d.y, collision_mask, this, f);
    _set_box_position(start, box);
    w->object_changed(this);
    return true;
}

bool CharacterBody::_push_out() {
    PhysicsWorld* w = world();
    Rect2 box;
    if (!w || !enabled_bounds(box)) return false;
    Vec2 d;
    if (!w->push_out_box(box, collision_mask, this, d)) return false;
    translate_global(d);
    w->object_changed(this);
    return true;
}

bool CharacterBody::move_and_slide() {
    const double dt = SceneTree::PHYSICS_DT;
    PhysicsWorld* w = world();
    Vec2 motion = velocity * dt;
    if (!w) {
        position += motion;
        return false;
    }
    _follow_floor();
    _push_out();

    // Cleared only now because _follow_floor above still needs the floor body of the previous
    // move.
    _on_floor = _on_ceiling = _on_wall = false;
    _wall_side = 0;
    _floor_body.reset();

    Rect2 box;
    if (!enabled_bounds(box)) {
        translate_global(motion);
        w->object_changed(this);
        return false;
    }
    const Rect2 start = box;
    PhysicsWorld::Contact c;

    // The box around the shapes moves, x first, then y.
    if (motion.x != 0.0) {
        box.position.x += w->cast_box(box, 0, motion.x, collision_mask, this, nullptr, &c);
        if (c.hit) {
            velocity.x = 0.0;
            _on_wall = true;
            _wall_side = motion.x > 0 ? 1 : -1;
        }
    }
    if (motion.y != 0.0) {
        box.position.y += w->cast_box(box, 1, motion.y, collision_mask, this, nullptr, &c);
        if (c.hit) {
            velocity.y = 0.0;
            if (motion.y > 0) {
                _on_floor = true;
                _floor_body = Handle<CollisionObject>(c.body);
            } else {
                _on_ceiling = true;
            }
        }
    }
    // Standing still or walking: keep to a floor just below.
    if (!_on_floor && motion.y >= 0.0 && velocity.y >= 0.0) {
        // With the box bottom at 99.4 and a floor top at 100, the cast returns 0.6 and the body
        // settles on it. A rising body skips this, so a jump is not pulled back.
        double d = w->cast_box(box, 1, FLOOR_SNAP, collision_mask, this, nullptr, &c);
        if (c.hit) {
            box.position.y += d;
            velocity.y = 0.0;
            _on_floor = true;
            _floor_body = Handle<CollisionObject>(c.body);
        }
    }
    // The next follow measures from here, so it carries only what the floor moves after this
    // point.
    if (CollisionObject* f = _floor_body.get()) _floor_last = f->physics_transform().origin;

    _set_box_position(start, box);
    w->object_changed(this);
    return _on_floor || _on_ceiling || _on_wall;
}

void CharacterBody::_exit_tree() {
    _floor_body.reset();
    CollisionObject::_exit_tree();
}

}  // namespace motor
