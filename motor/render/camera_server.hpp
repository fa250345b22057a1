#pragma once
// Keeps the tree's current camera and eases it once per frame, after the
// frame's processing. Also converts between world and screen for layer 0.
#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/core/server.hpp"

namespace motor {

class Camera;
class SceneTree;

class CameraServer : public Server {
public:
    int order() const override { return 100; }
    void frame(SceneTree& tree, double dt) override;

    Camera* current_camera() const;
    void set_current(Camera* camera);

    // The world point at the top-left corner of the view, in whole pixels
    // (the origin when there is no camera).
    Vec2 view_origin() const;
    Vec2 world_to_screen(Vec2 world) const { return world - view_origin(); }
    Vec2 screen_to_world(Vec2 screen) const { return screen + view_origin(); }

    // The same for any tree, with or without a server yet.
    static Vec2 view_origin_of(SceneTree& tree);

private:
    Handle<Camera> _current;
};

}  // namespace motor
