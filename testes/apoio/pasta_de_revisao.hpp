#pragma once
// Frames and routes that tests keep for people to look at go to a folder of
// the build tree (<build>/<nome>), wherever the tests are started from.
#include <filesystem>
#include <string>

namespace apoio {

// <build>/<nome>, made when missing.
inline std::filesystem::path pasta_de_revisao(const std::string& nome) {
    const std::filesystem::path p = std::filesystem::path(VAPREIRA_ARTE_PADRAO).parent_path() / nome;
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p;
}

}  // namespace apoio
