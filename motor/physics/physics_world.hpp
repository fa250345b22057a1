#pragma once
// The physics of one scene tree (tree.server<PhysicsWorld>()). Bodies, areas,
// ray casts and tile layers register themselves when they enter the tree.
//
// Against solids (tile cells, static and animatable bodies) a moving body
// collides by the axis-aligned box around its shapes: the game has no
// slopes, so boxes are all the precision movement needs. Areas test the exact
// shapes. A cast sweeps the whole motion, so nothing passes through a solid
// however fast it moves.
//
// Per physics step, after every node's _physics_process: characters standing
// on animatable bodies follow their motion, bodies an animatable body moved
// into are pushed out, area overlaps are updated and their signals emitted
// (areas and bodies in creation order), ray casts are updated. At the end of
// the step deferred shape and monitoring changes are applied.
#include <cstdint>
#include <functional>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/core/ordered_registry.hpp"
#include "motor/core/server.hpp"
#include "motor/physics/spatial_grid.hpp"

namespace motor {

class Area;
class CharacterBody;
class CollisionObject;
class Node;
class RayCast;
class TileLayer;

class PhysicsWorld : public Server {
public:
    // Two edges closer than this count as touching, not overlapping.
    static constexpr double CONTACT_EPSILON = 1e-4;
    // Objects moved by code since the grid last saw them are still found
    // when they moved less than this.
    static constexpr double QUERY_MARGIN = 16.0;
    // Pushing a body out of solids gives up after this many layers of solid.
    static constexpr int PUSH_OUT_MAX_STEPS = 32;

    // What a cast or a ray ran into: a body, or a cell of a tile layer.
    struct Contact {
        bool hit = false;
        CollisionObject* body = nullptr;
        TileLayer* tile_layer = nullptr;
        int cell_x = 0, cell_y = 0;
    };
    struct RayHit {
        bool hit = false;
        Vec2 point;
        Vec2 normal;  // zero when the ray starts inside a solid
        Contact contact;
    };

    // How far `box` may move along one axis (0: x, 1: y) by `motion` before it
    // touches a solid on the mask's layers; the result has the sign of
    // `motion`. One-way solids block only a downward motion whose box bottom
    // starts at or above their top. `exclude` and `exclude_too` are ignored.
    double cast_box(const Rect2& box, int axis, double motion, uint32_t mask, const CollisionObject* exclude,
                    const CollisionObject* exclude_too = nullptr, Contact* contact = nullptr);
    // Whether `box` overlaps a solid that is not one-way.
    bool box_blocked(const Rect2& box, uint32_t mask, const CollisionObject* exclude = nullptr);
    // The shortest of the four straight ways out of every solid that is not
    // one-way; false when `box` is free already or no way out was found.
    bool push_out_box(const Rect2& box, uint32_t mask, const CollisionObject* exclude, Vec2& displacement);
    // The first solid on the segment from `from` to `to` (one-way solids are
    // not hit). A ray that starts inside a solid hits it at `from`.
    RayHit intersect_ray(Vec2 from, Vec2 to, uint32_t mask, const CollisionObject* exclude = nullptr);

    // Registered objects in creation order.
    std::vector<CollisionObject*> objects() const { return _objects.items(); }
    size_t object_count() const { return _objects.size(); }

    // Runs `fn` at the end of the physics step; asked for outside a physics
    // step, at the end of the frame or before the next step's physics work at
    // the latest. Dropped when `owner` is freed first.
    void defer(Node* owner, std::function<void()> fn);

    int order() const override { return -100; }
    void physics_step(SceneTree& tree, double dt) override;
    void physics_flush(SceneTree& tree) override;
    void frame(SceneTree& tree, double dt) override;

    // Registration, called by the nodes themselves.
    void add_object(CollisionObject* obj);
    void remove_object(CollisionObject* obj);
    void object_changed(CollisionObject* obj);
    void add_tile_layer(TileLayer* layer);
    void remove_tile_layer(TileLayer* layer);
    void add_ray(RayCast* ray);
    void remove_ray(RayCast* ray);

private:
    struct Solid {
        Rect2 rect;
        bool one_way = false;
        Contact owner;
    };
    void _gather_solids(const Rect2& region, uint32_t mask, const CollisionObject* exclude,
                        const CollisionObject* exclude_too, std::vector<Solid>& out);
    // Puts the object in the grid at its box now, and notes that box.
    void _place(CollisionObject* obj);
    // Every object; at the start of the step's own work.
    void _sync_grid();
    // Only the solids: until the next step's start the grid is asked only
    // for solids (casts, rays, pushes), and that start places everything
    // again, so where areas and characters sit in it in between is never
    // seen.
    void _sync_solids();
    void _update_areas();
    void _update_area(Area* area);
    bool _run_pending(bool with_physics);  // true when something ran

    // In creation order (by id). Adding and removing cost a constant, so
    // building and tearing down a level follow its number of pieces.
    OrderedRegistry<CollisionObject> _objects;
    // The same, by kind, for the passes over one kind.
    OrderedRegistry<CollisionObject> _characters;
    OrderedRegistry<CollisionObject> _animatables;
    OrderedRegistry<CollisionObject> _areas;
    OrderedRegistry<CollisionObject> _solids;  // static and animatable
    OrderedRegistry<TileLayer> _tile_layers;
    OrderedRegistry<RayCast> _rays;
    SpatialGrid _grid;
    // Counts the times code that may move objects ran (handlers, objects
    // moved and reported): a box noted at the current count still holds.
    uint64_t _moves = 1;
    // The count and the tree's deferred calls run when the step placed every object.
    uint64_t _moves_at_sync = 0;
    uint64_t _deferred_at_sync = 0;
    struct Pending {
        Handle<Node> owner;
        std::function<void()> fn;
        bool from_physics = false;
    };
    std::vector<Pending> _pending;
    std::vector<Solid> _scratch;
    std::vector<CollisionObject*> _near;
    std::vector<CollisionObject*> _area_near;
    std::vector<Handle<CollisionObject>> _area_walk;
};

}  // namespace motor
