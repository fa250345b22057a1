#pragma once
// JogoInteiro: plays the whole game from a fresh save in one scene tree,
// through the real screens. The world map opens, the opening story is closed
// by its button (each time the map shows it), the map's keys walk to each
// level and enter it; each level is played by its committed route (the
// crystal route when there is one), from the frame its scene opens, which
// opens with the seed the route names; each exit and boss victory leads on
// as the game leads. After the campaign the map's ninth point opens the star world,
// whose screen opens each challenge in turn, each won by its route; at the
// end the suit must have been earned, the save file must hold the whole
// game, and the game reloaded from it must show it on the map and the hub.
// Nothing in Jogo is set here (it only reloads its own save file at the end)
// and the player is never placed: only keys, clicks and the routes' input
// actions.
//
// When the run goes wrong it stops and says where: the level, the crystal or
// claim, and the frame (of the whole run and of the level's route).
//
// jogar_estrela() plays the star world's leg alone, from a save that already
// holds the finished campaign: the map's ninth point, the hub, the 13
// challenges and the suit, the same way the whole run ends.
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ferramentas/piloto/percurso.hpp"

namespace motor {
class Control;
class SceneTree;
}  // namespace motor
class MapaMundo;

class JogoInteiro {
public:
    // Frames a screen may take to lead on to the next (the slowest waits of
    // the game are a few seconds long).
    static constexpr long ESPERA_MAXIMA = 600;

    struct Resultado {
        bool ok = false;
        std::string mensagem;             // what went wrong, or a one-line summary
        std::string fase;                 // the level or challenge where it stopped, if any
        long quadros = 0;                 // frames played in all
        double segundos = 0.0;            // wall time
        std::vector<std::string> vencidas;  // levels and challenges won, in order
        std::string percurso;             // the route file played where it stopped, if any
        long quadro_no_percurso = -1;     // the route's frame where it stopped, if any
    };

    // Called after each frame with the number of frames run so far.
    using AposQuadro = std::function<void(long quadro)>;

    // The tree must be prepared on a fresh save with nothing run in it yet.
    // `pasta` holds the route files (<id>_cristais.txt, <id>_saida.txt).
    JogoInteiro(motor::SceneTree& tree, std::string pasta, AposQuadro apos = {});

    Resultado jogar();
    // The star world's leg, on a tree prepared on a save that holds the
    // finished campaign (nothing run in the tree yet).
    Resultado jogar_estrela();

    // The campaign levels in the game's order, then the star challenges, that
    // have no route in `pasta` for the whole run: a level with crystals needs
    // its all-crystals route, one without any its exit route. While one is
    // listed the whole run cannot reach the end.
    static std::vector<std::string> fases_sem_percurso(const std::string& pasta);

    // The route file for a level or challenge id, or empty when none is
    // committed: "<id>_cristais.txt" first, else "<id>_saida.txt".
    static std::string arquivo_do_percurso(const std::string& pasta, const std::string& id);

private:
    bool _passo();
    bool _esperar(const std::function<bool()>& pronto, const std::string& o_que);
    bool _tecla(const std::string& acao);
    bool _clicar(motor::Control* controle);
    bool _fechar_historia();
    MapaMundo* _mapa();
    bool _entrar_pelo_mapa(int mundo, const std::string& id);
    void _semear_para(const std::string& id);
    // Plays level `id` by its route; `proxima` is the level its completion
    // leads on to (empty: a screen).
    bool _jogar_fase(const std::string& id, const std::string& cena, const std::string& proxima);
    bool _sair_da_fase(const std::string& id);
    bool _falhar(const std::string& fase, const std::string& texto);
    bool _comecar();
    bool _estrela();
    bool _conferir_save();
    Resultado _fim();

    motor::SceneTree& _tree;
    std::string _pasta;
    AposQuadro _apos;
    long _quadros = 0;
    std::chrono::steady_clock::time_point _inicio;
    std::map<std::string, int> _cristais_da_fase;  // crystals in each level's grid
    Resultado _r;
};
