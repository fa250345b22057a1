/*
 * Keeps animations in a map for lookup by name, and the names in a separate list that preserves
 * the order they were first added. An animation must exist before it is changed: the speed and
 * loop setters ignore an unknown name, while adding a frame logs an error.
 */
#include "motor/render/sprite_frames.hpp"

#include "motor/core/log.hpp"

namespace motor {

void SpriteFrames::add_animation(const std::string& name, double fps, bool loop) {
    // Tested before the map insertion below, so a name added again keeps its first place and is
    // not listed twice.
    if (!_anims.count(name)) _order.push_back(name);
    _anims[name] = Animation{fps, loop, {}};
}

bool SpriteFrames::has_animation(const std::string& name) const { return _anims.count(name) != 0; }

std::vector<std::string> SpriteFrames::animation_names() const { return _order; }

void SpriteFrames::set_animation_speed(const std::string& name, double fps) {
    if (auto it = _anims.find(name); it != _anims.end()) it->second.fps = fps;
}

double SpriteFrames::get_animation_speed(const std::string& name) const {
    auto it = _anims.find(name);
    return it == _anims.end() ? 0.0 : it->second.fps;
}

void SpriteFrames::set_animation_loop(const std::string& name, bool loop) {
    if (auto it = _anims.find(name); it != _anims.end()) it->second.loop = loop;
}

bool SpriteFrames::get_animation_loop(const std::string& name) const {
    auto it = _anims.find(name);
    return it != _anims.end() && it->second.loop;
}

void SpriteFrames::add_frame(const std::string& name, std::shared_ptr<Texture> texture, Rect2 region) {
    auto it = _anims.find(name);
    if (it == _anims.end()) {
        log_error("add_frame: no animation '" + name + "'");
        return;
    }
    it->second.frames.push_back({std::move(texture), region});
}

void SpriteFrames::add_frame(const std::string& name, std::shared_ptr<Texture> texture) {
    // The size is read before the move below empties the pointer.
    Rect2 all({0, 0}, texture ? texture->size() : Vec2{});
    add_frame(name, std::move(texture), all);
}

int SpriteFrames::get_frame_count(const std::string& name) const {
    auto it = _anims.find(name);
    return it == _anims.end() ? 0 : static_cast<int>(it->second.frames.size());
}

const SpriteFrames::Frame* SpriteFrames::get_frame(const std::string& name, int index) const {
    auto it = _anims.find(name);
    if (it == _anims.end() || index < 0 || index >= static_cast<int>(it->second.frames.size())) return nullptr;
    // Points into the frame vector, so adding frames to this animation or adding it anew can
    // invalidate it.
    return &it->second.frames[index];
}

void SpriteFrames::add_strip(const std::string& name, std::shared_ptr<Texture> strip, int frames, double fps,
                             bool loop) {
    add_animation(name, fps, loop);
    // The animation is already replaced here: a bad count or null strip leaves it without frames.
    if (frames < 1 || !strip) return;
    // A strip 100 wide with 3 frames gives 33 each, at x = 0, 33 and 66.
    int fw = strip->width() / frames;
    for (int i = 0; i < frames; ++i) add_frame(name, strip, Rect2(i * fw, 0, fw, strip->height()));
}

}  // namespace motor
