#pragma once
// The interface server: lays the controls out before each frame is drawn,
// and takes input events before the game does (tree.server<Gui>(); the
// first control to enter a tree makes it).
//
// Mouse presses, wheel steps and touches go to the controls under the
// point: topmost canvas layer first, then by z index, then the control
// drawn last first; hidden controls, controls that cannot process now
// (paused) and controls with mouse filter Ignore are skipped, and a scroll
// area's children only count inside its visible part. A control that takes
// a press (or stops it) gets that button's or finger's motion and release
// until the release. Fingers that touch down elsewhere and slide onto a
// control are not taken. Keys go to the focused control; Tab moves the
// focus on. Focus is kept in the topmost layer that shows a modal control
// (and the layers above it). An event no control took goes on to
// _unhandled_input.
#include <map>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/core/server.hpp"
#include "motor/ui/control.hpp"

namespace motor {

class Gui : public Server {
public:
    static constexpr double VIEW_W = 480.0;
    static constexpr double VIEW_H = 270.0;
    static constexpr int NO_MODAL = -1000000;

    // After the camera; before the frame is drawn.
    int order() const override { return 200; }
    void frame(SceneTree& tree, double dt) override;
    bool input(SceneTree& tree, const InputEvent& event) override;

    // The rectangle that full-rect controls without a parent control cover.
    Vec2 view_size{VIEW_W, VIEW_H};

    // Lays every control of the tree out (also done before each event).
    void layout(SceneTree& tree);

    Control* focus_owner() const { return _focus.get(); }
    // False (and focus unchanged) when the control cannot take the focus:
    // not in the tree, hidden, focus mode None, or below the topmost modal layer.
    bool set_focus(Control* control);

    // The canvas layer number of the topmost modal control shown, or NO_MODAL.
    int top_modal_layer(SceneTree& tree) const;
    // The controls under a screen point that would see a press there,
    // first to last (mouse filter Ignore and non-processing ones left out).
    std::vector<Control*> controls_at(SceneTree& tree, Vec2 screen_point) const;
    // Screen from the control's local coordinates.
    static Transform2D screen_transform(const Control* control);
    // The canvas layer number a node draws on (0: the world).
    static int layer_of(const Node* node);

private:
    struct Entry {
        Control* control;
        int layer;
        int z;
        uint32_t order;
        Transform2D xf;  // screen from local
        Rect2 clip;      // screen space
        bool clipped;
    };
    struct Walk {
        int layer = 0;
        Transform2D layer_xf;
        Rect2 clip;
        bool clipped = false;
    };
    std::vector<Entry> _collect(SceneTree& tree) const;
    void _collect_node(Node* node, Walk walk, std::vector<Entry>& out, uint32_t& order) const;
    std::vector<Entry> _hits(const std::vector<Entry>& all, Vec2 p) const;
    static int _top_modal(const std::vector<Entry>& all);
    bool _focus_allowed(const std::vector<Entry>& all, Control* c) const;
    void _check_focus(const std::vector<Entry>& all);

    bool _press(SceneTree& tree, const InputEvent& event, int pointer);
    bool _to_capture(const InputEvent& event, int pointer, bool release);
    bool _motion(SceneTree& tree, const InputEvent& event);
    bool _key(SceneTree& tree, const InputEvent& event);
    void _set_hovered(std::vector<Control*> now);
    bool _deliver(Control* c, const Transform2D& xf, const InputEvent& event);

    Handle<Control> _focus;
    // Who took each pointer: mouse button b under -b, finger i under i.
    std::map<int, Handle<Control>> _captures;
    std::vector<Handle<Control>> _hovered;
};

}  // namespace motor
