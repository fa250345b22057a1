/*
 * Turns a bare level configuration into a complete level scene: the piece factories are plugged
 * in, then the interface and the sky become children of the root. Registration stores a factory,
 * not a scene, so each call of it builds a new root.
 */
#include "cenas/fases/cena_fase.hpp"

#include "cenas/cristal_cena.hpp"
#include "cenas/fases/ceu_da_fase.hpp"
#include "cenas/fonte_cena.hpp"
#include "cenas/gota_cena.hpp"
#include "cenas/interface_da_fase.hpp"
#include "cenas/pombo_cena.hpp"
#include "cenas/vezo_cena.hpp"
#include "motor/core/scenes.hpp"
#include "motor/render/canvas_layer.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/vezo.hpp"

namespace cenas {

void dar_pecas(ConstrutorFase& fase) {
    // vezo_cena returns a unique_ptr<Vezo>; widening it to the node pointer needs Vezo's full
    // definition, hence the include of vezo.hpp.
    fase.vezo_cena = []() -> std::unique_ptr<motor::Node> { return vezo_cena(); };
    fase.gota_cena = gota_cena;
    fase.cristal_cena = cristal_cena;
    fase.fonte_cena = fonte_cena;
    fase.pombo_cena = pombo_cena;
}

std::unique_ptr<ConstrutorFase> cena_de_fase(std::unique_ptr<ConstrutorFase> fase) {
    // A null configuration gives a null scene instead of being dereferenced below.
    if (!fase) return nullptr;
    dar_pecas(*fase);
    // The HUD and the touch controls draw on their own canvas layers; the
    // builder keeps its backdrop and terrain first among the children.
    adicionar_interface_da_fase(fase.get());
    auto ceu = std::make_unique<motor::CanvasLayer>(CeuDaFase::CAMADA);
    ceu->set_name("Ceu");
    ceu->add_child(std::make_unique<CeuDaFase>());
    fase->add_child(std::move(ceu));
    return fase;
}

void registrar_fase(const std::string& id, CriarConfiguracao criar) {
    motor::Scenes::add(ConstrutorFase::caminho_da_fase(id),
                       [criar = std::move(criar)]() -> std::unique_ptr<motor::Node> { return cena_de_fase(criar()); });
}

}  // namespace cenas
