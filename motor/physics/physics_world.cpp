/*
 * Keeps the registered objects in lists by kind and in a grid by bounding box, and answers casts,
 * overlap tests and rays from the solids gathered near a region. A physics step runs due changes,
 * places everything in the grid, lets characters follow their floors, pushes them out of moved
 * platforms, then updates areas and rays. The flush then runs the changes queued meanwhile. The
 * counter _moves ties these together: a box noted under an older count may no longer be trusted.
 * Signal handlers and queued calls can free objects, so those walks go through handles.
 */
#include "motor/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "motor/core/log.hpp"
#include "motor/core/node.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/animatable_body.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/character_body.hpp"
#include "motor/physics/collision_object.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/physics/ray_cast.hpp"
#include "motor/physics/tile_layer.hpp"

namespace motor {

namespace {

template <typename T>
void insert_by_id(OrderedRegistry<T>& v, T* item) {
    v.insert_sorted(item, [](const T* a, const T* b) { return a->id() < b->id(); });
}

// Strict overlap: edges that touch (within eps) do not overlap.
bool spans_overlap(double a0, double a1, double b0, double b1, double eps) { return a0 < b1 - eps && b0 < a1 - eps; }

// Covers the whole path of the box: x 10 and width 20 with a motion of -5 become x 5 and width 25.
Rect2 extend_along(const Rect2& box, int axis, double motion) {
    Rect2 r = box;
    if (axis == 0) {
        if (motion < 0) r.position.x += motion;
        r.size.x += std::abs(motion);
    } else {
        if (motion < 0) r.position.y += motion;
        r.size.y += std::abs(motion);
    }
    return r;
}

}  // namespace

// ---- registration ---------------------------------------------------------

void PhysicsWorld::add_object(CollisionObject* obj) {
    if (obj->_world == this) return;
    obj->_world = this;
    static uint64_t next_serial = 1;
    // One counter serves all worlds and never hands out 0, which marks an unregistered object. An
    // object that leaves and returns gets a new number, so it can be told from its earlier stay.
    obj->_serial = next_serial++;
    obj->_grid_body = obj->is_body();
    insert_by_id(_objects, obj);
    switch (obj->kind()) {
        case CollisionObject::Kind::Character: insert_by_id(_characters, obj); break;
        case CollisionObject::Kind::Animatable:
            insert_by_id(_animatables, obj);
            insert_by_id(_solids, obj);
            break;
        case CollisionObject::Kind::Area: insert_by_id(_areas, obj); break;
        case CollisionObject::Kind::Static: insert_by_id(_solids, obj); break;
    }
    object_changed(obj);
}

void PhysicsWorld::remove_object(CollisionObject* obj) {
    if (obj->_world != this) return;
    // Taken off every list whatever its kind, since kind() is virtual and cannot be asked from the
    // base destructor.
    _grid.remove(obj);
    _objects.remove(obj);
    _characters.remove(obj);
    _animatables.remove(obj);
    _areas.remove(obj);
    _solids.remove(obj);
    obj->_world = nullptr;
    // A body that leaves is dropped from every area without an exit event:
    // the areas' lists name it with the serial it had here, which no longer
    // matches (no virtual call on obj: this also runs from its destructor).
    obj->_serial = 0;
}

void PhysicsWorld::object_changed(CollisionObject* obj) {
    // Whoever moved this one may have moved others (its children): no box
    // noted before now holds any more.
    ++_moves;
    _place(obj);
}

// Stamps the box with the current _moves, which lets _update_area reuse it as long as the count
// stays the same. An object with no enabled shape leaves the grid but stays registered.
void PhysicsWorld::_place(CollisionObject* obj) {
    if (obj->_world != this) return;
    Rect2 b;
    obj->_placed = obj->enabled_bounds(b);
    obj->_placed_box = b;
    obj->_placed_at = _moves;
    if (obj->_placed)
        _grid.place(obj, b);
    else
        _grid.remove(obj);
}

void PhysicsWorld::add_tile_layer(TileLayer* layer) {
    _tile_layers.append(layer);
}

void PhysicsWorld::remove_tile_layer(TileLayer* layer) { _tile_layers.remove(layer); }

void PhysicsWorld::add_ray(RayCast* ray) { insert_by_id(_rays, ray); }

void PhysicsWorld::remove_ray(RayCast* ray) { _rays.remove(ray); }

void PhysicsWorld::defer(Node* owner, std::function<void()> fn) {
    // Noted now, not when the call runs: a change asked for inside a step must wait for the flush,
    // so that the step sees one steady state. The handle lets the call be dropped if its owner is
    // freed first.
    bool in_physics = owner && owner->tree() && owner->tree()->in_physics();
    _pending.push_back({Handle<Node>(owner), std::move(fn), in_physics});
}

// ---- solids ---------------------------------------------------------------

void PhysicsWorld::_gather_solids(const Rect2& region, uint32_t mask, const CollisionObject* exclude,
                                  const CollisionObject* exclude_too, std::vector<Solid>& out) {
    out.clear();
    // Tile cells: only the cells under the region are looked at.
    _tile_layers.for_each([&](TileLayer* layer) {
        if (!(layer->collision_layer & mask) || !layer->tile_set) return;
        Vec2 origin = layer->global_position();
        double ts = layer->tile_size();
        if (ts <= 0) return;
        // Cell ranges are clamped to the layer. With 16-unit tiles and the origin at 0, a region
        // from 20 to 40 covers cells 1 to 2, and a left edge at -3 gives cell -1, raised to 0. A
        // region wholly outside leaves the end below the start and the loops do nothing.
        int cx0 = std::max(0, static_cast<int>(std::floor((region.left() - origin.x) / ts)));
        int cy0 = std::max(0, static_cast<int>(std::floor((region.top() - origin.y) / ts)));
        int cx1 = std::min(layer->width() - 1, static_cast<int>(std::floor((region.right() - origin.x) / ts)));
        int cy1 = std::min(layer->height() - 1, static_cast<int>(std::floor((region.bottom() - origin.y) / ts)));
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx) {
                const TileShape* s = layer->shape_at(cx, cy);
                if (!s) continue;
                Vec2 corner = origin + Vec2{cx * ts, cy * ts};
                Solid solid;
                if (s->kind == TileShape::Kind::Full) {
                    solid.rect = Rect2{corner, Vec2{ts, ts}};
                } else {
                    // A tile that is not full blocks with its own rectangle, offset from the
                    // cell's corner, and is always one-way.
                    solid.rect = Rect2{corner + s->rect.position, s->rect.size};
                    solid.one_way = true;
                }
                solid.owner.hit = true;
                solid.owner.tile_layer = layer;
                solid.owner.cell_x = cx;
                solid.owner.cell_y = cy;
                out.push_back(solid);
            }
    });
    // Solid bodies near the region.
    _near.clear();
    _grid.query(region.grow(QUERY_MARGIN), _near);
    // Id order makes the outcome of ties independent of the order in which the grid returns
    // bodies.
    std::sort(_near.begin(), _near.end(), [](CollisionObject* a, CollisionObject* b) { return a->id() < b->id(); });
    for (CollisionObject* o : _near) {
        if (!o->is_solid() || o == exclude || o == exclude_too || !(o->collision_layer & mask)) continue;
        for (const CollisionShape* s : o->shapes()) {
            if (s->is_disabled()) continue;
            Solid solid;
            // Taken from the shape as it stands now. The grid only picks candidates.
            solid.rect = s->global_bounds();
            solid.one_way = s->one_way;
            solid.owner.hit = true;
            solid.owner.body = o;
            out.push_back(solid);
        }
    }
}

