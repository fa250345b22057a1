#pragma once
// The scene table: each scene path maps to a factory that builds its root.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace motor {

class Node;

class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;
    using Table = std::map<std::string, Factory>;

    static void add(const std::string& path, Factory factory);
    static bool has(const std::string& path);
    // Builds the scene's root with its scene_file_path set; null if unknown.
    static std::unique_ptr<Node> instantiate(const std::string& path);
    static std::vector<std::string> paths();

    // The whole table, and the table put back as it was (tests that register
    // stand-in scenes restore the table they found).
    static Table snapshot();
    static void restore(Table table);
};

}  // namespace motor
