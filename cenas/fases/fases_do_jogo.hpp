#pragma once
// The table of the game's level scenes.
namespace cenas {

// Registers every level scene at cenas/fases/fase_<id>.
void registrar_fases();

}  // namespace cenas
