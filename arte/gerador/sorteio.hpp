#pragma once
#include <cmath>
#include <cstdint>

// Deterministic numbers: the same seed draws the same pictures on every machine.
class Sorteio {
public:
    explicit Sorteio(uint32_t semente) : _estado(semente * 2654435761u + 0x9e3779b9u) {}

    uint32_t proximo() {
        _estado ^= _estado << 13;
        _estado ^= _estado >> 17;
        _estado ^= _estado << 5;
        return _estado;
    }
    // Whole number in [de, ate].
    int inteiro(int de, int ate) { return de + static_cast<int>(proximo() % static_cast<uint32_t>(ate - de + 1)); }
    // Real number in [0, 1).
    float real() { return static_cast<float>(proximo() >> 8) / 16777216.0f; }

    // A stateless hash of a position, for textures.
    static uint32_t hash(int x, int y, uint32_t semente) {
        uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + semente * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return h ^ (h >> 16);
    }
    static float hash_real(int x, int y, uint32_t semente) {
        return static_cast<float>(hash(x, y, semente) >> 8) / 16777216.0f;
    }

    // Smooth 1-D value noise in [0, 1] that repeats every `periodo` px;
    // `passo` (the lattice spacing) must divide `periodo`.
    static float ruido(float x, int passo, int periodo, uint32_t semente) {
        int pontos = periodo / passo;
        float u = x / static_cast<float>(passo);
        int i = static_cast<int>(std::floor(u));
        float f = u - static_cast<float>(i);
        auto valor = [&](int k) { return hash_real(((k % pontos) + pontos) % pontos, 0, semente); };
        float s = f * f * (3.0f - 2.0f * f);
        return valor(i) + (valor(i + 1) - valor(i)) * s;
    }

private:
    uint32_t _estado;
};
