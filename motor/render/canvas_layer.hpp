#pragma once
// A numbered drawing layer. Layer 0 is the world, seen through the current
// camera: every node outside a canvas layer draws there. The nodes under a
// CanvasLayer draw in screen space (logical pixels, 480 x 270), whatever its
// number; higher numbers draw over lower ones, the world at 0. Within a
// layer the order is the effective z index, then tree order.
// A CanvasLayer is not a Node2D: its children start a new transform chain.
#include "motor/core/math.hpp"
#include "motor/core/node.hpp"

namespace motor {

class CanvasLayer : public Node {
public:
    CanvasLayer() { _add_kind(NODE_KIND_CANVAS_LAYER); }
    explicit CanvasLayer(std::string name) : Node(std::move(name)) { _add_kind(NODE_KIND_CANVAS_LAYER); }
    explicit CanvasLayer(int layer_number) : CanvasLayer() { layer = layer_number; }

    int layer = 1;
    bool visible = true;  // hides everything under it
    Vec2 offset;
    Vec2 scale{1.0, 1.0};

    void show() { visible = true; }
    void hide() { visible = false; }
    Transform2D transform() const { return Transform2D::make(offset, 0.0, scale); }
};

}  // namespace motor
