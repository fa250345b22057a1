/*
 * Sizes and places the controls, then routes input events to them. Every event first triggers a
 * layout; presses and motion then flatten the visible tree into a list of entries with screen
 * transforms and clips, which is filtered and sorted into the hits under the point. A press that
 * is taken records its control as the capture for that pointer, and later motion and the release
 * go there instead of to a new hit test. Handlers may delete controls or move the focus, so
 * controls are held in weak handles and looked up again after signals.
 */
#include "motor/ui/gui.hpp"

#include <SDL_keycode.h>

#include <algorithm>

#include "motor/core/scene_tree.hpp"
#include "motor/render/camera_server.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/clips_children.hpp"

namespace motor {

namespace {

// The screen rectangle covered by a local rectangle (controls are not rotated).
Rect2 to_screen(const Transform2D& xf, Rect2 r) {
    // A negative scale swaps the corners, so the smaller coordinate becomes the origin and the
    // size stays positive.
    Vec2 a = xf.xform(r.position), b = xf.xform(r.position + r.size);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Writes the outputs only for a canvas layer; on false the caller's own defaults stand.
bool canvas_layer_info(const Node* node, int& layer, Transform2D& xf, bool& visible) {
    if (!node->is_kind(NODE_KIND_CANVAS_LAYER)) return false;
    auto* cl = static_cast<const CanvasLayer*>(node);
    layer = cl->layer;
    xf = cl->transform();
    visible = cl->visible;
    return true;
}

// Layer 0 is the world, seen through the current camera.
Transform2D world_view(SceneTree* tree) {
    // With the view origin at (100, 0), the world point (120, 10) lands on screen at (20, 10).
    // Without a tree this is the identity.
    Transform2D t;
    if (tree) t.origin = -CameraServer::view_origin_of(*tree);
    return t;
}

bool is_pointer_press(const InputEvent& e) {
    return (e.type == InputEvent::Type::MouseButton && e.button == 1) || e.type == InputEvent::Type::ScreenTouch;
}

Control* as_control(Node* n) { return n->is_kind(NODE_KIND_CONTROL) ? static_cast<Control*>(n) : nullptr; }

// Works from the top down: a control with no control above it is sized here, any other by its
// parent's _layout_children, so a parent's size is settled before its children are placed.
void layout_node(Node* n, Vec2 view) {
    auto* c = as_control(n);
    if (c && !c->parent_control()) {
        if (c->anchors_full_rect) {
            c->position = {};
            c->set_size(view);
        } else {
            Vec2 m = c->get_combined_minimum_size();
            // The size set by hand is a lower limit too, so a free control grows with its content
            // but does not shrink back when the content does.
            c->set_size({std::max(c->size().x, m.x), std::max(c->size().y, m.y)});
        }
    }
    if (c) c->_layout_children();
    // Subtrees without controls are passed over. Plain nodes with controls further down are still
    // walked.
    for (size_t i = 0; i < n->child_count(); ++i)
        if (Node* child = n->child(i); child->controls_in_subtree() > 0) layout_node(child, view);
}

}  // namespace

int Gui::layer_of(const Node* node) {
    for (const Node* n = node; n; n = n->parent()) {
        int layer = 0;
        Transform2D xf;
        bool vis = true;
        if (canvas_layer_info(n, layer, xf, vis)) return layer;
    }
    return 0;
}

// The nearest canvas layer above decides the view; with none, the control is in the world and
// follows the camera.
Transform2D Gui::screen_transform(const Control* control) {
    for (const Node* n = control->parent(); n; n = n->parent()) {
        int layer = 0;
        Transform2D xf;
        bool vis = true;
        if (canvas_layer_info(n, layer, xf, vis)) return xf * control->global_transform();
    }
    return world_view(control->tree()) * control->global_transform();
}

void Gui::frame(SceneTree& tree, double /*dt*/) {
    layout(tree);
    // Focus is dropped here once its control was hidden, left the tree or was covered by a modal
    // layer, even if no event arrives.
    _check_focus(_collect(tree));
}

void Gui::layout(SceneTree& tree) {
    // Twice: a wrapped label's height follows the width its parent gave it.
    layout_node(tree.root(), view_size);
    layout_node(tree.root(), view_size);
}

// The walk state is passed by value, so a layer or clip set for one branch does not leak into its
// siblings. The order counter is shared by reference and numbers the controls parent before child.
void Gui::_collect_node(Node* node, Walk walk, std::vector<Entry>& out, uint32_t& order) const {
    int layer = 0;
    Transform2D lxf;
    bool vis = true;
    if (canvas_layer_info(node, layer, lxf, vis)) {
        if (!vis) return;
        walk.layer = layer;
        walk.layer_xf = lxf;
        // A layer has its own screen transform, so a clip from outside it does not apply inside.
        walk.clipped = false;
    }
    // Cuts off the whole subtree: controls under a hidden node can't be hit, focused or counted as
    // modal.
    if (node->is_kind(NODE_KIND_2D) && !static_cast<Node2D*>(node)->visible) return;
    if (auto* c = as_control(node)) {
        Transform2D xf = walk.layer_xf * c->global_transform();
        // The entry is stored before this control's own clip is added, so a clipping control is
        // bound by its ancestors' clips but not by its own.
        out.push_back({c, walk.layer, c->effective_z_index(), order++, xf, walk.clip, walk.clipped});
        Rect2 r;
        ClipsChildren* clips = c->is_kind(NODE_KIND_CLIPS_CHILDREN) ? dynamic_cast<ClipsChildren*>(c) : nullptr;
        if (clips && clips->children_clip_rect(r)) {
            r = to_screen(xf, r);
            // Nested clips narrow each other: a child counts only where all the clipping areas
            // around it overlap.
            walk.clip = walk.clipped ? walk.clip.intersection(r) : r;
            walk.clipped = true;
        }
    }
    for (size_t i = 0; i < node->child_count(); ++i)
        if (Node* child = node->child(i); child->controls_in_subtree() > 0) _collect_node(child, walk, out, order);
}

std::vector<Gui::Entry> Gui::_collect(SceneTree& tree) const {
    std::vector<Entry> out;
    uint32_t order = 0;
    Walk w;
    w.layer_xf = world_view(&tree);
    _collect_node(tree.root(), w, out, order);
    return out;
}

std::vector<Gui::Entry> Gui::_hits(const std::vector<Entry>& all, Vec2 p) const {
    std::vector<Entry> out;
    for (const Entry& e : all) {
        Control* c = e.control;
        if (c->mouse_filter == Control::MouseFilter::Ignore || !c->can_process()) continue;
        if (e.clipped && !e.clip.has_point(p)) continue;
        // The point goes back into local space, so has_point overrides need not know about layers,
        // camera or scale.
        if (!c->has_point(e.xf.affine_inverse().xform(p))) continue;
        out.push_back(e);
    }
    // Front to back, the reverse of drawing: higher layer, then higher z, then later in the tree.
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.z != b.z) return a.z > b.z;
        return a.order > b.order;
    });
    return out;
}

