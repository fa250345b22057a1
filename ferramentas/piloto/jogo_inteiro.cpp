/*
 * Plays the game from the world map on, with key presses and clicks on the map and in the star
 * world, and recorded routes inside the levels. jogar plays the campaign and goes on to _estrela,
 * while jogar_estrela starts at that second half; both begin with _comecar and return through
 * _fim. The helpers share the frame count _quadros and the result _r: a step that fails writes its
 * reason into _r and returns false, which its callers pass up. A level's seed has to be set before
 * its scene opens, so _semear_para runs ahead of the key, click or level exit that leads there.
 */
#include "ferramentas/piloto/jogo_inteiro.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "cenas/cena_inicial.hpp"
#include "ferramentas/piloto/reproducao.hpp"
#include "motor/core/input.hpp"
#include "motor/core/input_event.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/files.hpp"
#include "motor/ui/button.hpp"
#include "motor/ui/gui.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/estrela_hub.hpp"
#include "scripts/jogo.hpp"
#include "scripts/mapa_mundo.hpp"
#include "scripts/modal_historia.hpp"

namespace fs = std::filesystem;

namespace {
// Looks at direct children only and returns the first of type T. A null parent gives null, so the
// result of _mapa() can be passed in unchecked.
template <typename T>
T* filho_do_tipo(const motor::Node* no) {
    if (!no) return nullptr;
    for (const auto& f : no->children())
        if (auto* t = dynamic_cast<T*>(f.get())) return t;
    return nullptr;
}

// Level ids have hyphens and route files underscores: "2-2" becomes "2_2". The parameter is a
// copy, so the caller's id keeps its hyphen.
std::string com_sublinhado(std::string id) {
    std::replace(id.begin(), id.end(), '-', '_');
    return id;
}
}  // namespace

JogoInteiro::JogoInteiro(motor::SceneTree& tree, std::string pasta, AposQuadro apos)
    : _tree(tree), _pasta(std::move(pasta)), _apos(std::move(apos)) {}

// The crystal route is tried first and wins when both files exist: "2-2" looks for
// 2_2_cristais.txt, then 2_2_saida.txt. An empty string means neither is there, and callers test
// for it.
std::string JogoInteiro::arquivo_do_percurso(const std::string& pasta, const std::string& id) {
    for (const char* tipo : {"_cristais.txt", "_saida.txt"}) {
        fs::path p = fs::path(pasta) / (com_sublinhado(id) + tipo);
        if (fs::is_regular_file(p)) return p.string();
    }
    return {};
}

// Returns false so that a caller can record the failure and leave in one statement. An empty fase
// drops the "level: " prefix and also clears the level in the result.
bool JogoInteiro::_falhar(const std::string& fase, const std::string& texto) {
    _r.ok = false;
    _r.fase = fase;
    _r.mensagem = (fase.empty() ? "" : fase + ": ") + texto;
    return false;
}

// The count goes up before the callback, so the first frame stepped is reported as 1. The constant
// true lets _tecla and _clicar end with this call.
bool JogoInteiro::_passo() {
    _tree.step();
    ++_quadros;
    if (_apos) _apos(_quadros);
    return true;
}

// Steps frames until pronto holds. The condition is tested before each step, so one that already
// holds costs no frame; after ESPERA_MAXIMA frames the run fails with a message that tells where
// the game stands.
bool JogoInteiro::_esperar(const std::function<bool()>& pronto, const std::string& o_que) {
    for (long i = 0; i < ESPERA_MAXIMA; ++i) {
        if (pronto()) return true;
        _passo();
    }
    // The loop tests before it steps, so the state left by its last frame is still untested here.
    if (pronto()) return true;
    std::string onde = _tree.current_scene_path();
    // _indice counts from zero and the message from one: index 8 is reported as point 9.
    if (MapaMundo* mapa = _mapa())
        onde += ", standing on point " + std::to_string(mapa->_indice + 1) + " ('" + mapa->texto_fase() + "')";
    return _falhar(_r.fase, "frame " + std::to_string(_quadros) + ": waited " + std::to_string(ESPERA_MAXIMA) +
                                " frames for " + o_que + "; the game is on " + onde);
}

