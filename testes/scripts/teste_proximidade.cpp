// The proximity search: inclusive radius, later member wins a tie, filter.
#include <gtest/gtest.h>

#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "scripts/itens/proximidade.hpp"

using motor::Vec2;

// The helper adds nodes to one group in creation order, so a comes before b there, and the tie
// rule rests on that order.
TEST(Proximidade, InclusiveRadiusLaterWinsTiesAndFilter) {
    motor::SceneTree tree;
    auto por = [&](const char* nome, Vec2 p) {
        auto n = std::make_unique<motor::Node2D>(nome);
        n->position = p;
        n->add_to_group("portoes");
        return tree.root()->add_child(std::move(n));
    };
    auto* a = por("a", {100, 0});   // 100 px away
    auto* b = por("b", {-100, 0});  // the same distance, later in the group
    auto* c = por("c", {0, 150});   // beyond 120
    // Both a and b lie exactly 100 px away, so a distance equal to the radius counts. At 99.9
    // neither does.
    EXPECT_EQ(Proximidade::mais_proximo(tree, "portoes", {0, 0}, 100.0), b);
    EXPECT_EQ(Proximidade::mais_proximo(tree, "portoes", {0, 0}, 99.9), nullptr);
    EXPECT_EQ(Proximidade::em_alcance(tree, "portoes", {0, 0}, 120.0), (std::vector<motor::Node2D*>{a, b}));
    // Without b, which won the tie above, a is the nearest left.
    EXPECT_EQ(Proximidade::mais_proximo(tree, "portoes", {0, 0}, 200.0, [&](motor::Node2D& n) { return &n != b; }),
              a);
    EXPECT_EQ(Proximidade::mais_proximo(tree, "portoes", {0, 140}, 200.0), c);
    // No node joins this group, so the result is null however large the radius.
    EXPECT_EQ(Proximidade::mais_proximo(tree, "fontes", {0, 0}, 1000.0), nullptr);
}
