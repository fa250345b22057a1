#pragma once
// Chefe: what every boss shares. A boss has no hit points: its fight is a
// timed puzzle of parts, and solving it runs the victory sequence, whose
// last step emits `derrotado` for the level run.
//
// How a new boss uses it:
//   - derive from Chefe, pass its name and its station spacing (its own
//     ESPACAMENTO constant) to the constructor;
//   - in _ready(), build its parts as its own children. Pipe bosses call
//     _montar_estacoes(mouth height, pipe factory, with valves or not):
//     pipe i at (x_da_estacao(i), mouth height), then boss valve i under it
//     (its `cano` set, `girada` calling _ao_girar()), listed in `canos` and
//     `valvulas`. A boss with the pipe rotation then calls
//     _iniciar_rodizio() (the left pipe on) and, every frame while not
//     `vencido`, _rodar_canos(dt, interval);
//   - override _ao_girar() to count turned valves;
//   - when the puzzle is solved, call _vencer(clean-up). The clean-up marks
//     the boss's own phase won (where it has one) and removes the parts it
//     names (_remover_estacoes(), _sumir_corpo(), ...); _vencer then does
//     the rest, once: the player's victory pose, the checkpoint cleared,
//     the save, and `derrotado`.
//   - register its glyph in the level builder's legend.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/core/node2d.hpp"
#include "scripts/construtor_fase.hpp"

class Cano;
class ValvulaChefe;

class Chefe : public motor::Node2D, public ConstrutorFase::Derrotavel {
public:
    static constexpr double TILE = 16.0;
    static constexpr int ESTACOES = 3;
    // Mouth heights above the boss's origin.
    static constexpr double ALTURA_CANO_PADRAO = -6.0 * TILE;
    static constexpr double ALTURA_CANO_ALTO = -13.0 * TILE;
    static constexpr const char* CORPO = "Corpo";

    using FabricaCano = std::function<std::unique_ptr<Cano>(motor::Vec2 boca)>;

    Chefe(const std::string& nome, double espacamento);

    // Station i (0 left, 1 middle, 2 right) lies (i - 1) spacings from the
    // boss's origin.
    static double x_da_estacao(int i, double espacamento) { return (i - 1) * espacamento; }
    double estacao(int i) const { return x_da_estacao(i, _espacamento); }
    double espacamento() const { return _espacamento; }

    // In station order, left to right.
    std::vector<motor::Handle<Cano>> canos;
    std::vector<motor::Handle<ValvulaChefe>> valvulas;
    // The pipe rotation: the lit pipe and its timer. Bosses with other
    // phases may count their own intervals on them.
    int indice = 0;
    double tempo_fase = 0.0;
    // Set by the victory sequence; every-frame logic stops on it.
    bool vencido = false;

protected:
    // The three stations, in order: pipe i from `fazer` at its mouth, then,
    // `com_valvulas`, boss valve i on the boss's height reading it.
    void _montar_estacoes(double altura_cano, const FabricaCano& fazer, bool com_valvulas);
    // The rotation starts: timer 0, the left pipe on.
    void _iniciar_rodizio();
    // One frame of the rotation: when the timer reaches `intervalo` (the
    // overshoot dropped), the lit pipe goes off and the next one, left to
    // right and round again, comes on. True when it moved.
    bool _rodar_canos(double dt, double intervalo);
    void _ligar_canos(bool ligar);
    // Pipes off and removed, valves removed (a valve no later than its pipe).
    void _remover_estacoes();
    // The body "Corpo" fades out, then goes.
    void _sumir_corpo();
    // Pipe i, or none when it is gone.
    Cano* _cano(int i) const;

    // A boss valve turned.
    virtual void _ao_girar() {}

    // The victory sequence, once per fight: `vencido`, then `limpar` (the
    // boss's own mark and clean-up), the victory pose of the player in the
    // group "vezo" if there is one, the checkpoint cleared, the save, and
    // last `derrotado`. Nothing, while that player has died.
    void _vencer(const std::function<void()>& limpar = {});

private:
    double _espacamento;
};
