#pragma once
// The shape of every level scene: its root is the level configuration (a
// ConstrutorFase), given the level scene's five prefabricated pieces, with
// the HUD and the touch controls beside the level.
#include <functional>
#include <memory>
#include <string>

class ConstrutorFase;

namespace cenas {

using CriarConfiguracao = std::function<std::unique_ptr<ConstrutorFase>()>;

// Fills the five prefabricated-piece slots of a configuration.
void dar_pecas(ConstrutorFase& fase);

// The root of a level scene built around a configuration.
std::unique_ptr<ConstrutorFase> cena_de_fase(std::unique_ptr<ConstrutorFase> fase);

// Registers the level scene of `id` at ConstrutorFase::caminho_da_fase(id)
// ("cenas/fases/fase_1_1" for "1-1", "cenas/fases/fase_E01" for "E01").
void registrar_fase(const std::string& id, CriarConfiguracao criar);

}  // namespace cenas