// Returns how far the box may go along one axis, with the sign of the motion. A right edge at 30
// moving by 10 towards a solid whose left edge is at 36 gives 6. A solid the box is already inside
// by more than the tolerance does not block, so a stuck body can still move; getting it out is the
// job of push_out_box.
double PhysicsWorld::cast_box(const Rect2& box, int axis, double motion, uint32_t mask, const CollisionObject* exclude,
                              const CollisionObject* exclude_too, Contact* contact) {
    if (contact) *contact = Contact{};
    if (motion == 0.0) return 0.0;
    const double eps = CONTACT_EPSILON;
    _gather_solids(extend_along(box, axis, motion).grow(eps), mask, exclude, exclude_too, _scratch);
    double best = motion;
    const Solid* hit = nullptr;
    for (const Solid& s : _scratch) {
        const Rect2& r = s.rect;
        double d;
        if (axis == 0) {
            if (s.one_way) continue;  // one-way solids never block sideways
            if (!spans_overlap(box.top(), box.bottom(), r.top(), r.bottom(), eps)) continue;
            if (motion > 0) {
                if (r.left() < box.right() - eps) continue;  // behind, or already inside
                // An overlap within the tolerance would give a slightly negative distance. The
                // clamp turns it into 0, so that a cast never moves the box backwards.
                d = std::max(0.0, r.left() - box.right());
            } else {
                if (r.right() > box.left() + eps) continue;
                d = std::min(0.0, r.right() - box.left());
            }
        } else {
            if (!spans_overlap(box.left(), box.right(), r.left(), r.right(), eps)) continue;
            if (motion > 0) {
                // One-way: the box bottom must start at or above its top.
                if (r.top() < box.bottom() - eps) continue;
                d = std::max(0.0, r.top() - box.bottom());
            } else {
                if (s.one_way) continue;
                if (r.bottom() > box.top() + eps) continue;
                d = std::min(0.0, r.bottom() - box.top());
            }
        }
        // On a tie a body wins over a tile, so a platform flush with the
        // ground still carries whoever stands on it.
        bool take;
        // Before the first hit `best` is the whole motion, so a solid reached exactly at its end
        // counts as a contact: a motion of 4 hits across a gap of 4 but not across a gap of 5.
        if (!hit)
            take = std::abs(d) <= std::abs(best);
        else if (std::abs(d) < std::abs(best) - eps)
            take = true;
        else
            take = std::abs(d) <= std::abs(best) + eps && !hit->owner.body && s.owner.body;
        if (take) {
            best = d;
            hit = &s;
        }
    }
    if (hit && contact) *contact = hit->owner;
    return best;
}

