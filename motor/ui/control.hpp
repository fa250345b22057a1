#pragma once
// The base of every interface control: a rectangle (position from Node2D,
// size here) laid out by its parent, a minimum size, size flags for
// containers, a mouse filter and keyboard focus.
//
// Controls live in screen space under canvas layers (or in the world layer).
// The interface server (Gui) lays them out before each frame is drawn and
// gives them input events first: topmost layer first, and within a layer
// the control drawn last first. A control's mouse filter decides:
//   Stop   - it takes the event (after its _gui_input);
//   Pass   - it sees the event; unless it takes it, the event goes on to the
//            controls under it and then to the game;
//   Ignore - it is skipped.
// A control only sees input while it can process (its process mode against
// SceneTree::paused): overlays that keep working while paused set Always.
#include <string>

#include "motor/core/math.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/signal.hpp"

namespace motor {

class Gui;

class Control : public Node2D {
public:
    enum class MouseFilter { Stop, Pass, Ignore };
    enum class FocusMode { None, Click, All };  // Click: by the mouse only; All: also by Tab
    // Size flags, per axis, read by containers.
    enum SizeFlags {
        SIZE_SHRINK_BEGIN = 0,
        SIZE_FILL = 1,
        SIZE_EXPAND = 2,
        SIZE_EXPAND_FILL = 3,
        SIZE_SHRINK_CENTER = 4,
        SIZE_SHRINK_END = 8,
    };

    Control() { _add_kind(NODE_KIND_CONTROL); }
    explicit Control(std::string name) : Node2D(std::move(name)) { _add_kind(NODE_KIND_CONTROL); }

    Vec2 custom_minimum_size;
    int size_flags_horizontal = SIZE_FILL;
    int size_flags_vertical = SIZE_FILL;
    MouseFilter mouse_filter = MouseFilter::Stop;
    FocusMode focus_mode = FocusMode::None;
    // Full-rect anchors: the control covers its parent control (or the
    // whole view when its parent is no control) at every layout.
    bool anchors_full_rect = false;
    // A modal control (a veil): while it is visible in the tree, keyboard
    // focus stays in its canvas layer and the layers above it.
    bool modal = false;

    void set_anchors_full_rect() { anchors_full_rect = true; }

    Vec2 size() const { return _size; }
    void set_size(Vec2 s);
    Rect2 get_rect() const { return {position, _size}; }
    // Local point inside the rectangle.
    virtual bool has_point(Vec2 local) const;

    // The larger of custom_minimum_size and what the content needs.
    Vec2 get_combined_minimum_size() const;

    // The nearest ancestor that is a control, or null.
    Control* parent_control() const;

    // Keyboard focus (refused below the topmost modal layer).
    void grab_focus();
    void release_focus();
    bool has_focus() const;
    // The pointer is over this control (set by the interface server).
    bool is_hovered() const { return _hovered; }

    // Every input event the control sees, in its local coordinates, before
    // _gui_input. A handler takes the event with accept_event().
    Signal<const InputEvent&> gui_input;
    void accept_event() { _accepted = true; }

    Signal<> resized;
    Signal<> focus_entered;
    Signal<> focus_exited;
    Signal<> mouse_entered;
    Signal<> mouse_exited;

    // Makes sure the tree has its interface server: a subclass that
    // overrides _enter_tree calls Control::_enter_tree() first.
    void _enter_tree() override;

    // What the content needs (containers: their children).
    virtual Vec2 _get_minimum_size() const { return {}; }
    // Places the children. The default: full-rect children cover this
    // control; the others are brought up to their minimum size.
    virtual void _layout_children();
    // An event in local coordinates; true takes it.
    virtual bool _gui_input(const InputEvent& /*event*/) { return false; }

protected:
    // Puts a child into a rectangle of this control by its size flags: Fill
    // takes the whole span, otherwise the child keeps its minimum size at the
    // start, centre or end.
    static void fit_child_in_rect(Control* child, Rect2 rect) {
        fit_child_in_rect(child, rect, child->size_flags_horizontal, child->size_flags_vertical);
    }
    // The same with other flags (a box fills its children along its axis).
    static void fit_child_in_rect(Control* child, Rect2 rect, int flags_h, int flags_v);

private:
    friend class Gui;
    Vec2 _size;
    bool _hovered = false;
    bool _accepted = false;
};

}  // namespace motor
