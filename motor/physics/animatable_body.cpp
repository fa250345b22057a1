/*
 * Records the position on entering the tree, so earlier placement is not counted as motion.
 */
#include "motor/physics/animatable_body.hpp"

namespace motor {

void AnimatableBody::_enter_tree() {
    StaticBody::_enter_tree();
    _step_start = physics_transform().origin;
}

}  // namespace motor
