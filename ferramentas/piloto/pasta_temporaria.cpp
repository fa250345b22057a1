/*
 * Has mkdtemp create a uniquely named folder, keeps its path only on success, and deletes it on
 * destruction.
 */
#include "ferramentas/piloto/pasta_temporaria.hpp"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

PastaTemporaria::PastaTemporaria(const std::string& prefixo) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    std::string nome = prefixo;
    // A slash would point into a subfolder, which mkdtemp does not create.
    for (char& c : nome)
        if (c == '/') c = '_';
    const std::string modelo = (base / (nome + "_XXXXXX")).string();
    // mkdtemp writes the final name over its argument, so it gets a writable, terminated copy.
    std::vector<char> texto(modelo.begin(), modelo.end());
    texto.push_back('\0');
    if (::mkdtemp(texto.data())) _caminho = texto.data();
}

PastaTemporaria::~PastaTemporaria() {
    std::error_code ec;
    if (!_caminho.empty()) std::filesystem::remove_all(_caminho, ec);
}
