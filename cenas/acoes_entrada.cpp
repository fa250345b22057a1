/*
 * Fills the engine's input map from one constant table. Each row pairs an action name with its
 * key, button and stick bindings, and the loop at the end adds the action and then binds them one
 * by one. Gameplay and menu actions have separate rows, so one physical input can serve several:
 * Space is bound to both pular and ui_accept.
 */
#include "cenas/acoes_entrada.hpp"

#include <SDL.h>

#include "motor/core/input.hpp"

namespace cenas {
namespace {
using motor::InputBinding;
using K = InputBinding::Kind;

InputBinding tecla(int code) { return {K::Key, code, 1}; }
InputBinding botao(int code) { return {K::JoyButton, code, 1}; }
// `dir` picks the half of the axis: -1 is left or up, 1 is right or down, so one stick axis can
// feed two opposite actions.
InputBinding eixo(int code, int dir) { return {K::JoyAxis, code, dir}; }
}  // namespace

void registrar_acoes(motor::Input& in) {
    struct Acao {
        const char* nome;
        // The list only refers to its elements, which live as long as the local table below; a row
        // must not outlive this function.
        std::initializer_list<InputBinding> ligacoes;
    };
    const Acao acoes[] = {
        {"mover_esquerda", {tecla(SDLK_a), tecla(SDLK_LEFT), botao(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                            eixo(SDL_CONTROLLER_AXIS_LEFTX, -1)}},
        {"mover_direita", {tecla(SDLK_d), tecla(SDLK_RIGHT), botao(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                           eixo(SDL_CONTROLLER_AXIS_LEFTX, 1)}},
        {"agachar", {tecla(SDLK_s), tecla(SDLK_DOWN), botao(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                     eixo(SDL_CONTROLLER_AXIS_LEFTY, 1)}},
        {"pular", {tecla(SDLK_SPACE), tecla(SDLK_k), botao(SDL_CONTROLLER_BUTTON_A)}},
        {"correr", {tecla(SDLK_LSHIFT), tecla(SDLK_RSHIFT), tecla(SDLK_j), botao(SDL_CONTROLLER_BUTTON_X)}},
        {"vapor", {tecla(SDLK_l), tecla(SDLK_LCTRL), tecla(SDLK_RCTRL), botao(SDL_CONTROLLER_BUTTON_B)}},
        // "controle: botão 3" is the fourth face button, counted from 0.
        {"pipoca", {tecla(SDLK_i), botao(SDL_CONTROLLER_BUTTON_Y)}},
        {"ui_cancel", {tecla(SDLK_ESCAPE), tecla(SDLK_AC_BACK), botao(SDL_CONTROLLER_BUTTON_BACK)}},
        {"ui_up", {tecla(SDLK_UP), botao(SDL_CONTROLLER_BUTTON_DPAD_UP)}},
        {"ui_down", {tecla(SDLK_DOWN), botao(SDL_CONTROLLER_BUTTON_DPAD_DOWN)}},
        {"ui_left", {tecla(SDLK_LEFT), botao(SDL_CONTROLLER_BUTTON_DPAD_LEFT)}},
        {"ui_right", {tecla(SDLK_RIGHT), botao(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)}},
        {"ui_accept", {tecla(SDLK_RETURN), tecla(SDLK_KP_ENTER), tecla(SDLK_SPACE), botao(SDL_CONTROLLER_BUTTON_A)}},
    };
    for (const Acao& a : acoes) {
        // Added first, so that bind names an action that is already there.
        in.add_action(a.nome);
        for (const InputBinding& b : a.ligacoes) in.bind(a.nome, b);
    }
}

}  // namespace cenas
