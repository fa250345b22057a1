/*
 * Runs the game loop over one root node: fixed physics steps, then a frame that processes nodes,
 * tweens, timers and servers. Work that could pull nodes from under a running walk (deferred
 * calls, frees, scene changes) is queued and carried out after the walk, in that order. Nodes are
 * held through handles or ids, so one that dies in the meantime is skipped. Callbacks may add to
 * the queues at any time, which is why the loops here work on copies, swapped-out batches or
 * counts taken beforehand.
 */
#include "motor/core/scene_tree.hpp"

#include <algorithm>

#include "motor/core/interval.hpp"
#include "motor/core/log.hpp"
#include "motor/core/scenes.hpp"

namespace motor {
namespace {
SceneTree* g_main = nullptr;

// Every node under `n`, pre-order (as Node::visit, without a call through a
// std::function per node).
void collect_subtree(Node* n, std::vector<Handle<Node>>& out) {
    out.emplace_back(n);
    for (const auto& c : n->children()) collect_subtree(c.get(), out);
}
}  // namespace

// The tree built last becomes the main one.
SceneTree::SceneTree() : _root(std::make_unique<Node>("root")) {
    _root->process_mode = ProcessMode::Pausable;
    _root->_propagate_enter(this);
    _root->_propagate_ready();
    g_main = this;
}

SceneTree::~SceneTree() {
    // Exit hooks and node destructors run while the servers still exist. The callbacks are dropped
    // after the nodes, unrun.
    _root->_propagate_exit();
    _root.reset();
    _tweens.clear();
    _timers.clear();
    _deferred.clear();
    _servers.clear();
    if (g_main == this) g_main = nullptr;
}

SceneTree* SceneTree::main() { return g_main; }

// Only records the request, which frame() carries out near its end. The latest request wins, be it
// a change or a reload.
void SceneTree::change_scene(const std::string& path) {
    _pending_scene = path;
    _pending_reload = false;
    _has_pending = true;
}

void SceneTree::reload_current_scene() {
    _pending_reload = true;
    _pending_scene.clear();
    _has_pending = true;
}

// Frees the old scene before returning, so code running inside that scene should use
// change_scene() instead. An unknown path leaves the old scene in place.
bool SceneTree::change_scene_now(const std::string& path) {
    std::unique_ptr<Node> scene = Scenes::instantiate(path);
    if (!scene) {
        log_error("unknown scene '" + path + "'");
        return false;
    }
    _open_scene(std::move(scene));
    return true;
}

void SceneTree::set_current_scene(std::unique_ptr<Node> scene) {
    if (Node* old = _current.get()) {
        std::unique_ptr<Node> gone = _root->remove_child(old);
        gone.reset();
    }
    _current.reset();
    _current_path.clear();
    if (!scene) return;
    // Path and handle are set before add_child, so the new scene's _enter_tree and _ready already
    // see it as the current one.
    _current_path = scene->scene_file_path;
    _current = Handle<Node>(scene.get());
    _root->add_child(std::move(scene));
}

Node* SceneTree::add_autoload(std::unique_ptr<Node> node) {
    Node* raw = _root->add_child(std::move(node));
    // Autoloads stay in front of the scene.
    _root->move_child(raw, static_cast<size_t>(std::count_if(_root->children().begin(), _root->children().end(),
                                                             [&](auto& c) { return c.get() != _current.get(); })) -
                               1);
    return raw;
}

void SceneTree::_apply_scene_change() {
    if (!_has_pending) return;
    // Lowered before the scene is built, so a change requested by the new scene's hooks is kept
    // for the next frame.
    _has_pending = false;
    std::string path = _pending_reload ? _current_path : _pending_scene;
    if (path.empty()) {
        log_error("reload_current_scene: the current scene has no path");
        return;
    }
    std::unique_ptr<Node> scene = Scenes::instantiate(path);
    if (!scene) {
        log_error("unknown scene '" + path + "': keeping the current scene");
        return;
    }
    _open_scene(std::move(scene));
}

// Takes effect when the next scene is opened; the generator in use is not touched.
void SceneTree::use_fixed_seed(uint64_t seed) {
    _fresh_seeds = false;
    _fixed_seed = seed;
}

void SceneTree::use_fresh_seeds() { _fresh_seeds = true; }

void SceneTree::_open_scene(std::unique_ptr<Node> scene) {
    // The old scene leaves first, then the new one enters in its place,
    // drawing its random numbers from its seed's start.
    set_current_scene(nullptr);
    _scene_seed = _fresh_seeds ? Random::entropy_seed() : _fixed_seed;
    _random.seed(_scene_seed);
    set_current_scene(std::move(scene));
}

std::vector<Node*> SceneTree::all_nodes() const {
    std::vector<Node*> out;
    _root->visit([&](Node* n) { out.push_back(n); });
    return out;
}

size_t SceneTree::node_count() const {
    size_t n = 0;
    _root->visit([&](Node*) { ++n; });
    return n;
}

// Moves the cached list out, so a walk started from inside a hook builds its own and leaves this
// one intact. The list is reused while the shape version stands still. Nodes added during a walk
// are first reached by the next one.
SceneTree::Walk SceneTree::_take_walk() {
    Walk walk = std::move(_walk);
    _walk = Walk{};
    if (!walk.built || walk.shape != tree_shape_version()) {
        walk.nodes.clear();
        collect_subtree(_root.get(), walk.nodes);
        walk.shape = tree_shape_version();
        walk.built = true;
    }
    return walk;
}

void SceneTree::physics_step() {
    _in_physics = true;
    _input.set_in_physics(true);
    _input.latch_physics();
    Walk walk = _take_walk();
    for (auto& h : walk.nodes) {
        Node* n = h.get();
        // Checked for each node at its turn, since an earlier hook may have removed it, queued it
        // for freeing or paused the tree.
        if (n && n->is_inside_tree() && !n->is_queued_for_deletion() && n->can_process()) n->_physics_process(PHYSICS_DT);
    }
    _walk = std::move(walk);
    // Loops over a copy, so the order may be rebuilt during a server's call.
    for (Server* s : std::vector<Server*>(_server_order)) s->physics_step(*this, PHYSICS_DT);
    _flush_deferred();
    for (Server* s : std::vector<Server*>(_server_order)) s->physics_flush(*this);
    ++_physics_frames;
    _in_physics = false;
    _input.set_in_physics(false);
}

void SceneTree::frame(double dt) {
    dt = std::clamp(dt, 0.0, MAX_FRAME_DT);
    _input.latch_frame();
    Walk walk = _take_walk();
    for (auto& h : walk.nodes) {
        Node* n = h.get();
        if (n && n->is_inside_tree() && !n->is_queued_for_deletion() && n->can_process()) n->_process(dt);
    }
    _walk = std::move(walk);
    _advance_tweens(dt);
    _advance_timers(dt);
    for (Server* s : std::vector<Server*>(_server_order)) s->frame(*this, dt);
    _flush_deferred();
    _flush_frees();
    _apply_scene_change();
    // Runs calls queued by hooks during the frees and the scene change, still in this frame. A
    // free they ask for waits for the next one.
    _flush_deferred();
    ++_process_frames;
    if (after_frame) after_frame();
}

// Turns real time into whole physics steps and carries the rest over: with 2.5 steps saved up, two
// run and half a step stays.
void SceneTree::advance(double real_dt) {
    _accumulator += std::clamp(real_dt, 0.0, MAX_FRAME_DT * 2.0);
    int n = 0;
    while (_accumulator >= PHYSICS_DT && n < MAX_PHYSICS_STEPS) {
        physics_step();
        _accumulator -= PHYSICS_DT;
        ++n;
    }
    // At the step limit, the backlog is cut to one step at most. Otherwise slow frames would pile
    // up more steps than can ever be caught up.
    if (n == MAX_PHYSICS_STEPS) _accumulator = std::min(_accumulator, PHYSICS_DT);
    frame(real_dt);
}

// Ignores the clock and the accumulator: exactly one physics step and one frame of the same
// length.
void SceneTree::step() {
    physics_step();
    frame(PHYSICS_DT);
}

// Returns a copy, so the caller may change the group while looping over it.
std::vector<Node*> SceneTree::get_nodes_in_group(const std::string& group) const {
    auto it = _groups.find(group);
    if (it == _groups.end()) return {};
    return it->second.items();
}

Node* SceneTree::first_node_in_group(const std::string& group) const {
    auto it = _groups.find(group);
    return it == _groups.end() ? nullptr : it->second.first();
}

void SceneTree::_group_add(const std::string& group, Node* node) {
    _groups[group].append(node);
}

void SceneTree::_group_remove(const std::string& group, Node* node) {
    auto it = _groups.find(group);
    if (it == _groups.end()) return;
    it->second.remove(node);
    // Emptied groups are dropped, so the map holds only names in use.
    if (it->second.empty()) _groups.erase(it);
}

// The owner is kept by id, with a separate flag: a call made without an owner runs regardless,
// while one whose owner has died is dropped.
void SceneTree::call_deferred(Node* owner, std::function<void()> fn) {
    _deferred.push_back({node_id_of(owner), owner != nullptr, std::move(fn)});
}

// Runs at most 64 rounds, so a call that keeps queueing itself can't hang the frame; what is left
// waits for the next flush. The owner is checked right before its call, as an earlier call may
// have freed it.
void SceneTree::_flush_deferred() {
    // Calls made while flushing run in the same flush.
    for (size_t guard = 0; !_deferred.empty() && guard < 64; ++guard) {
        std::vector<Deferred> batch;
        batch.swap(_deferred);
        for (auto& d : batch)
            if (!d.has_owner || object_alive(d.owner)) {
                ++_deferred_run;
                d.fn();
            }
    }
}

void SceneTree::_queue_free(Node* node) { _frees.emplace_back(node); }

void SceneTree::_flush_frees() {
    // Loops until the queue is empty, because exit hooks may queue more nodes.
    while (!_frees.empty()) {
        std::vector<Handle<Node>> batch;
        batch.swap(_frees);
        for (auto& h : batch) {
            Node* n = h.get();
            if (!n) continue;  // freed with an ancestor already
            if (n == _root.get()) continue;
            // The scene goes through set_current_scene, which also clears its path and handle.
            if (n == _current.get()) {
                set_current_scene(nullptr);
                continue;
            }
            // A node detached since it was queued has no parent and is left to its owner.
            if (Node* p = n->parent()) {
                std::unique_ptr<Node> gone = p->remove_child(n);
                gone.reset();
            }
        }
    }
}

uint64_t SceneTree::create_timer(Node* owner, double seconds, std::function<void()> fn, bool process_always) {
    uint64_t id = _next_timer++;
    _timers.push_back({id, node_id_of(owner), seconds, std::move(fn), process_always});
    return id;
}

// Timers stay in id order (made in that order, removed in place): a binary
// search finds one.
SceneTree::Timer* SceneTree::_find_timer(uint64_t timer) {
    auto it = std::lower_bound(_timers.begin(), _timers.end(), timer,
                               [](const Timer& t, uint64_t id) { return t.id < id; });
    return (it != _timers.end() && it->id == timer) ? &*it : nullptr;
}

const SceneTree::Timer* SceneTree::_find_timer(uint64_t timer) const {
    return const_cast<SceneTree*>(this)->_find_timer(timer);
}

// Only empties the callback, which marks the timer as finished; _advance_timers removes the entry.
void SceneTree::cancel_timer(uint64_t timer) {
    if (Timer* t = _find_timer(timer)) t->fn = nullptr;
}

bool SceneTree::timer_pending(uint64_t timer) const {
    const Timer* t = _find_timer(timer);
    return t && t->fn && (!t->owner || object_alive(t->owner));
}

double SceneTree::timer_time_left(uint64_t timer) const {
    const Timer* t = _find_timer(timer);
    return (t && t->fn) ? t->left : 0.0;
}

// Due callbacks are collected first and run last, in id order, because one that makes a timer may
// reallocate _timers. A dead owner ends even an always-running timer. Without an owner, only the
// tree's pause holds a timer back.
void SceneTree::_advance_timers(double dt) {
    size_t n = _timers.size();  // timers made by callbacks start next frame
    std::vector<std::function<void()>> due;
    for (size_t i = 0; i < n; ++i) {
        Timer& t = _timers[i];
        if (!t.fn) continue;
        Node* owner = t.owner ? node_from_id(t.owner) : nullptr;
        if (t.owner && !owner) {
            t.fn = nullptr;
            continue;
        }
        bool runs = t.always || (owner ? owner->can_process() : !paused);
        if (!runs) continue;
        t.left -= dt;
        if (countdown_over(t.left, dt)) {
            due.push_back(std::move(t.fn));
            t.fn = nullptr;
        }
    }
    std::erase_if(_timers, [](const Timer& t) { return !t.fn; });
    for (auto& fn : due) fn();
}

std::shared_ptr<Tween> SceneTree::create_tween(Node* owner) {
    auto t = std::make_shared<Tween>(owner);
    _tweens.push_back(t);
    return t;
}

void SceneTree::_advance_tweens(double dt) {
    size_t n = _tweens.size();
    for (size_t i = 0; i < n; ++i) {
        // The copied pointer stays valid if advancing adds a tween and _tweens reallocates. Tweens
        // added meanwhile lie past n and start next frame.
        std::shared_ptr<Tween> t = _tweens[i];
        if (!t->is_running()) continue;
        bool runs = t->process_always();
        if (!runs) {
            Node* owner = node_from_id(t->owner_id());
            runs = owner ? owner->can_process() : false;
            if (!owner) t->kill();
        }
        if (runs) t->advance(dt);
    }
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->is_running(); });
}

