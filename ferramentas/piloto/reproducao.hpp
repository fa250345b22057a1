#pragma once
// Reproducao: plays a route on a prepared scene tree (a fresh save, nothing
// run before in that tree), watching the run frame by frame, and says whether
// the route did what its header claims. When it did not, the message names
// the level and the frame where the run went wrong, with the player's place.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ferramentas/piloto/percurso.hpp"
#include "motor/core/math.hpp"

namespace motor {
class SceneTree;
}

class Reproducao {
public:
    // A recorded place farther than this from the replayed one is where the
    // replay left the route's path (reported, never a failure by itself).
    static constexpr double DESVIO_MARCO = 1.0;

    struct Resultado {
        bool ok = false;
        std::string mensagem;     // what went wrong, or a one-line summary
        std::string fase;         // the level id
        long quadros = 0;         // frames played
        bool concluida = false;
        long quadro_conclusao = -1;
        long quadro_morte = -1;
        motor::Vec2 posicao_morte;
        std::vector<long> quadros_dano;  // frames where a life was lost
        std::vector<int> cristais;       // crystals held at the end
        int vidas = 0;
        motor::Vec2 posicao;  // where the player stands at the end
        double x_max = 0.0;
        long quadro_desvio = -1;  // first marker frame off the recorded path
        motor::Vec2 esperado_desvio, visto_desvio;
        nlohmann::json estado;  // the runner's report at the end
    };

    // Called after each frame with the number of frames run so far.
    using AposQuadro = std::function<void(long quadro)>;

    // Opens the route's scene with the route's seed (the tree's seed is fixed
    // to it from then on) and plays it until the level is completed, the
    // player dies, a claim fails or the route's last frame has run.
    static Resultado tocar(motor::SceneTree& tree, const Percurso& percurso, const AposQuadro& apos = {});
    // The same on the route's scene already open in the tree (entered the way
    // the game enters it, with the route's seed fixed before it opened), from
    // its first frame. A level opened with another seed fails at once.
    static Resultado tocar_aberta(motor::SceneTree& tree, const Percurso& percurso, const AposQuadro& apos = {});
};
