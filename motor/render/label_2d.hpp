#pragma once
// A text block with its top-left corner at the node's origin. The block is
// `size` wide (at least the text's width when size.x is 0 or less) and its
// lines are aligned inside it; with autowrap the text wraps at word
// boundaries to size.x and more lines grow downwards. The outline (its full
// width is outline_size) is drawn under the text.
#include <memory>
#include <string>
#include <vector>

#include "motor/core/node2d.hpp"
#include "motor/render/canvas.hpp"
#include "motor/render/font.hpp"

namespace motor {

class Label2D : public Node2D {
public:
    static constexpr int DEFAULT_FONT_SIZE = 16;

    using Node2D::Node2D;

    std::string text;
    std::shared_ptr<Font> font;  // null: the default font
    int font_size = DEFAULT_FONT_SIZE;
    Color font_color;
    int outline_size = 0;
    Color outline_color{0, 0, 0, 1};
    HorizontalAlignment horizontal_alignment = HorizontalAlignment::Left;
    VerticalAlignment vertical_alignment = VerticalAlignment::Top;
    Vec2 size;  // the block; 0: fit the text
    bool autowrap = false;

    const Font& get_font() const;
    // The lines as drawn.
    std::vector<std::string> lines() const;
    // The block as drawn: its width is size.x or the widest line, its height
    // size.y or the lines' height, whichever is larger.
    Vec2 get_block_size() const;

    void _draw(Canvas& canvas) override;
    // The block, widened by the outline and a line's height on each side
    // (glyphs may reach past their line): out of sight, it is not drawn.
    bool _draw_bounds(Rect2& local) const override;
};

}  // namespace motor
