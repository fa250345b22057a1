#pragma once
// The scene tree and its clock. One thread. Physics runs at a fixed 60 Hz
// from an accumulator (at most MAX_PHYSICS_STEPS per frame); _process runs
// once per frame with dt clamped to MAX_FRAME_DT.
//
// Per physics step: input edges latched; _physics_process of every node in
// tree order; servers' physics step (area overlaps, in creation order);
// deferred calls flushed.
// Per frame: input edges latched; _process in tree order; tweens and timers;
// servers' frame (camera); deferred calls, queue_free and scene changes.
// step() runs exactly one physics step and one frame with dt = 1/60.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "motor/core/input.hpp"
#include "motor/core/node.hpp"
#include "motor/core/ordered_registry.hpp"
#include "motor/core/random.hpp"
#include "motor/core/server.hpp"
#include "motor/core/tween.hpp"

namespace motor {

class SceneTree {
public:
    static constexpr double PHYSICS_DT = 1.0 / 60.0;
    static constexpr int MAX_PHYSICS_STEPS = 8;
    static constexpr double MAX_FRAME_DT = 0.1;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The tree the program runs (the last one made); tools and the game's
    // global objects use it.
    static SceneTree* main();

    Node* root() const { return _root.get(); }
    Node* current_scene() const { return _current.get(); }
    const std::string& current_scene_path() const { return _current_path; }

    // Deferred to the end of the frame; the last request of a frame wins. An
    // unknown path logs an error and keeps the current scene. A scene opened
    // by path (changed to or reloaded) starts the tree's random numbers from
    // a seed of the tree's seed policy (below), whatever came before it.
    void change_scene(const std::string& path);
    void reload_current_scene();
    // Immediate, for start-up and tests. False when the path is unknown.
    bool change_scene_now(const std::string& path);
    void set_current_scene(std::unique_ptr<Node> scene);
    // A node that lives beside the scenes for the whole run.
    Node* add_autoload(std::unique_ptr<Node> node);

    bool paused = false;

    Input& input() { return _input; }
    Random& random() { return _random; }

    // The seed policy. Fixed (every tree starts so, with DEFAULT_SEED): every
    // scene opened by path starts from the same seed, so a run replays to the
    // frame (tools and tests). Fresh (the game): each one starts from a new
    // seed drawn from the system's entropy, so each attempt meets new draws.
    void use_fixed_seed(uint64_t seed = Random::DEFAULT_SEED);
    void use_fresh_seeds();
    bool fresh_seeds() const { return _fresh_seeds; }
    uint64_t fixed_seed() const { return _fixed_seed; }
    // The seed the current scene was opened with (by path), the whole of its
    // draws: a fresh run is replayed by fixing it.
    uint64_t scene_seed() const { return _scene_seed; }

    // The clock.
    void advance(double real_dt);  // the window's loop: physics steps from the accumulator, then a frame
    void physics_step();
    void frame(double dt);
    void step();  // one physics step and one frame at PHYSICS_DT
    void steps(int n) { for (int i = 0; i < n; ++i) step(); }
    bool in_physics() const { return _in_physics; }
    // How many deferred calls have run so far.
    uint64_t deferred_calls_run() const { return _deferred_run; }
    uint64_t physics_frames() const { return _physics_frames; }
    uint64_t process_frames() const { return _process_frames; }

    // Groups, in join order.
    std::vector<Node*> get_nodes_in_group(const std::string& group) const;
    Node* first_node_in_group(const std::string& group) const;

    // Runs at the next flush (end of the physics step or of the frame); dropped
    // if the owner is freed first. owner may be null.
    void call_deferred(Node* owner, std::function<void()> fn);

    // One-shot timers, owned by a node (dropped with it). They follow the
    // owner's process mode, or keep running while paused with process_always.
    uint64_t create_timer(Node* owner, double seconds, std::function<void()> fn, bool process_always = false);
    void cancel_timer(uint64_t timer);
    bool timer_pending(uint64_t timer) const;
    double timer_time_left(uint64_t timer) const;

    std::shared_ptr<Tween> create_tween(Node* owner);

    // Input: servers (the interface) first, then _unhandled_input in tree order
    // until a node calls set_input_as_handled.
    void push_input(InputEvent event);
    void set_input_as_handled() { _input_handled = true; }
    bool is_input_handled() const { return _input_handled; }

    // Platform notifications, to every node in tree order.
    void notify(int what);

    // The game's one way out: every node hears NOTIFICATION_WM_CLOSE_REQUEST
    // first (the game saves), as with the window's close button.
    void quit();
    bool quit_requested() const { return _quit_requested; }

    // The one server of a kind, made on first use.
    template <typename T>
    T& server() {
        auto key = std::type_index(typeid(T));
        auto it = _servers.find(key);
        if (it == _servers.end()) {
            auto owned = std::make_unique<T>();
            T* raw = owned.get();
            _servers.emplace(key, std::move(owned));
            _rebuild_server_order();
            return *raw;
        }
        return static_cast<T&>(*it->second);
    }
    template <typename T>
    T* find_server() const {
        auto it = _servers.find(std::type_index(typeid(T)));
        return it == _servers.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Every node under the root, pre-order.
    std::vector<Node*> all_nodes() const;
    size_t node_count() const;

    // Per-frame hooks for the platform (the renderer draws after the frame).
    std::function<void()> after_frame;

private:
    friend class Node;
    void _group_add(const std::string& group, Node* node);
    void _group_remove(const std::string& group, Node* node);
    void _queue_free(Node* node);
    void _flush_deferred();
    void _flush_frees();
    void _apply_scene_change();
    void _open_scene(std::unique_ptr<Node> scene);  // a scene opened by path
    void _advance_timers(double dt);
    void _advance_tweens(double dt);
    void _rebuild_server_order();

    struct Deferred {
        uint64_t owner;
        bool has_owner;
        std::function<void()> fn;
    };
    struct Timer {
        uint64_t id;
        uint64_t owner;
        double left;
        std::function<void()> fn;
        bool always;
    };

    Timer* _find_timer(uint64_t timer);
    const Timer* _find_timer(uint64_t timer) const;

    std::unique_ptr<Node> _root;
    Handle<Node> _current;  // a child of the root
    std::string _current_path;
    std::string _pending_scene;
    bool _pending_reload = false;
    bool _has_pending = false;

    std::map<std::string, OrderedRegistry<Node>> _groups;
    std::vector<Deferred> _deferred;
    std::vector<Handle<Node>> _frees;
    // Every node, pre-order, as the frame's walks saw it last: made again
    // only once the shape of the tree has changed since. A walk takes it
    // (a walk started inside a walk makes its own) and puts it back.
    struct Walk {
        std::vector<Handle<Node>> nodes;
        uint64_t shape = 0;  // tree_shape_version() when made
        bool built = false;
    };
    Walk _take_walk();
    Walk _walk;
    std::vector<Timer> _timers;
    uint64_t _next_timer = 1;
    std::vector<std::shared_ptr<Tween>> _tweens;

    std::map<std::type_index, std::unique_ptr<Server>> _servers;
    std::vector<Server*> _server_order;

    Input _input;
    Random _random;
    bool _fresh_seeds = false;
    uint64_t _fixed_seed = Random::DEFAULT_SEED;
    uint64_t _scene_seed = Random::DEFAULT_SEED;
    double _accumulator = 0.0;
    bool _in_physics = false;
    bool _input_handled = false;
    bool _quit_requested = false;
    uint64_t _physics_frames = 0;
    uint64_t _process_frames = 0;
    uint64_t _deferred_run = 0;
};

}  // namespace motor