std::vector<Control*> Gui::controls_at(SceneTree& tree, Vec2 p) const {
    std::vector<Control*> out;
    for (const Entry& e : _hits(_collect(tree), p)) out.push_back(e.control);
    return out;
}

int Gui::_top_modal(const std::vector<Entry>& all) {
    // NO_MODAL lies far below ordinary layer numbers, so without a modal control the layer test in
    // _focus_allowed lets them through.
    int top = NO_MODAL;
    for (const Entry& e : all)
        if (e.control->modal) top = std::max(top, e.layer);
    return top;
}

int Gui::top_modal_layer(SceneTree& tree) const { return _top_modal(_collect(tree)); }

bool Gui::_focus_allowed(const std::vector<Entry>& all, Control* c) const {
    if (!c || c->focus_mode == Control::FocusMode::None) return false;
    int top = _top_modal(all);
    for (const Entry& e : all)
        if (e.control == c) return e.layer >= top;
    return false;  // hidden or out of the tree
}

void Gui::_check_focus(const std::vector<Entry>& all) {
    Control* f = _focus.get();
    if (f && !_focus_allowed(all, f)) set_focus(nullptr);
}

bool Gui::set_focus(Control* c) {
    Control* old = _focus.get();
    if (c == old) return true;
    if (c) {
        // Needs a fresh collection, as visibility or modal layers may have changed since the last
        // one.
        if (!c->tree() || !_focus_allowed(_collect(*c->tree()), c)) return false;
    }
    // The new owner is stored before the signals, so handlers already see it through focus_owner.
    // The second handle covers a focus_exited handler that deletes the new control.
    _focus = Handle<Control>(c);
    Handle<Control> hc(c);
    if (old) old->focus_exited.emit();
    if (Control* now = hc.get()) now->focus_entered.emit();
    return true;
}

bool Gui::_deliver(Control* c, const Transform2D& xf, const InputEvent& event) {
    InputEvent local = event;
    Transform2D inv = xf.affine_inverse();
    local.position = inv.xform(event.position);
    // A movement has no origin, so just the scale part of the inverse applies, not the offset.
    local.relative = inv.basis_xform(event.relative);
    Handle<Control> h(c);
    c->_accepted = false;
    c->gui_input.emit(local);
    // A handler of gui_input deleted the control: the event counts as taken and the control must
    // not be touched again.
    if (!h.get()) return true;
    if (c->_accepted) return true;
    return c->_gui_input(local);
}

void Gui::_set_hovered(std::vector<Control*> now) {
    // The list is replaced before any signal is sent. All exits go out before the entries, and a
    // control in both lists gets neither.
    std::vector<Handle<Control>> was = std::move(_hovered);
    _hovered.clear();
    for (Control* c : now) _hovered.emplace_back(c);
    for (auto& h : was)
        if (Control* c = h.get(); c && std::find(now.begin(), now.end(), c) == now.end()) {
            c->_hovered = false;
            c->mouse_exited.emit();
        }
    for (auto& h : _hovered)
        if (Control* c = h.get(); c && !c->_hovered) {
            c->_hovered = true;
            c->mouse_entered.emit();
        }
}