// The input state is fed first, so it is up to date even if the event is consumed. Servers come
// next, in order, and one that returns true keeps the event from the nodes.
void SceneTree::push_input(InputEvent event) {
    _input.feed(event);
    _input_handled = false;
    for (Server* s : std::vector<Server*>(_server_order))
        if (s->input(*this, event)) return;
    std::vector<Handle<Node>> nodes;
    _root->visit([&](Node* n) { nodes.emplace_back(n); });
    for (auto& h : nodes) {
        Node* n = h.get();
        if (!n || !n->is_inside_tree() || !n->can_process()) continue;
        n->_unhandled_input(event);
        if (_input_handled) break;
    }
}

// Reaches paused nodes too: can_process is not asked.
void SceneTree::notify(int what) {
    std::vector<Handle<Node>> nodes;
    _root->visit([&](Node* n) { nodes.emplace_back(n); });
    for (auto& h : nodes)
        if (Node* n = h.get()) n->_notification(what);
}

void SceneTree::quit() {
    if (_quit_requested) return;
    // Set before notifying, so a hook that calls quit() again returns at once.
    _quit_requested = true;
    notify(NOTIFICATION_WM_CLOSE_REQUEST);
}

void SceneTree::_rebuild_server_order() {
    _server_order.clear();
    for (auto& [_, s] : _servers) _server_order.push_back(s.get());
    // Lower order() runs first; equal values keep the order of _servers.
    std::stable_sort(_server_order.begin(), _server_order.end(),
                     [](Server* a, Server* b) { return a->order() < b->order(); });
}

}  // namespace motor
