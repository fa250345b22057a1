/*
 * Searches a group by distance: em_alcance collects the members that qualify, and mais_proximo
 * picks the nearest from that list. The pointers returned own nothing; with no match the first
 * gives an empty vector and the second null.
 */
#include "scripts/itens/proximidade.hpp"

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"

motor::Node2D* Proximidade::mais_proximo(motor::SceneTree& tree, const std::string& grupo, motor::Vec2 origem,
                                         double raio, const Filtro& filtro) {
    motor::Node2D* melhor = nullptr;
    double melhor_d = 0.0;
    // For distances 50, 30 and 30 the third member is returned.
    for (motor::Node2D* n : em_alcance(tree, grupo, origem, raio, filtro)) {
        double d = n->global_position().distance_to(origem);
        // "<=": a later member at the same distance wins.
        if (!melhor || d <= melhor_d) {
            melhor = n;
            melhor_d = d;
        }
    }
    return melhor;
}

std::vector<motor::Node2D*> Proximidade::em_alcance(motor::SceneTree& tree, const std::string& grupo,
                                                    motor::Vec2 origem, double raio, const Filtro& filtro) {
    std::vector<motor::Node2D*> out;
    for (motor::Node* n : tree.get_nodes_in_group(grupo)) {
        auto* n2d = dynamic_cast<motor::Node2D*>(n);
        if (!n2d || n2d->is_queued_for_deletion()) continue;
        // An empty filter lets members through. A given one runs before the distance test, so it
        // is also called for members out of range.
        if (filtro && !filtro(*n2d)) continue;
        if (n2d->global_position().distance_to(origem) <= raio) out.push_back(n2d);
    }
    return out;
}