bool PhysicsWorld::box_blocked(const Rect2& box, uint32_t mask, const CollisionObject* exclude) {
    const double eps = CONTACT_EPSILON;
    _gather_solids(box, mask, exclude, nullptr, _scratch);
    for (const Solid& s : _scratch)
        if (!s.one_way && spans_overlap(box.left(), box.right(), s.rect.left(), s.rect.right(), eps) &&
            spans_overlap(box.top(), box.bottom(), s.rect.top(), s.rect.bottom(), eps))
            return true;
    return false;
}

// Tries each of the four directions on its own and keeps the shortest that ends free. A box whose
// bottom is at 105 in a floor with its top at 100 needs 5 upwards. If no direction comes free
// within the step limit, it returns false and leaves `displacement` untouched.
bool PhysicsWorld::push_out_box(const Rect2& box, uint32_t mask, const CollisionObject* exclude, Vec2& displacement) {
    if (!box_blocked(box, mask, exclude)) return false;
    const double eps = CONTACT_EPSILON;
    // Up first on a tie: bodies mostly belong on top of things.
    const Vec2 dirs[4] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    double best = std::numeric_limits<double>::infinity();
    Vec2 best_d;
    std::vector<Solid> solids;
    for (const Vec2& dir : dirs) {
        Rect2 t = box;
        double dist = 0.0;
        bool free = false;
        // Each shift may run into another solid, so the solids are gathered again at the new
        // place. A direction is given up once it is no shorter than the best one found.
        for (int step = 0; step < PUSH_OUT_MAX_STEPS && dist < best; ++step) {
            _gather_solids(t, mask, exclude, nullptr, solids);
            double shift = 0.0;
            for (const Solid& s : solids) {
                if (s.one_way) continue;
                if (!spans_overlap(t.left(), t.right(), s.rect.left(), s.rect.right(), eps) ||
                    !spans_overlap(t.top(), t.bottom(), s.rect.top(), s.rect.bottom(), eps))
                    continue;
                double need = dir.y < 0   ? t.bottom() - s.rect.top()
                              : dir.y > 0 ? s.rect.bottom() - t.top()
                              : dir.x < 0 ? t.right() - s.rect.left()
                                          : s.rect.right() - t.left();
                // The largest need clears all the solids overlapped at this place in one shift.
                shift = std::max(shift, need);
            }
            if (shift <= 0.0) {
                free = true;
                break;
            }
            t.position += dir * shift;
            dist += shift;
        }
        // The strict comparison makes the earlier direction win a tie.
        if (free && dist < best) {
            best = dist;
            best_d = dir * dist;
        }
    }
    if (!std::isfinite(best)) return false;
    displacement = best_d;
    return true;
}