// A press and a release of the action's key, as the window delivers them,
// then one frame.
bool JogoInteiro::_tecla(const std::string& acao) {
    // The first key bound to the action is used and bindings of other kinds are passed over; a key
    // still at 0 after the loop means there was none.
    motor::InputEvent e;
    for (const auto& b : _tree.input().bindings(acao))
        if (b.kind == motor::InputBinding::Kind::Key) {
            e.key = b.code;
            break;
        }
    if (e.key == 0) return _falhar(_r.fase, "the action '" + acao + "' has no key");
    e.type = motor::InputEvent::Type::Key;
    e.pressed = true;
    _tree.push_input(e);
    e.pressed = false;
    // The same event object serves for the release, so its action list is emptied before it is
    // pushed again. Both events go in before the single frame is stepped.
    e.actions.clear();
    _tree.push_input(e);
    return _passo();
}

// A left click on the middle of a control, where it lies on screen, then one
// frame.
bool JogoInteiro::_clicar(motor::Control* controle) {
    // The click point is worked out from the control's size and transform, so the layout is
    // brought up to date first. For a control of 200 by 60 the local point is (100, 30), which the
    // transform then takes to the screen.
    _tree.server<motor::Gui>().layout(_tree);
    motor::InputEvent e;
    e.type = motor::InputEvent::Type::MouseButton;
    e.button = 1;
    e.position = motor::Gui::screen_transform(controle).xform(controle->size() * 0.5);
    e.pressed = true;
    _tree.push_input(e);
    e.pressed = false;
    _tree.push_input(e);
    return _passo();
}

// Null whenever another scene is open. Callers ask again after stepping frames instead of keeping
// the pointer, since a scene change replaces the map.
MapaMundo* JogoInteiro::_mapa() {
    if (_tree.current_scene_path() != MapaMundo::CENA_MAPA) return nullptr;
    return dynamic_cast<MapaMundo*>(_tree.current_scene());
}

bool JogoInteiro::_fechar_historia() {
    // Only for a map on which the story is due: it first waits for the modal to appear, and fails
    // if it never does.
    MapaMundo* mapa = _mapa();
    if (!_esperar([&] { return filho_do_tipo<ModalHistoria>(mapa) != nullptr; }, "the opening story over the map"))
        return false;
    ModalHistoria* historia = filho_do_tipo<ModalHistoria>(mapa);
    if (!historia->comecar()) return _falhar("", "the opening story has no 'Começar' button");
    if (!_clicar(historia->comecar())) return false;
    // The map is looked up anew each frame. If it has gone meanwhile, filho_do_tipo gets null and
    // the story counts as closed.
    return _esperar([&] { return filho_do_tipo<ModalHistoria>(_mapa()) == nullptr; },
                    "the opening story to close after 'Começar'");
}

// On the world map: walks to the world with the walk keys, picks the level
// with the up/down keys and enters with the jump key. The map shows the
// opening story each time it opens until "Não mostrar mais" is ticked; a
// player closes it with "Começar" first.
bool JogoInteiro::_entrar_pelo_mapa(int mundo, const std::string& id) {
    // True only on the map with its walker at rest. It is tested before each walk key, so that
    // _indice is read at a point and not on the way between two.
    auto parado = [&] { return _mapa() && !_mapa()->_andando; };
    if (!_esperar(parado, "the world map, standing")) return false;
    if (filho_do_tipo<ModalHistoria>(_mapa()) && !_fechar_historia()) return false;
    // One key press per pass, then a new wait: from index 0 to index 3 takes three presses to the
    // right, and the fourth pass leaves the loop. The limit allows TOTAL_PONTOS + 1 presses before
    // the run fails, so a walker that is blocked cannot loop forever.
    for (int passos = 0;; ++passos) {
        if (!_esperar(parado, "the world map, standing")) return false;
        MapaMundo* mapa = _mapa();
        if (mapa->_indice == mundo) break;
        if (passos > MapaMundo::TOTAL_PONTOS)
            return _falhar(id, "frame " + std::to_string(_quadros) + ": the map's walker does not reach point " +
                                   std::to_string(mundo + 1));
        if (!_tecla(mapa->_indice < mundo ? "mover_direita" : "mover_esquerda")) return false;
    }
    const auto& fases = MapaMundo::MUNDOS[mundo].fases;
    // A point with an empty level list skips the choice and is entered as it is. Otherwise there
    // are at most as many presses as levels: with three levels, a fourth mismatch fails.
    for (size_t tentativas = 0; !fases.empty() && fases[_mapa()->_fase].id != id; ++tentativas) {
        if (tentativas >= fases.size())
            return _falhar(id, "frame " + std::to_string(_quadros) + ": the map does not offer the level");
        if (!_tecla("ui_down")) return false;
    }
    // Returns after the frame of the key press, without waiting for the scene to open; the callers
    // wait for the scene they expect.
    return _tecla("pular");
}

