#pragma once
// A set of named animations, each a list of frames (a texture and the
// region of it to show), a speed in frames per second and a loop flag.
// A new set holds no animation.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "motor/core/math.hpp"
#include "motor/render/texture.hpp"

namespace motor {

class SpriteFrames {
public:
    static constexpr double DEFAULT_FPS = 5.0;

    struct Frame {
        std::shared_ptr<Texture> texture;
        Rect2 region;
    };

    // Adding an animation that exists clears its frames.
    void add_animation(const std::string& name, double fps = DEFAULT_FPS, bool loop = true);
    bool has_animation(const std::string& name) const;
    std::vector<std::string> animation_names() const;
    void set_animation_speed(const std::string& name, double fps);
    double get_animation_speed(const std::string& name) const;
    void set_animation_loop(const std::string& name, bool loop);
    bool get_animation_loop(const std::string& name) const;

    void add_frame(const std::string& name, std::shared_ptr<Texture> texture, Rect2 region);
    // The whole texture as one frame.
    void add_frame(const std::string& name, std::shared_ptr<Texture> texture);
    int get_frame_count(const std::string& name) const;
    // Null when out of range.
    const Frame* get_frame(const std::string& name, int index) const;

    // One animation cut from a one-row strip: frame width = width / frames
    // (integer division; the remainder on the right is never shown).
    void add_strip(const std::string& name, std::shared_ptr<Texture> strip, int frames, double fps, bool loop);

private:
    struct Animation {
        double fps = DEFAULT_FPS;
        bool loop = true;
        std::vector<Frame> frames;
    };
    std::map<std::string, Animation> _anims;
    std::vector<std::string> _order;
};

}  // namespace motor
