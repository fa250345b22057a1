/*
 * Binds level ids to their configuration classes, one registration per level. configuracao<T>
 * wraps a class in a factory, and registrar_fase files that factory under the scene path derived
 * from the id. No level is built here: a configuration comes into being when its factory is
 * called. Id and class are paired by hand, and the compiler accepts a wrong pairing as long as the
 * class is a level.
 */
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
#include "scripts/fase_3_2.hpp"
#include "scripts/fase_4_2.hpp"
#include "scripts/fase_6_2.hpp"
#include "scripts/fase_3_1.hpp"
#include "scripts/fase_4_1.hpp"
#include "scripts/fase_7_1.hpp"
#include "scripts/fase_7_2.hpp"
#include "scripts/fase_8_2.hpp"
#include "scripts/fase_E.hpp"
#include "scripts/fase_E01.hpp"
#include "scripts/fase_E02.hpp"
#include "scripts/fase_E03.hpp"
#include "scripts/fase_E04.hpp"
#include "scripts/fase_E05.hpp"
#include "scripts/fase_E06.hpp"
#include "scripts/fase_E07.hpp"
#include "scripts/fase_E08.hpp"
#include "scripts/fase_E09.hpp"
#include "scripts/fase_E10.hpp"
#include "scripts/fase_E11.hpp"
#include "scripts/fase_E12.hpp"
#include "scripts/fase_E13.hpp"
#include "scripts/fase_5_1.hpp"
#include "scripts/fase_6_1.hpp"
#include "scripts/fase_8_1.hpp"

namespace cenas {
namespace {
// T must convert to ConstrutorFase by pointer and be constructible without arguments; otherwise
// the code does not compile.
template <typename T>
CriarConfiguracao configuracao() {
    // Captures nothing, so the factory carries no state between calls, and each call gives a fresh
    // level owned by the caller.
    return [] { return std::make_unique<T>(); };
}
}  // namespace

// registrar_cenas calls this behind its run-once guard. A new level needs its header included
// above and a line here with an id not yet used, since the id decides the scene path: "1-1"
// becomes cenas/fases/fase_1_1.
void registrar_fases() {
    registrar_fase("1-1", configuracao<Fase11>());
    registrar_fase("1-2", configuracao<Fase12>());
    registrar_fase("1-3", configuracao<Fase13>());
    registrar_fase("1-4", configuracao<Fase14>());
    registrar_fase("1-5", configuracao<Fase15>());
    registrar_fase("2-1", configuracao<Fase21>());
    registrar_fase("2-2", configuracao<Fase22>());
    // The lines do not follow world order: 3-1 and 4-1 come a little further down, and 5-1, 6-1
    // and 8-1 close the list.
    registrar_fase("3-2", configuracao<Fase32>());
    registrar_fase("4-2", configuracao<Fase42>());
    registrar_fase("6-2", configuracao<Fase62>());
    registrar_fase("3-1", configuracao<Fase31>());
    registrar_fase("4-1", configuracao<Fase41>());
    registrar_fase("7-1", configuracao<Fase71>());
    registrar_fase("7-2", configuracao<Fase72>());
    registrar_fase("8-2", configuracao<Fase82>());
    // The star level, opened by its scene path only, and the star challenges,
    // opened by the star-world hub.
    registrar_fase("E", configuracao<FaseE>());
    // The leading zero is part of the id and stays in the path, so this one opens as
    // cenas/fases/fase_E01.
    registrar_fase("E01", configuracao<FaseE01>());
    registrar_fase("E02", configuracao<FaseE02>());
    registrar_fase("E03", configuracao<FaseE03>());
    registrar_fase("E04", configuracao<FaseE04>());
    registrar_fase("E05", configuracao<FaseE05>());
    registrar_fase("E06", configuracao<FaseE06>());
    registrar_fase("E07", configuracao<FaseE07>());
    registrar_fase("E08", configuracao<FaseE08>());
    registrar_fase("E09", configuracao<FaseE09>());
    registrar_fase("E10", configuracao<FaseE10>());
    registrar_fase("E11", configuracao<FaseE11>());
    registrar_fase("E12", configuracao<FaseE12>());
    registrar_fase("E13", configuracao<FaseE13>());
    registrar_fase("5-1", configuracao<Fase51>());
    registrar_fase("6-1", configuracao<Fase61>());
    registrar_fase("8-1", configuracao<Fase81>());
}

}  // namespace cenas