// Offers the press to the hits from front to back until one takes it or has filter Stop. Returning
// false means that none did and the event may go on to the game.
bool Gui::_press(SceneTree& tree, const InputEvent& event, int pointer) {
    bool wheel = event.type == InputEvent::Type::MouseButton && event.button >= 4;
    for (const Entry& e : _hits(_collect(tree), event.position)) {
        Handle<Control> h(e.control);
        // Focus moves before the press is delivered, so the control's handler already runs with
        // the focus. The focus signals may delete the control, hence the check that follows.
        if (is_pointer_press(event) && e.control->focus_mode != Control::FocusMode::None) set_focus(e.control);
        if (!h.get()) continue;
        bool took = _deliver(e.control, e.xf, event);
        Control* c = h.get();
        if (took || (c && c->mouse_filter == Control::MouseFilter::Stop)) {
            // Wheel steps (buttons 4 and up) are not captured. A Stop control captures the pointer
            // even if its handler did not take the press.
            if (c && !wheel) _captures[pointer] = h;
            return true;
        }
    }
    return false;
}

bool Gui::_to_capture(const InputEvent& event, int pointer, bool release) {
    auto it = _captures.find(pointer);
    if (it == _captures.end()) return false;
    Control* c = it->second.get();
    // Erased before delivery, so the handler already finds the pointer free.
    if (release) _captures.erase(it);
    if (c && c->is_inside_tree()) _deliver(c, screen_transform(c), event);
    // True even if the capturing control is gone: the game saw no press, so it gets no lone
    // release either.
    return true;
}

bool Gui::_motion(SceneTree& tree, const InputEvent& event) {
    auto hits = _hits(_collect(tree), event.position);
    std::vector<Control*> over;
    bool stopped = false;
    for (const Entry& e : hits) {
        // Pass controls count as hovered together with the first Stop control beneath them;
        // whatever lies under that one does not.
        over.push_back(e.control);
        if (e.control->mouse_filter == Control::MouseFilter::Stop) {
            stopped = true;
            break;
        }
    }
    _set_hovered(over);
    // A held mouse button drags whoever took its press.
    std::vector<Control*> told;
    for (auto& [pointer, h] : _captures) {
        Control* c = h.get();
        // Mouse buttons have negative keys, fingers zero and up; fingers move through ScreenDrag
        // instead.
        if (pointer >= 0 || !c || !c->is_inside_tree()) continue;
        // A control that holds two buttons hears of the motion once.
        if (std::find(told.begin(), told.end(), c) != told.end()) continue;
        told.push_back(c);
        _deliver(c, screen_transform(c), event);
    }
    return stopped || !told.empty();
}

bool Gui::_key(SceneTree& tree, const InputEvent& event) {
    auto all = _collect(tree);
    _check_focus(all);
    Control* f = _focus.get();
    // The focused control goes first, so it can take Tab for itself before the focus moves.
    if (f && f->can_process() && _deliver(f, screen_transform(f), event)) return true;
    if (event.key == SDLK_TAB && event.pressed) {
        int top = _top_modal(all);
        std::vector<Control*> ring;
        for (const Entry& e : all)
            if (e.layer >= top && e.control->focus_mode == Control::FocusMode::All && e.control->can_process())
                ring.push_back(e.control);
        // Lower layers come first; the stable sort keeps tree order within a layer.
        std::stable_sort(ring.begin(), ring.end(),
                         [](Control* a, Control* b) { return layer_of(a) < layer_of(b); });
        if (ring.empty()) return false;
        auto it = std::find(ring.begin(), ring.end(), _focus.get());
        // Wraps round: in a ring of A, B, C, Tab on C leads to A. Without a focus owner in the
        // ring it starts at A.
        Control* next = (it == ring.end() || it + 1 == ring.end()) ? ring.front() : *(it + 1);
        set_focus(next);
        return true;
    }
    return false;
}

bool Gui::input(SceneTree& tree, const InputEvent& event) {
    // Hit tests need current rectangles, and earlier handlers may have changed the tree since the
    // last frame.
    layout(tree);
    using T = InputEvent::Type;
    switch (event.type) {
        case T::Key: return _key(tree, event);
        case T::MouseButton:
            if (event.pressed) return _press(tree, event, -event.button);
            return _to_capture(event, -event.button, true);
        case T::MouseMotion: return _motion(tree, event);
        case T::ScreenTouch:
            if (event.pressed) {
                _captures.erase(event.index);  // a finger that touches down again starts afresh
                return _press(tree, event, event.index);
            }
            return _to_capture(event, event.index, true);
        case T::ScreenDrag: return _to_capture(event, event.index, false);
        default: return false;
    }
}

}  // namespace motor
