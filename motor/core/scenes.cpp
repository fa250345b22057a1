/*
 * Keeps one process-wide map from scene path to factory and builds a scene root from it on
 * request; the other calls read, copy or replace that same map.
 */
#include "motor/core/scenes.hpp"

#include "motor/core/node.hpp"

namespace motor {
namespace {
// Built on first use, so a scene may be registered during static initialisation without depending
// on the order of files.
Scenes::Table& table() {
    static Scenes::Table t;
    return t;
}
}  // namespace

void Scenes::add(const std::string& path, Factory factory) { table()[path] = std::move(factory); }

bool Scenes::has(const std::string& path) { return table().count(path) > 0; }

std::unique_ptr<Node> Scenes::instantiate(const std::string& path) {
    auto it = table().find(path);
    if (it == table().end()) return nullptr;
    std::unique_ptr<Node> root = it->second();
    if (root) {
        root->scene_file_path = path;
        // A name set by the factory wins; otherwise "a/b/cave" gives "cave".
        if (root->name().empty()) {
            size_t slash = path.rfind('/');
            root->set_name(slash == std::string::npos ? path : path.substr(slash + 1));
        }
    }
    return root;
}

std::vector<std::string> Scenes::paths() {
    std::vector<std::string> out;
    for (auto& [p, _] : table()) out.push_back(p);
    return out;
}

Scenes::Table Scenes::snapshot() { return table(); }

void Scenes::restore(Table t) { table() = std::move(t); }

}  // namespace motor
