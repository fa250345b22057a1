#include "cenas/fases/fases_do_jogo.hpp"

#include <memory>

#include "cenas/fases/cena_fase.hpp"
#include "scripts/fase_1_1.hpp"
#include "scripts/fase_1_2.hpp"
#include "scripts/fase_1_3.hpp"
#include "scripts/fase_1_4.hpp"
#include "scripts/fase_1_5.hpp"
#include "scripts/fase_2_1.hpp"
#include "scripts/fase_2_2.hpp"
#include "scripts/fase_3_1.hpp"
#include "scripts/fase_4_1.hpp"
#include "scripts/fase_7_1.hpp"

namespace cenas {
namespace {
template <typename T>
CriarConfiguracao configuracao() {
    return [] { return std::make_unique<T>(); };
}
}  // namespace

void registrar_fases() {
    registrar_fase("1-1", configuracao<Fase11>());
    registrar_fase("1-2", configuracao<Fase12>());
    registrar_fase("1-3", configuracao<Fase13>());
    registrar_fase("1-4", configuracao<Fase14>());
    registrar_fase("1-5", configuracao<Fase15>());
    registrar_fase("2-1", configuracao<Fase21>());
    registrar_fase("2-2", configuracao<Fase22>());
    registrar_fase("3-1", configuracao<Fase31>());
    registrar_fase("4-1", configuracao<Fase41>());
    registrar_fase("7-1", configuracao<Fase71>());
}

}  // namespace cenas
