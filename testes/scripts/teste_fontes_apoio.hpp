#pragma once
// A small headless stage for the fountain, valve, bridge, lever, gate and
// plate tests: a level node, Jogo, and the real player kept far away until a
// test walks her into a piece.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cenas/acoes_entrada.hpp"
#include "cenas/vezo_cena.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/character_body.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/sprite.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/apoio/estado_guardado.hpp"

namespace palco_fontes {

inline const motor::Vec2 LONGE{-2000, -2000};

// Some other body on the player's layer: pieces must not take it for her.
class Intruso : public motor::CharacterBody {
public:
    Intruso() {
        collision_layer = 2;
        add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle({10, 10})));
    }
};

// True when `n` is a plain picture showing the image at `caminho`.
inline bool mostra(motor::Node* n, const std::string& caminho) {
    auto* s = dynamic_cast<motor::Sprite*>(n);
    return s && s->texture && s->texture.get() == motor::TextureCache::load(caminho).get();
}

class Palco : public testing::Test {
protected:
    void SetUp() override {
        cenas::registrar_acoes(tree.input());
        tree.add_autoload(std::make_unique<Jogo>());
        auto raiz = std::make_unique<motor::Node2D>("Fase");
        cena = raiz.get();
        tree.set_current_scene(std::move(raiz));
    }

    template <typename T>
    T* por(std::unique_ptr<T> peca) {
        return cena->add_child(std::move(peca));
    }
    Vezo* vezo() {
        if (!_vezo) {
            auto v = cenas::vezo_cena();
            v->position = LONGE;
            _vezo = cena->add_child(std::move(v));
        }
        return _vezo;
    }
    // Puts a body at p, still, and runs one step.
    void levar(motor::Node2D* corpo, motor::Vec2 p) {
        corpo->position = p;
        if (auto* c = dynamic_cast<motor::CharacterBody*>(corpo)) c->velocity = {0, 0};
        tree.step();
    }
    // The player walks into a piece at p and away again.
    void visitar(motor::Vec2 p) {
        levar(vezo(), p);
        levar(vezo(), LONGE);
    }

    apoio::DadosTemporarios _dados{apoio::nome_do_teste()};
    motor::SceneTree tree;
    motor::Node* cena = nullptr;
    Vezo* _vezo = nullptr;
};

}  // namespace palco_fontes
