#pragma once
// The player's prefabricated piece: a Vezo with its children "Sprite",
// "Forma", "Jato" and "Teto", in the group "vezo", on the player layer,
// colliding with the terrain. Every level scene hands it to the builder.
#include <memory>

class Vezo;

namespace cenas {

std::unique_ptr<Vezo> vezo_cena();

}  // namespace cenas
