#pragma once
// Shared by the platform and push-piece tests: a level opened from a grid of
// testes/grades with the real builder and player, and small helpers to find
// the pieces it built.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/physics/character_body.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/platform/files.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/fase_teste.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace plataformas_teste {

// Every live node of type T under `raiz`, in tree order.
template <typename T>
std::vector<T*> pecas(motor::Node* raiz) {
    std::vector<T*> out;
    raiz->visit([&](motor::Node* n) {
        if (auto* t = dynamic_cast<T*>(n); t && !n->is_queued_for_deletion()) out.push_back(t);
    });
    return out;
}

// Some other body on the player's layer: the pieces must not take it for her.
class Intruso : public motor::CharacterBody {
public:
    Intruso() {
        collision_layer = 2;
        collision_mask = 0;
        add_child(std::make_unique<motor::CollisionShape>(motor::Shape2D::rectangle({10, 10})));
    }
};

// The level "1-1" built from testes/grades/<grade>.txt.
class FaseDeGrade : public JogoPreparado<> {
protected:
    void abrir_grade(const std::string& grade) {
        FaseTeste::registrar("1-1", grade);
        ASSERT_TRUE(arvore->change_scene_now(ConstrutorFase::caminho_da_fase("1-1")));
        ASSERT_NE(fase(), nullptr);
    }
    // A level scene of the game as it is registered.
    void abrir_fase(const std::string& id) {
        ASSERT_TRUE(arvore->change_scene_now(ConstrutorFase::caminho_da_fase(id)));
        ASSERT_NE(fase(), nullptr);
    }

    ConstrutorFase* fase() { return dynamic_cast<ConstrutorFase*>(arvore->current_scene()); }
    Vezo* vezo() { return fase() ? fase()->vezo.get() : nullptr; }
    // The piece of type T at `pos`, or null.
    template <typename T>
    T* peca_em(motor::Vec2 pos) {
        for (T* p : pecas<T>(fase()))
            if (p->position.distance_to(pos) < 1e-9) return p;
        return nullptr;
    }
};

}  // namespace plataformas_teste
