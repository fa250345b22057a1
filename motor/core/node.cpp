/*
 * Links owned nodes into a tree and keeps two global records: a table of the living nodes by id,
 * and a counter that moves when a list of children changes. Attaching to a parent inside a tree
 * runs the enter pass over the branch, then the ready pass; detaching runs the exit pass while the
 * branch is still linked. Timers, tweens and deferred calls are handed to the SceneTree, so they
 * need a node inside one. Group names stay on the node and are registered with the tree on entry.
 */
#include "motor/core/node.hpp"

#include <algorithm>
#include <array>

#include "motor/core/log.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/tween.hpp"

namespace motor {
namespace {
// Starts at 1, so 0 can stand for no node.
uint64_t g_next_id = 1;
uint64_t g_tree_shape = 0;

// The living nodes by id. Ids are handed out in order and never reused, so
// a table in blocks of consecutive ids answers "alive?" with two array
// reads (no hashing), and nodes made together sit together in it. A block
// goes once every node of it has died, so the table follows the nodes
// alive, not every node ever made.
class AliveTable {
public:
    static constexpr int BLOCK_BITS = 10;
    static constexpr uint64_t BLOCK = uint64_t{1} << BLOCK_BITS;

    // Id 1500 goes to block 1 (1500 >> 10), slot 476 (1500 & 1023).
    void add(uint64_t id, Node* n) {
        size_t b = static_cast<size_t>(id >> BLOCK_BITS);
        if (b >= _blocks.size()) _blocks.resize(b + 1);
        if (!_blocks[b]) _blocks[b] = std::make_unique<Block>();
        _blocks[b]->nodes[id & (BLOCK - 1)] = n;
        ++_blocks[b]->alive;
    }
    void remove(uint64_t id) {
        size_t b = static_cast<size_t>(id >> BLOCK_BITS);
        if (b >= _blocks.size() || !_blocks[b]) return;
        Node*& slot = _blocks[b]->nodes[id & (BLOCK - 1)];
        // A slot already empty must not lower the count a second time.
        if (!slot) return;
        slot = nullptr;
        // A block still being handed out stays, even when empty for now.
        if (--_blocks[b]->alive == 0 && (g_next_id >> BLOCK_BITS) != b) _blocks[b].reset();
    }
    Node* find(uint64_t id) const {
        size_t b = static_cast<size_t>(id >> BLOCK_BITS);
        if (b >= _blocks.size() || !_blocks[b]) return nullptr;
        return _blocks[b]->nodes[id & (BLOCK - 1)];
    }

private:
    struct Block {
        std::array<Node*, BLOCK> nodes{};
        size_t alive = 0;
    };
    std::vector<std::unique_ptr<Block>> _blocks;  // one pointer per 1024 ids ever made
};

AliveTable& alive_ids() {
    static AliveTable ids;
    return ids;
}
}  // namespace

bool object_alive(uint64_t id) { return id != 0 && alive_ids().find(id) != nullptr; }
Node* node_from_id(uint64_t id) { return alive_ids().find(id); }
uint64_t tree_shape_version() { return g_tree_shape; }
uint64_t node_id_of(const Node* node) { return node ? node->id() : 0; }

Node::Node() : _id(g_next_id++) { alive_ids().add(_id, this); }
Node::Node(std::string name) : Node() { _name = std::move(name); }

// Runs no _exit_tree itself. The children are popped by hand because members are destroyed only
// after this body, when the id has left the table.
Node::~Node() {
    // Children go first, while this node still exists for them.
    if (!_children.empty()) ++g_tree_shape;
    while (!_children.empty()) _children.pop_back();
    alive_ids().remove(_id);
}

void Node::_add_child(std::unique_ptr<Node> child) {
    if (!child) return;
    if (child->_parent) {
        log_error("add_child: node already has a parent");
        return;
    }
    if (child->_name.empty()) child->_name = "Node" + std::to_string(child->_id);
    // Set before the hooks run: a control entering the tree climbs _parent to raise the count of
    // each ancestor. If this node is outside a tree, the child enters later, together with it.
    child->_parent = this;
    Node* raw = child.get();
    _children.push_back(std::move(child));
    ++g_tree_shape;
    if (_tree) {
        raw->_propagate_enter(_tree);
        raw->_propagate_ready();
    }
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == child; });
    if (it == _children.end()) return nullptr;
    // Must precede clearing _parent: the exit pass climbs it to take controls off the ancestors'
    // counts.
    if (child->_tree) child->_propagate_exit();
    std::unique_ptr<Node> out = std::move(*it);
    _children.erase(it);
    ++g_tree_shape;
    out->_parent = nullptr;
    return out;
}

int Node::index_in_parent() const {
    if (!_parent) return -1;
    auto& sib = _parent->_children;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index counts with the child already taken out: in A, B, C, moving A to 1 gives B, A, C. An
// index past the end means last. No enter or exit hook runs.
void Node::move_child(Node* child, size_t to_index) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == child; });
    if (it == _children.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    _children.erase(it);
    to_index = std::min(to_index, _children.size());
    _children.insert(_children.begin() + static_cast<long>(to_index), std::move(owned));
    ++g_tree_shape;
}

