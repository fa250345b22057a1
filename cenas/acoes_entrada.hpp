#pragma once
// The game's input map: which keys, mouse and gamepad buttons press each action.
namespace motor {
class Input;
}

namespace cenas {

void registrar_acoes(motor::Input& input);

}  // namespace cenas