// Every scene opened by path from now on starts from the seed of the route
// for level `id`, so the level opens as its route was found (the screens
// between draw nothing). Without a readable route, the default seed: the
// run stops when it gets there anyway.
void JogoInteiro::_semear_para(const std::string& id) {
    uint64_t semente = motor::Random::DEFAULT_SEED;
    const std::string arquivo = arquivo_do_percurso(_pasta, id);
    std::string texto, erro;
    Percurso percurso;
    if (!arquivo.empty() && motor::read_text_file(arquivo, texto) && Percurso::ler(texto, percurso, erro))
        semente = percurso.semente;
    _tree.use_fixed_seed(semente);
}

// Waits for the level to open, plays its route to the end, records the win and waits until the
// level is left. The caller must already have set the seed and started the way into the scene.
bool JogoInteiro::_jogar_fase(const std::string& id, const std::string& cena, const std::string& proxima) {
    _r.fase = id;
    if (!_esperar([&] { return _tree.current_scene_path() == cena; }, id + " (" + cena + ") to open")) return false;
    if (auto* fase = dynamic_cast<ConstrutorFase*>(_tree.current_scene())) {
        // Counts the 'C' cells of the grid, capped at the slots a level has. _estrela uses the
        // number later to name the slots that were not taken.
        int n = 0;
        for (const std::string& linha : ConstrutorFase::_ler_mapa(fase->mapa))
            n += static_cast<int>(std::count(linha.begin(), linha.end(), 'C'));
        _cristais_da_fase[id] = std::min(n, Jogo::CRISTAIS_POR_FASE);
    }
    const std::string arquivo = arquivo_do_percurso(_pasta, id);
    if (arquivo.empty())
        return _falhar(id, "no route committed for level " + id + " (reached at frame " + std::to_string(_quadros) +
                               "; looked for " + com_sublinhado(id) + "_cristais.txt and " + com_sublinhado(id) +
                               "_saida.txt in " + _pasta + ")");
    std::string texto, erro;
    Percurso percurso;
    if (!motor::read_text_file(arquivo, texto) || !Percurso::ler(texto, percurso, erro))
        return _falhar(id, arquivo + ": " + (erro.empty() ? "cannot be read" : erro));
    // The route counts its own frames, while _quadros runs through the whole game: with 5000
    // frames behind it, frame 120 of the route is reported as 5120.
    const long inicio = _quadros;
    Reproducao::Resultado r = Reproducao::tocar_aberta(_tree, percurso, [&](long q) {
        _quadros = inicio + q;
        if (_apos) _apos(_quadros);
    });
    _quadros = inicio + r.quadros;
    // Filled in before the outcome is tested, so a failure keeps the route's name and frame in the
    // result. After a win they go back to empty and -1.
    _r.percurso = fs::path(arquivo).filename().string();
    _r.quadro_no_percurso = r.quadros;
    // Two ways to fail: the replay stopped with an error of its own, or it played every command
    // and the level was still not completed.
    if (!r.ok || !r.concluida)
        return _falhar(id, "run frame " + std::to_string(_quadros) + " (frame " + std::to_string(r.quadros) +
                               " of " + fs::path(arquivo).filename().string() + "): " +
                               (r.ok ? "the route ended without completing the level" : r.mensagem));
    _r.vencidas.push_back(id);
    _r.percurso.clear();
    _r.quadro_no_percurso = -1;
    // Done before the level is left, because the next one may open straight from it with no stop
    // at the map. The challenges pass an empty proxima, which leaves the seed alone.
    if (!proxima.empty()) _semear_para(proxima);
    return _sair_da_fase(id);
}

// The level leads on by itself (the next level or the world map); the
// route's held actions are let go, as a player lets go of the keys.
bool JogoInteiro::_sair_da_fase(const std::string& id) {
    _tree.input().release_all();
    // A copy of the path, to compare with while the tree changes scenes. Any other scene ends the
    // wait; whether it is the right one is found out by the caller's next wait.
    const std::string cena = _tree.current_scene_path();
    return _esperar([&] { return _tree.current_scene_path() != cena; }, id + " to lead on after its completion");
}