Node* Node::find_child(const std::string& name) const {
    for (auto& c : _children)
        if (c->_name == name) return c.get();
    return nullptr;
}

// Empty parts and "." stay on the current node, so "/A", "A/" and "A" lead to the same child, and
// an empty path gives this node. The walk ends in null at a missing name or above the topmost
// node.
Node* Node::get_node(const std::string& path) const {
    const Node* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..")
            cur = cur->_parent;
        else if (!part.empty() && part != ".")
            cur = cur->find_child(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(cur);
}

Node* Node::find_descendant(const std::string& name) const {
    for (auto& c : _children) {
        if (c->_name == name) return c.get();
        if (Node* d = c->find_descendant(name)) return d;
    }
    return nullptr;
}

bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* n = other ? other->_parent : nullptr; n; n = n->_parent)
        if (n == this) return true;
    return false;
}

// Walks by index, since fn may add children and make the vector reallocate; children appended to
// the node being visited are visited too. fn must not free that node, whose list is read next.
void Node::visit(const std::function<void(Node*)>& fn) {
    fn(this);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->visit(fn);
}

const std::vector<std::string>& Node::groups() const {
    static const std::vector<std::string> none;
    return _groups ? *_groups : none;
}

void Node::add_to_group(const std::string& group) {
    if (is_in_group(group)) return;
    if (!_groups) _groups = std::make_unique<std::vector<std::string>>();
    _groups->push_back(group);
    // Outside a tree the name is only remembered; _propagate_enter registers it later.
    if (_tree) _tree->_group_add(group, this);
}

void Node::remove_from_group(const std::string& group) {
    if (!_groups) return;
    auto it = std::find(_groups->begin(), _groups->end(), group);
    if (it == _groups->end()) return;
    _groups->erase(it);
    if (_tree) _tree->_group_remove(group, this);
}

bool Node::is_in_group(const std::string& group) const {
    return _groups && std::find(_groups->begin(), _groups->end(), group) != _groups->end();
}

void Node::queue_free() {
    if (_queued_free) return;
    _queued_free = true;
    if (_tree)
        _tree->_queue_free(this);
    else
        log_warn("queue_free on a node outside the tree: free it by dropping its owner");
}

// The nearest node, from this one upwards, whose mode is not Inherit decides; if there is none,
// Pausable holds. An Inherit node under an Always parent therefore runs while the tree is paused.
// Outside a tree nothing counts as paused.
bool Node::can_process() const {
    ProcessMode mode = ProcessMode::Pausable;
    for (const Node* n = this; n; n = n->_parent) {
        if (n->process_mode != ProcessMode::Inherit) {
            mode = n->process_mode;
            break;
        }
    }
    bool paused = _tree && _tree->paused;
    switch (mode) {
        case ProcessMode::Always: return true;
        case ProcessMode::Disabled: return false;
        case ProcessMode::WhenPaused: return paused;
        default: return !paused;
    }
}

void Node::call_deferred(std::function<void()> fn) {
    if (_tree) _tree->call_deferred(this, std::move(fn));
}

uint64_t Node::after(double seconds, std::function<void()> fn, bool process_always) {
    if (!_tree) {
        log_error("after(): node '" + _name + "' is not in the tree");
        return 0;
    }
    return _tree->create_timer(this, seconds, std::move(fn), process_always);
}

std::shared_ptr<Tween> Node::create_tween() {
    if (!_tree) {
        log_error("create_tween(): node '" + _name + "' is not in the tree");
        // Not null, so callers can use the result unchecked, but no tree advances this tween.
        return std::make_shared<Tween>(nullptr);
    }
    return _tree->create_tween(this);
}

void Node::_propagate_enter(SceneTree* tree) {
    if (_tree == tree) return;  // already entered (added during a parent's _enter_tree)
    // Set before the hook, so children added in _enter_tree enter at once, and the loop below then
    // finds them done. Groups are joined before the hook too, so it can already look them up.
    _tree = tree;
    if (is_kind(NODE_KIND_CONTROL))
        for (Node* n = this; n; n = n->_parent) ++n->_controls_below;
    for (auto& g : groups()) tree->_group_add(g, this);
    _enter_tree();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->_propagate_enter(tree);
}

void Node::_propagate_ready() {
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->_propagate_ready();
    if (!_ready_done && _tree) {
        // Raised before the hook, so a nested pass can't run it twice. The exit pass leaves it
        // set: a node added again gets _enter_tree but no second _ready.
        _ready_done = true;
        _ready();
    }
}

// The reverse of entering: last child first, children before their parent. _tree is cleared at the
// end, so _exit_tree can still use it.
void Node::_propagate_exit() {
    for (size_t i = _children.size(); i-- > 0;) _children[i]->_propagate_exit();
    _exit_tree();
    if (_tree) {
        for (auto& g : groups()) _tree->_group_remove(g, this);
        if (is_kind(NODE_KIND_CONTROL))
            for (Node* n = this; n; n = n->_parent) --n->_controls_below;
    }
    _tree = nullptr;
}

}  // namespace motor
