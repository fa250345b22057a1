#pragma once
// The scene tree's node. A parent owns its children. A node added to a
// parent that is in the tree enters the tree at once: _enter_tree runs
// parent first, then _ready runs children first, once per node.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/core/input_event.hpp"
#include "motor/core/signal.hpp"

namespace motor {

class SceneTree;
class Tween;

// The living node with this id, or null.
Node* node_from_id(uint64_t id);
// Changes whenever a node anywhere gains, loses or reorders children: a list
// of the tree made at one value still holds at the same value.
uint64_t tree_shape_version();

// What a node is, for the code that walks the tree every frame (a bit test
// instead of a cast per node).
enum NodeKind : uint32_t {
    NODE_KIND_2D = 1u << 0,
    NODE_KIND_CANVAS_LAYER = 1u << 1,
    NODE_KIND_CONTROL = 1u << 2,
    NODE_KIND_PARALLAX = 1u << 3,
    NODE_KIND_TILE_LAYER = 1u << 4,
    NODE_KIND_CLIPS_CHILDREN = 1u << 5,
    NODE_KIND_COLLISION_OBJECT = 1u << 6,
};

enum class ProcessMode { Inherit, Pausable, WhenPaused, Always, Disabled };

// Notifications the platform sends to every node.
enum Notification {
    NOTIFICATION_WM_CLOSE_REQUEST = 1006,
    NOTIFICATION_APPLICATION_RESUMED = 2014,
    NOTIFICATION_APPLICATION_PAUSED = 2015,
    NOTIFICATION_APPLICATION_FOCUS_IN = 2016,
    NOTIFICATION_APPLICATION_FOCUS_OUT = 2017,
};

// Nodes start on a cache line, and the fields every walk of the tree reads
// (kind, parent, tree, flags, process mode, children) come first, in that
// line: a walk over thousands of pieces touches one line per node.
class alignas(64) Node {
private:
    uint64_t _id;
    Node* _parent = nullptr;
    SceneTree* _tree = nullptr;
    uint32_t _kinds = 0;
    uint32_t _controls_below = 0;
    bool _ready_done = false;
    bool _queued_free = false;

public:
    ProcessMode process_mode = ProcessMode::Inherit;

private:
    std::vector<std::unique_ptr<Node>> _children;

public:
    Node();
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    uint64_t id() const { return _id; }
    // Whether the node is any of these kinds (NodeKind bits).
    bool is_kind(uint32_t kinds) const { return (_kinds & kinds) != 0; }
    const std::string& name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }

    // Tree structure.
    Node* parent() const { return _parent; }
    template <typename T>
    T* add_child(std::unique_ptr<T> child) {
        T* raw = child.get();
        _add_child(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    // Detaches a child and hands its ownership back (it leaves the tree).
    std::unique_ptr<Node> remove_child(Node* child);
    size_t child_count() const { return _children.size(); }
    Node* child(size_t i) const { return i < _children.size() ? _children[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    int index_in_parent() const;
    void move_child(Node* child, size_t to_index);

    // A direct child by name, or a "A/B/C" path below this node.
    Node* find_child(const std::string& name) const;
    Node* get_node(const std::string& path) const;
    template <typename T>
    T* get_child_as(const std::string& path) const { return dynamic_cast<T*>(get_node(path)); }
    // First descendant (any depth, pre-order) with this name.
    Node* find_descendant(const std::string& name) const;
    bool is_ancestor_of(const Node* other) const;

    // Pre-order walk of this node and every descendant.
    void visit(const std::function<void(Node*)>& fn);

    // Groups keep their members in join order.
    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(const std::string& group) const;
    const std::vector<std::string>& groups() const;

    SceneTree* tree() const { return _tree; }
    bool is_inside_tree() const { return _tree != nullptr; }
    // Controls in the tree at or below this node: the interface's walks
    // skip the branches that hold none.
    uint32_t controls_in_subtree() const { return _controls_below; }
    bool is_ready() const { return _ready_done; }

    // Freed at the end of the frame.
    void queue_free();
    bool is_queued_for_deletion() const { return _queued_free; }

    // process_mode is declared with the fields above.
    bool can_process() const;

    // The scene file path of a scene's root (the level id comes from it).
    std::string scene_file_path;

    // Conveniences tied to this node's lifetime: a deferred call, a one-shot
    // timer and a tween all die with the node.
    void call_deferred(std::function<void()> fn);
    uint64_t after(double seconds, std::function<void()> fn, bool process_always = false);
    std::shared_ptr<Tween> create_tween();

    template <typename T>
    Handle<T> handle() { return Handle<T>(static_cast<T*>(this)); }

    // Hooks.
    virtual void _enter_tree() {}
    virtual void _ready() {}
    virtual void _exit_tree() {}
    virtual void _process(double /*dt*/) {}
    virtual void _physics_process(double /*dt*/) {}
    virtual void _unhandled_input(const InputEvent& /*event*/) {}
    virtual void _notification(int /*what*/) {}

protected:
    // Set by the constructors of the kinds above.
    void _add_kind(uint32_t kinds) { _kinds |= kinds; }

private:
    friend class SceneTree;
    void _add_child(std::unique_ptr<Node> child);
    void _propagate_enter(SceneTree* tree);
    void _propagate_ready();
    void _propagate_exit();

    std::string _name;
    std::unique_ptr<std::vector<std::string>> _groups;  // made on joining the first (most nodes join none)
};

template <typename T>
Handle<T>::Handle(T* node) : _ptr(node), _id(node ? node->id() : 0) {}

}  // namespace motor