// Lists the ids that lack a route the whole run can use, campaign first and then the challenges;
// an empty list means none is lacking. Routes are judged by file name only and are not read here.
std::vector<std::string> JogoInteiro::fases_sem_percurso(const std::string& pasta) {
    // The whole run takes every crystal, so a level with crystals needs the
    // route that takes them all; an exit route does for a level without any.
    // The level is opened in a tree of its own to read its grid.
    motor::SceneTree tree;
    cenas::preparar(tree);
    auto tem_cristais = [&](const std::string& cena) {
        // In doubt the answer is yes: a scene that does not open, or is not a ConstrutorFase,
        // counts as having crystals, so an exit route alone is not enough for it.
        if (!tree.change_scene_now(cena)) return true;
        auto* fase = dynamic_cast<ConstrutorFase*>(tree.current_scene());
        if (!fase) return true;
        for (const std::string& linha : ConstrutorFase::_ler_mapa(fase->mapa))
            if (linha.find('C') != std::string::npos) return true;
        return false;
    };
    std::vector<std::pair<std::string, std::string>> jogadas;  // id, scene
    for (std::string_view v : Jogo::ORDEM_FASES) jogadas.emplace_back(v, MapaMundo::caminho_da_fase(v));
    for (int i = 1; i <= EstrelaHub::TOTAL; ++i)
        jogadas.emplace_back(EstrelaHub::id_desafio(i), EstrelaHub::caminho_desafio(i));
    std::vector<std::string> faltam;
    for (const auto& [id, cena] : jogadas) {
        const std::string arquivo = arquivo_do_percurso(pasta, id);
        const bool todos = arquivo.ends_with("_cristais.txt");
        // The order of the tests keeps this cheap: a level is opened only when its exit route is
        // all there is. With just 2_2_saida.txt, "2-2" is listed if its grid has a 'C' and left
        // out if it has none.
        if (arquivo.empty() || (!todos && tem_cristais(cena))) faltam.push_back(id);
    }
    return faltam;
}

// Clears what an earlier run left in the object, so each run counts from frame zero. The check for
// Jogo comes here because both entry points use the instance right afterwards.
bool JogoInteiro::_comecar() {
    _inicio = std::chrono::steady_clock::now();
    _r = {};
    _quadros = 0;
    _cristais_da_fase.clear();
    if (!Jogo::instancia()) return _falhar("", "no Jogo in the tree");
    return true;
}

// Both entry points leave through here, on failure too, so a failed run also carries its frames
// and seconds.
JogoInteiro::Resultado JogoInteiro::_fim() {
    _r.quadros = _quadros;
    _r.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - _inicio).count();
    return _r;
}

JogoInteiro::Resultado JogoInteiro::jogar() {
    if (!_comecar()) return _fim();
    Jogo* jogo = Jogo::instancia();
    // Needs an empty save: crystals or wins already in it would count at the end without having
    // been played for.
    if (!jogo->fases_concluidas.empty() || !jogo->estrelas_vencidas.empty() || !jogo->cristais.empty()) {
        _falhar("", "the save is not fresh");
        return _fim();
    }
    if (!_tree.change_scene_now(MapaMundo::CENA_MAPA) || !_fechar_historia()) return _fim();

    // The campaign, in the game's order.
    for (std::string_view v : Jogo::ORDEM_FASES) {
        const std::string id(v);
        // The map is used only when the game is on it. If the previous level led straight into
        // this one, _jogar_fase has already set the seed and there is nothing to choose.
        if (_mapa()) {
            _semear_para(id);
            int mundo = -1;
            // The search covers the points before the star point and ends with the first one that
            // lists the level.
            for (int m = 0; m < MapaMundo::PONTO_ESTRELA && mundo < 0; ++m)
                for (const auto& f : MapaMundo::MUNDOS[m].fases)
                    if (f.id == id) mundo = m;
            _r.fase = id;
            if (!_entrar_pelo_mapa(mundo, id)) return _fim();
        }
        if (!_jogar_fase(id, ConstrutorFase::caminho_da_fase(id), Jogo::proxima_fase(id))) return _fim();
    }
    _r.fase.clear();
    if (!_esperar([&] { return _mapa() != nullptr; }, "the world map after the campaign")) return _fim();
    // The return value is not needed: _estrela has already put the outcome into _r, which _fim
    // returns.
    _estrela();
    return _fim();
}

