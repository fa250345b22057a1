/*
 * Holds the current camera through a handle, eases it once per frame and derives the offset
 * between world and screen from its view rectangle.
 */
#include "motor/render/camera_server.hpp"

#include <cmath>

#include "motor/core/node.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/render/camera.hpp"

namespace motor {

Camera* CameraServer::current_camera() const {
    Camera* c = _current.get();
    // A camera outside a tree counts as none, even while the handle still refers to it.
    return (c && c->is_inside_tree()) ? c : nullptr;
}

void CameraServer::set_current(Camera* camera) { _current = Handle<Camera>(camera); }

void CameraServer::frame(SceneTree&, double dt) {
    if (Camera* c = current_camera()) c->update(dt);
}

Vec2 CameraServer::view_origin() const {
    Camera* c = current_camera();
    if (!c) return {};
    Rect2 r = c->view_rect();
    return {std::floor(r.position.x + 0.5), std::floor(r.position.y + 0.5)};
}

Vec2 CameraServer::view_origin_of(SceneTree& tree) {
    CameraServer* s = tree.find_server<CameraServer>();
    return s ? s->view_origin() : Vec2{};
}

}  // namespace motor