// Finds the nearest solid along the segment, with t running from 0 at `from` to 1 at `to`. A ray
// from x 0 to 100 against a box from 40 to 60 enters at t 0.4 and leaves at 0.6, so the hit lies
// at x 40 with the normal pointing left. One-way solids are ignored.
PhysicsWorld::RayHit PhysicsWorld::intersect_ray(Vec2 from, Vec2 to, uint32_t mask, const CollisionObject* exclude) {
    RayHit out;
    Rect2 region{Vec2{std::min(from.x, to.x), std::min(from.y, to.y)},
                 Vec2{std::abs(to.x - from.x), std::abs(to.y - from.y)}};
    _gather_solids(region.grow(CONTACT_EPSILON), mask, exclude, nullptr, _scratch);
    Vec2 dir = to - from;
    // Lies beyond the end of the ray, so the first solid crossed is taken even at t 1.
    double best_t = 2.0;
    for (const Solid& s : _scratch) {
        if (s.one_way) continue;
        const Rect2& r = s.rect;
        // Slab test against the box.
        double t0 = 0.0, t1 = 1.0;
        Vec2 n;
        bool miss = false;
        for (int axis = 0; axis < 2 && !miss; ++axis) {
            double o = axis == 0 ? from.x : from.y;
            double d = axis == 0 ? dir.x : dir.y;
            double lo = axis == 0 ? r.left() : r.top();
            double hi = axis == 0 ? r.right() : r.bottom();
            // A ray parallel to this pair of sides never crosses them: it misses unless it runs
            // between them, edges included. This also avoids dividing by zero.
            if (std::abs(d) < 1e-12) {
                if (o < lo || o > hi) miss = true;
                continue;
            }
            double ta = (lo - o) / d, tb = (hi - o) / d;
            Vec2 na = axis == 0 ? Vec2{-1, 0} : Vec2{0, -1};
            // Going the other way the far side is met first, so the two crossings swap and the
            // normal flips.
            if (ta > tb) {
                std::swap(ta, tb);
                na = na * -1.0;
            }
            if (ta > t0) {
                t0 = ta;
                n = na;
            }
            t1 = std::min(t1, tb);
            // The ray has left one pair of sides before entering the other, so it passes the box
            // by.
            if (t0 > t1) miss = true;
        }
        if (miss || t0 >= best_t) continue;
        best_t = t0;
        out.hit = true;
        out.point = from + dir * t0;
        out.normal = n;  // stays zero when the ray starts inside
        out.contact = s.owner;
    }
    return out;
}

// ---- the step -------------------------------------------------------------

void PhysicsWorld::_sync_grid() {
    _objects.for_each([&](CollisionObject* o) { _place(o); });
}

void PhysicsWorld::_sync_solids() {
    _solids.for_each([&](CollisionObject* o) { _place(o); });
}