// Starts from a save that has the campaign's crystals but no challenge won and no suit. No level
// has been played by then, so _cristais_da_fase is empty, and a locked star world is reported by
// its totals without naming slots.
JogoInteiro::Resultado JogoInteiro::jogar_estrela() {
    if (!_comecar()) return _fim();
    Jogo* jogo = Jogo::instancia();
    if (!jogo->estrelas_vencidas.empty() || jogo->traje_aguadeira) {
        _falhar("", "the save already holds star challenges won");
        return _fim();
    }
    if (!_tree.change_scene_now(MapaMundo::CENA_MAPA)) {
        _falhar("", "the world map does not open");
        return _fim();
    }
    // The story is awaited only if the save has not marked it as seen; waiting for a modal that
    // does not come would use up the whole wait and fail the run.
    if (!jogo->historia_vista && !_fechar_historia()) return _fim();
    _estrela();
    return _fim();
}

// From the world map after the campaign: the 51 crystals open the ninth
// point; for each challenge the map's keys enter the star world, its button
// opens the challenge and the route wins it; the thirteenth earns the suit.
bool JogoInteiro::_estrela() {
    Jogo* jogo = Jogo::instancia();
    if (!jogo->estrela_desbloqueada()) {
        std::string faltam;
        // Slots are named level#slot, counted from zero, as in "2-2#0". A level with no entry in
        // the save has all its counted slots listed.
        for (const auto& [fase, n] : _cristais_da_fase) {
            auto it = jogo->cristais.find(fase);
            for (int i = 0; i < n; ++i)
                if (it == jogo->cristais.end() || !it->second[i]) faltam += " " + fase + "#" + std::to_string(i);
        }
        return _falhar("", "frame " + std::to_string(_quadros) + ": the star world is still locked, " +
                               std::to_string(jogo->total_cristais()) + " of " +
                               std::to_string(Jogo::CRISTAIS_DA_CAMPANHA) + " crystals" +
                               (faltam.empty() ? "" : "; slots not taken:" + faltam));
    }
    // Each pass starts on the world map again, so a challenge has to lead back there once it is
    // won. Challenges count from 1 and the hub's buttons from 0, hence the i - 1 below and the
    // size check before it.
    for (int i = 1; i <= EstrelaHub::TOTAL; ++i) {
        const std::string id = EstrelaHub::id_desafio(i);
        _r.fase = id;
        if (!_entrar_pelo_mapa(MapaMundo::PONTO_ESTRELA, id)) return false;
        if (!_esperar([&] { return _tree.current_scene_path() == MapaMundo::CENA_ESTRELA; }, "the star world"))
            return false;
        auto* hub = dynamic_cast<EstrelaHub*>(_tree.current_scene());
        if (!hub || hub->botoes().size() < static_cast<size_t>(i))
            return _falhar(id, "frame " + std::to_string(_quadros) + ": the star world shows no 'Selo " +
                                   std::to_string(i) + "' button");
        // Set after the hub has opened and before the click, so that the challenge is the next
        // scene to open with this seed.
        _semear_para(id);
        if (!_clicar(hub->botoes()[i - 1])) return false;
        if (!_jogar_fase(id, EstrelaHub::caminho_desafio(i), "")) return false;
    }
    _r.fase.clear();
    if (!jogo->traje_aguadeira)
        return _falhar("", "frame " + std::to_string(_quadros) +
                               ": the 13 challenges are won but the suit was not earned");
    // ok becomes true only after the save file and the reloaded game have passed as well.
    if (!_conferir_save()) return false;
    _r.ok = true;
    _r.mensagem = std::to_string(_r.vencidas.size()) + " levels and challenges won, the suit earned, in " +
                  std::to_string(_quadros) + " frames";
    return true;
}

