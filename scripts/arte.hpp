#pragma once
// Arte: the picture functions every piece with a picture uses. Each call
// makes new nodes; the caller adds the result under its own piece and owns
// it from then on. Pictures are named "Visual", so pieces find them again
// by that name (to swap them with trocar or fade them with sumir).
#include <memory>
#include <string>

namespace motor {
class AnimatedSprite;
class Node;
class Particles;
class Sprite;
}  // namespace motor

class Arte {
public:
    static constexpr const char* NOME_VISUAL = "Visual";
    static constexpr const char* ANIMACAO = "default";
    static constexpr double DURACAO_SUMIR = 0.6;

    // The image with its bottom centre on the node's origin.
    static std::unique_ptr<motor::Sprite> sprite_base(const std::string& caminho);
    // The image centred on the node's origin.
    static std::unique_ptr<motor::Sprite> sprite_centro(const std::string& caminho);
    // A one-row strip cut into `quadros` equal frames (the remainder on the
    // right is never shown), looping at `fps`, already playing; bottom-centred
    // unless `centrado`.
    static std::unique_ptr<motor::AnimatedSprite> animado(const std::string& caminho, int quadros, double fps,
                                                          bool centrado = false);
    // A plain picture takes the image at `caminho`; anything else (an
    // animated picture, another node, none) is left alone.
    static void trocar(motor::Node* visual, const std::string& caminho);
    // An emitter of `quantidade` particles of arte/fx/<nome>.png living `vida`
    // seconds, standing still, fading from white to transparent over their
    // life. Callers set direction, speeds and the rest on the result.
    static std::unique_ptr<motor::Particles> particulas(const std::string& nome, int quantidade, double vida);
    // Fades the node out over `duracao` seconds, then frees it. None: nothing.
    static void sumir(motor::Node* visual, double duracao = DURACAO_SUMIR);
};
