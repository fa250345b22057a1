#pragma once
// Lays its children out in `columns` columns, filled row by row. A column
// is as wide as its widest child, a row as high as its highest; room to
// spare goes to the columns (rows) holding a child that expands that way.
#include <vector>

#include "motor/ui/container.hpp"

namespace motor {

class GridContainer : public Container {
public:
    static constexpr double DEFAULT_SEPARATION = 4.0;

    int columns = 1;
    double h_separation = DEFAULT_SEPARATION;
    double v_separation = DEFAULT_SEPARATION;

    Vec2 _get_minimum_size() const override;
    void _layout_children() override;

private:
    struct Tracks {
        std::vector<double> col_w, row_h;
        std::vector<bool> col_expand, row_expand;
    };
    Tracks _tracks(const std::vector<Control*>& kids) const;
};

}  // namespace motor