// At the end: the save file holds the whole game (the 18 levels, the
// campaign's 51 crystals, the 13 challenges, the suit), and the game
// reloaded from it shows the same: the map on its open ninth point, the hub
// ticking every challenge and telling of the suit.
bool JogoInteiro::_conferir_save() {
    std::string texto;
    if (!motor::read_text_file(Jogo::caminho_save(), texto))
        return _falhar("", "the save file " + Jogo::caminho_save() + " cannot be read at the end");
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test instead of throwing.
    const nlohmann::json save = nlohmann::json::parse(texto, nullptr, false);
    if (!save.is_object()) return _falhar("", "the save file at the end is not a JSON object");
    // A missing key, or one that is not an array, counts as the id not being there.
    auto tem = [&](const char* chave, const std::string& id) {
        auto it = save.find(chave);
        if (it == save.end() || !it->is_array()) return false;
        return std::find(it->begin(), it->end(), nlohmann::json(id)) != it->end();
    };
    std::string falta;
    int cristais = 0;
    for (std::string_view v : Jogo::ORDEM_FASES) {
        const std::string id(v);
        if (!tem("fases_concluidas", id)) falta += " level " + id + ",";
        auto c = save.find("cristais");
        // A level without a crystal list adds nothing here; the shortfall shows up in the total
        // compared after the loop.
        if (c == save.end() || !c->is_object() || !c->contains(id) || !(*c)[id].is_array()) continue;
        // The type is tested before get<bool>, which throws on any other type; a slot that is not
        // a boolean counts as not taken.
        for (const auto& slot : (*c)[id]) cristais += slot.is_boolean() && slot.get<bool>() ? 1 : 0;
    }
    if (cristais != Jogo::CRISTAIS_DA_CAMPANHA)
        falta += " crystals (" + std::to_string(cristais) + " of " + std::to_string(Jogo::CRISTAIS_DA_CAMPANHA) +
                 " in the campaign's slots),";
    for (int i = 1; i <= EstrelaHub::TOTAL; ++i)
        if (!tem("estrelas_vencidas", EstrelaHub::id_desafio(i))) falta += " challenge " + EstrelaHub::id_desafio(i) + ",";
    auto traje = save.find("traje_aguadeira");
    if (traje == save.end() || *traje != true) falta += " the suit,";
    if (!falta.empty()) {
        // Each entry ends in a comma, so the last one is cut off: " level 2-2, the suit," becomes
        // " level 2-2, the suit".
        falta.pop_back();
        return _falhar("", "frame " + std::to_string(_quadros) + ": the save file at the end lacks" + falta);
    }

    // The game reads its save file again, as when it starts.
    Jogo* jogo = Jogo::instancia();
    // Loaded before the map is reopened, so the new map and hub are built from what the file
    // holds.
    jogo->carregar();
    if (!_tree.change_scene_now(MapaMundo::CENA_MAPA)) return _falhar("", "the world map does not reopen");
    _passo();
    MapaMundo* mapa = _mapa();
    if (!mapa || mapa->_indice != MapaMundo::PONTO_ESTRELA || !jogo->estrela_desbloqueada())
        return _falhar("", "frame " + std::to_string(_quadros) +
                               ": reloaded, the map does not stand on the open ninth point (it shows '" +
                               (mapa ? mapa->texto_fase() : std::string("no map")) + "')");
    // No level is named, as the star world is entered at the point itself. If the story shows
    // again on the reopened map, _entrar_pelo_mapa closes it first.
    if (!_entrar_pelo_mapa(MapaMundo::PONTO_ESTRELA, "") ||
        !_esperar([&] { return _tree.current_scene_path() == MapaMundo::CENA_ESTRELA; }, "the reloaded star world"))
        return false;
    auto* hub = dynamic_cast<EstrelaHub*>(_tree.current_scene());
    std::string sem_marca;
    // Without a hub the list is empty, so every challenge counts as unticked and the function
    // returns before hub is used below.
    const auto botoes = hub ? hub->botoes() : std::vector<motor::Button*>{};
    // The text must match what texto_botao gives now and also contain the mark; equality alone
    // would pass if both texts lacked it.
    for (int i = 1; i <= EstrelaHub::TOTAL; ++i)
        if (static_cast<int>(botoes.size()) < i || botoes[i - 1]->text != EstrelaHub::texto_botao(i) ||
            botoes[i - 1]->text.find(EstrelaHub::MARCA) == std::string::npos)
            sem_marca += " " + std::to_string(i);
    if (!sem_marca.empty())
        return _falhar("", "frame " + std::to_string(_quadros) + ": reloaded, the hub does not tick Selo" + sem_marca);
    const auto linhas = hub->linhas();
    // Both are needed: the suit flag as loaded from the file, and the hub's status line among
    // those it shows.
    if (!jogo->traje_aguadeira || std::find(linhas.begin(), linhas.end(), EstrelaHub::linha_status()) == linhas.end())
        return _falhar("", "frame " + std::to_string(_quadros) + ": reloaded, the hub does not tell of the suit");
    return true;
}
