/*
 * Holds a small colour value that can be read from hex text, given a new alpha or blended with
 * another colour, at compile time as well as at run time.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <string_view>

// One RGBA colour with 8 bits per channel.
struct Cor {
    // The default is fully transparent black, which hex also returns for text it can't read.
    uint8_t r = 0, g = 0, b = 0, a = 0;

    // "#rrggbb" or "#rrggbbaa"; anything malformed gives transparent.
    static constexpr Cor hex(std::string_view texto) {
        auto digito = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if (!texto.empty() && texto[0] == '#') texto.remove_prefix(1);
        if (texto.size() != 6 && texto.size() != 8) return Cor{};
        // Alpha starts at 255, so six digits give an opaque colour and only eight digits replace
        // it.
        uint8_t v[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < texto.size() / 2; ++i) {
            int alto = digito(texto[2 * i]), baixo = digito(texto[2 * i + 1]);
            if (alto < 0 || baixo < 0) return Cor{};
            v[i] = static_cast<uint8_t>(alto * 16 + baixo);
        }
        return Cor{v[0], v[1], v[2], v[3]};
    }

    constexpr Cor com_alfa(uint8_t alfa) const { return Cor{r, g, b, alfa}; }

    // Straight interpolation of all four channels, t in 0..1.
    static constexpr Cor entre(Cor de, Cor para, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        auto canal = [t](uint8_t x, uint8_t y) {
            // The cast cuts off decimals, so adding 0.5 rounds to nearest: 0 to 255 at t 0.5 gives
            // 127.5, stored as 128.
            return static_cast<uint8_t>(x + (static_cast<float>(y) - x) * t + 0.5f);
        };
        return Cor{canal(de.r, para.r), canal(de.g, para.g), canal(de.b, para.b), canal(de.a, para.a)};
    }

    constexpr bool operator==(const Cor&) const = default;
};