void PhysicsWorld::physics_step(SceneTree& tree, double /*dt*/) {
    // Changes asked for outside a physics step are due by now.
    _run_pending(false);
    _sync_grid();
    // Both counts are taken right after the full placement. physics_flush compares them to learn
    // whether anything could have moved since.
    _moves_at_sync = _moves;
    _deferred_at_sync = tree.deferred_calls_run();
    // Work on handles: signal handlers below may free or add objects. Both
    // lists are taken before either pass runs.
    std::vector<Handle<CollisionObject>> characters, animatables;
    _characters.for_each([&](CollisionObject* o) { characters.emplace_back(o); });
    _animatables.for_each([&](CollisionObject* o) { animatables.emplace_back(o); });

    // Characters follow the floor body they stand on (what their own move
    // has not followed yet: the platform may have moved after it).
    for (auto& h : characters)
        if (CollisionObject* o = h.get(); o && o->_world == this)
            if (static_cast<CharacterBody*>(o)->_follow_floor()) ++_moves;

    // An animatable body that moved into a character pushes it out.
    std::vector<CollisionObject*> near;
    for (auto& h : animatables) {
        CollisionObject* o = h.get();
        if (!o || o->_world != this) continue;
        auto* a = static_cast<AnimatableBody*>(o);
        if (a->motion_this_step() == Vec2{}) continue;
        Rect2 ab;
        if (!a->enabled_bounds(ab)) continue;
        near.clear();
        // Collected before the loop because _push_out places the character again and so changes
        // the grid.
        _grid.query(ab.grow(QUERY_MARGIN), near);
        std::sort(near.begin(), near.end(), [](CollisionObject* x, CollisionObject* y) { return x->id() < y->id(); });
        for (CollisionObject* c : near) {
            if (c->kind() != CollisionObject::Kind::Character || !(c->collision_mask & a->collision_layer)) continue;
            Rect2 cb;
            // The platform's box is shrunk by the tolerance, so a character merely resting on it
            // is not pushed.
            if (!c->enabled_bounds(cb) || !cb.intersects(ab.grow(-CONTACT_EPSILON))) continue;
            static_cast<CharacterBody*>(c)->_push_out();
        }
    }

    _update_areas();

    // Rays come last, so they see the positions left by the pushes and by the area handlers.
    std::vector<Handle<RayCast>> rays;
    rays.reserve(_rays.size());
    _rays.for_each([&](RayCast* r) { rays.emplace_back(r); });
    for (auto& h : rays)
        if (RayCast* r = h.get()) r->force_raycast_update();
}

void PhysicsWorld::_update_areas() {
    // The list keeps its storage from step to step.
    std::vector<Handle<CollisionObject>> areas;
    areas.swap(_area_walk);
    areas.clear();
    _areas.for_each([&](CollisionObject* o) { areas.emplace_back(o); });
    for (auto& h : areas) {
        CollisionObject* o = h.get();
        // A handler of an earlier area may have freed this one or taken it out of the world.
        if (o && o->_world == this) _update_area(static_cast<Area*>(o));
    }
    areas.swap(_area_walk);
}

