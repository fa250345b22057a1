/*
 * Named colours as compile-time constants, shared by the drawing code. desenho_vezo.cpp has
 * colours of its own, some with the same values as OURO, AGUA or MADEIRA, so a change here does
 * not reach her clothes.
 */
#pragma once
#include "cor.hpp"

// The game's shared colours: the interface palette and the town's materials.
struct Paleta {
    // Interface palette.
    static constexpr Cor CONTORNO = Cor::hex("#1a1024");
    static constexpr Cor OURO = Cor::hex("#f2d959");
    // Also the colour of the labels on the contact sheet.
    static constexpr Cor CREME = Cor::hex("#fbf7f1");
    // Also the shading under the puffs in DesenhoVezo::vapor_fx().
    static constexpr Cor LILAS = Cor::hex("#b5a7c2");
    static constexpr Cor LUZ = Cor::hex("#fff3a6");

    // The same value that fills a new Tela. Tela::pintar skips colours with zero alpha, so erasing
    // a pixel takes Tela::por.
    static constexpr Cor TRANSPARENTE = Cor{};
    // Mixed into the water colour for the bright surface row in DesenhoVezo::garrafa().
    static constexpr Cor BRANCO = Cor::hex("#ffffff");

    // Warm stone of the town.
    static constexpr Cor PEDRA_CLARA = Cor::hex("#e8c89a");
    static constexpr Cor PEDRA = Cor::hex("#c9a060");
    static constexpr Cor PEDRA_ESCURA = Cor::hex("#8a6442");
    static constexpr Cor TELHA = Cor::hex("#c4553a");
    static constexpr Cor TELHA_ESCURA = Cor::hex("#86352c");

    // Greenery.
    static constexpr Cor FOLHA_CLARA = Cor::hex("#9fd27a");
    static constexpr Cor FOLHA = Cor::hex("#5f9e5a");
    static constexpr Cor FOLHA_ESCURA = Cor::hex("#35684a");
    static constexpr Cor MATA = Cor::hex("#244a3c");

    // Earth.
    static constexpr Cor TERRA_CLARA = Cor::hex("#a8744c");
    static constexpr Cor TERRA = Cor::hex("#7a5038");
    static constexpr Cor TERRA_ESCURA = Cor::hex("#4e3128");

    // Water and steam.
    static constexpr Cor AGUA_CLARA = Cor::hex("#a8e4ef");
    static constexpr Cor AGUA = Cor::hex("#4fb0cf");
    static constexpr Cor AGUA_ESCURA = Cor::hex("#2a6f9a");
    // Near white with a violet tint, so puffs still stand apart from the BRANCO spot in the jet.
    static constexpr Cor VAPOR = Cor::hex("#f4f0fa");

    // Skies and far hills.
    static constexpr Cor SERRA_LONGE = Cor::hex("#9a8fc0");
    static constexpr Cor SERRA_PERTO = Cor::hex("#6f6aa6");
    static constexpr Cor NOITE = Cor::hex("#2c1d4a");
    static constexpr Cor NOITE_CLARA = Cor::hex("#4a3375");
    static constexpr Cor VIOLETA = Cor::hex("#7a4fa0");

    // Metals and wood.
    static constexpr Cor MADEIRA_CLARA = Cor::hex("#c08a56");
    static constexpr Cor MADEIRA = Cor::hex("#8c5a36");
    static constexpr Cor MADEIRA_ESCURA = Cor::hex("#5a3826");
    static constexpr Cor FERRO = Cor::hex("#6e6a78");
    static constexpr Cor FERRO_CLARO = Cor::hex("#a9a4b4");
    static constexpr Cor FERRO_ESCURO = Cor::hex("#3e3a4a");
    static constexpr Cor FERRUGEM = Cor::hex("#b5602e");
    static constexpr Cor MAGMA = Cor::hex("#ff7a2a");
    static constexpr Cor MAGMA_CLARO = Cor::hex("#ffd05a");
    static constexpr Cor ROSA = Cor::hex("#f0a0b8");
    static constexpr Cor VERMELHO = Cor::hex("#d8384a");
};
