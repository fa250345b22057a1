#pragma once
// The proximity search that pieces use to find their partners: members of a
// named group ("portoes", "fontes", "alavancas"), measured between origins
// (global positions). The radius is inclusive; of members at the same
// smallest distance, the later one in group order wins (group order is the
// order in which the pieces joined the level: scan order for grid pieces).
#include <functional>
#include <string>
#include <vector>

#include "motor/core/math.hpp"

namespace motor {
class Node2D;
class SceneTree;
}  // namespace motor

class Proximidade {
public:
    using Filtro = std::function<bool(motor::Node2D&)>;

    // The nearest member within `raio` of `origem`, or null. `filtro`, when
    // given, leaves out members it answers false for.
    static motor::Node2D* mais_proximo(motor::SceneTree& tree, const std::string& grupo, motor::Vec2 origem,
                                       double raio, const Filtro& filtro = {});
    // Every member within `raio`, in group order.
    static std::vector<motor::Node2D*> em_alcance(motor::SceneTree& tree, const std::string& grupo,
                                                  motor::Vec2 origem, double raio, const Filtro& filtro = {});
};