// Works out which bodies touch the area now, compares them with those noted last time and signals
// the differences.
void PhysicsWorld::_update_area(Area* area) {
    if (!area->_monitoring) {
        // Forgotten without exit events. Bodies still inside when monitoring resumes are therefore
        // reported as entering again.
        area->_inside.clear();
        return;
    }
    std::vector<Area::Inside> now;
    Rect2 ab;
    bool has_bounds;
    if (area->_placed_at == _moves) {  // nothing has moved since the grid placed it
        has_bounds = area->_placed;
        ab = area->_placed_box;
    } else {
        has_bounds = area->enabled_bounds(ab);
    }
    // With no enabled shape `now` stays empty, so the bodies noted before and still registered get
    // an exit event.
    if (has_bounds) {
        // Grown by more than the touch tolerance, so that bodies barely in contact are still among
        // the candidates.
        const Rect2 region = ab.grow(Shape2D::TOUCH_EPSILON * 2);
        // No body near and nobody inside before: nothing changes.
        if (area->_inside.empty() && !_grid.has_body(region)) return;
        std::vector<CollisionObject*>& near = _area_near;
        near.clear();
        _grid.query(region, near);
        std::sort(near.begin(), near.end(), [](CollisionObject* x, CollisionObject* y) { return x->id() < y->id(); });
        for (CollisionObject* b : near) {
            if (!b->is_body() || !(b->collision_layer & area->collision_mask)) continue;
            bool touching = false;
            for (const CollisionShape* sa : area->shapes()) {
                if (sa->is_disabled()) continue;
                Vec2 ca;
                bool ta;
                sa->placement(ca, ta);
                for (const CollisionShape* sb : b->shapes()) {
                    if (sb->is_disabled()) continue;
                    Vec2 cb;
                    bool tb;
                    sb->placement(cb, tb);
                    if (Shape2D::overlap(sa->shape, ca, ta, sb->shape, cb, tb)) {
                        // One touching pair of shapes is enough, since events are per body and not
                        // per shape.
                        touching = true;
                        break;
                    }
                }
                if (touching) break;
            }
            if (touching) now.push_back({Handle<CollisionObject>(b), b->_serial});
        }
    }
    // Both lists are in id order: one merge finds who left and who came.
    std::vector<Handle<CollisionObject>> left, entered;
    size_t i = 0, j = 0;
    const auto& was = area->_inside;
    // With 3 and 5 inside before and 5 and 8 now, 3 has left, 5 stays without an event and 8 has
    // entered. A body that left the world and came back no longer matches its old entry. That
    // entry is skipped and the body is reported as entering.
    while (i < was.size() || j < now.size()) {
        if (i < was.size() && !area->_still_here(was[i])) {
            ++i;  // freed or gone from the world: no exit
            continue;
        }
        if (j == now.size() || (i < was.size() && was[i].body.id() < now[j].body.id())) {
            left.push_back(was[i++].body);
        } else if (i == was.size() || now[j].body.id() < was[i].body.id()) {
            entered.push_back(now[j++].body);
        } else {
            ++i, ++j;
        }
    }
    // Stored only after the merge, because `was` refers to this very list, and before the signals,
    // because a handler may free the area.
    area->_inside = std::move(now);
    if (left.empty() && entered.empty()) return;

    ++_moves;  // the handlers may move anything
    Handle<CollisionObject> self(area);
    // Exits are sent before entries. The area is checked again before each signal: once a handler
    // frees it or turns monitoring off, the remaining events are dropped.
    for (auto& h : left) {
        if (!self.get() || !area->_monitoring) return;
        if (CollisionObject* b = h.get()) area->body_exited.emit(b);
    }
    for (auto& h : entered) {
        if (!self.get() || !area->_monitoring) return;
        if (CollisionObject* b = h.get()) area->body_entered.emit(b);
    }
}

bool PhysicsWorld::_run_pending(bool with_physics) {
    // Changes queued by these calls wait for the next run.
    std::vector<Pending> run, keep;
    // Splits the queue without changing its order. Calls made inside physics stay queued unless
    // `with_physics` is set.
    for (auto& p : _pending) (with_physics || !p.from_physics ? run : keep).push_back(std::move(p));
    _pending.swap(keep);
    bool ran = false;
    for (auto& p : run)
        if (p.owner.get()) {
            ran = true;
            p.fn();
        }
    return ran;
}

void PhysicsWorld::physics_flush(SceneTree& tree) {
    bool ran = _run_pending(true);
    // Done after the queued changes, so the noted start includes them, and before the early return
    // below, so it happens in every flush.
    _animatables.for_each([&](CollisionObject* o) {
        auto* a = static_cast<AnimatableBody*>(o);
        a->_step_start = a->physics_transform().origin;
    });
    // Nothing that could move an object has run since the step placed them
    // all (no handler, deferred call or change, nothing moved and
    // reported): placing them again would find every box where it is.
    if (!ran && _moves == _moves_at_sync && tree.deferred_calls_run() == _deferred_at_sync) return;
    _sync_solids();
}

// Outside physics all queued changes run, whatever their origin. Only solids are placed again
// here; characters and areas get their full placement at the start of the next step.
void PhysicsWorld::frame(SceneTree& /*tree*/, double /*dt*/) {
    _run_pending(true);
    _sync_solids();
}

}  // namespace motor
