#pragma once
// Dinamo: the boss of level 4-2, the plainest form of the boss frame: three
// standard pipes in rotation over three boss valves. Turning the three
// valves, each while its pipe is off, wins. ReiDosUrubus derives from it and
// replaces only its body.
#include <memory>

#include "scripts/chefes/chefe.hpp"

class Dinamo : public Chefe {
public:
    static constexpr double ESPACAMENTO = 22.0 * TILE;
    static constexpr const char* IMAGEM_CORPO = "arte/chefe/dinamo.png";
    static constexpr int QUADROS_CORPO = 2;
    static constexpr double FPS_CORPO = 8.0;
    // The body stands on the floor under the middle pipe.
    static constexpr double ALTURA_CORPO = 8.0;

    Dinamo();
    static std::unique_ptr<Dinamo> criar(motor::Vec2 pos);

    double intervalo = 2.5;
    int giradas = 0;  // valves turned

    void _ready() override;
    void _process(double dt) override;

protected:
    Dinamo(const std::string& nome);
    // Builds and adds the body "Corpo".
    virtual void _montar_corpo();
    void _ao_girar() override;

private:
    void _vitoria();
};
