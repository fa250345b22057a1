#pragma once
#include <map>
#include <string_view>

#include "tela.hpp"

// Reads a text pixel map: one character per pixel, rows separated by line
// breaks; '.' and ' ' are transparent, every other character is looked up in
// the palette. Blank lines before the first row and after the last are dropped.
class MapaPixels {
public:
    static Tela ler(std::string_view texto, const std::map<char, Cor>& paleta);
};
