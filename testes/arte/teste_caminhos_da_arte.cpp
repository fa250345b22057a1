// Every picture path written out in the game's code is in the art manifest,
// so a piece never asks for a picture the generator does not draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

TEST(CaminhosDaArte, EveryPicturePathInTheCodeIsDrawn) {
    std::set<std::string> manifesto;
    {
        std::ifstream in(std::string(VAPREIRA_ARTE_PADRAO) + "/manifesto.txt");
        ASSERT_TRUE(in) << "no manifest in " << VAPREIRA_ARTE_PADRAO;
        std::string linha;
        while (std::getline(in, linha)) {
            if (linha.empty() || linha[0] == '#') continue;
            // Keeps the text before the first space as the path. A line without a space gives
            // npos, so the whole line is kept.
            manifesto.insert(linha.substr(0, linha.find(' ')));
        }
    }
    // The quotes must enclose the whole path, so one joined from several literals does not match.
    // The `re` delimiter is needed because the pattern contains `)"`, which would close a plain
    // raw string.
    const std::regex caminho(R"re("(arte/[A-Za-z0-9_/.-]+\.(png|jpg))")re");
    int vistos = 0;
    for (const char* pasta : {"scripts", "cenas"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(VAPREIRA_FONTE) / pasta)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".hpp") continue;
            std::ifstream in(e.path());
            std::stringstream texto;
            texto << in.rdbuf();
            // The matches hold iterators into this string, so it has to outlive the loop below.
            const std::string s = texto.str();
            for (std::sregex_iterator it(s.begin(), s.end(), caminho), fim; it != fim; ++it) {
                ++vistos;
                EXPECT_TRUE(manifesto.count((*it)[1])) << (*it)[1] << " (named in " << e.path().string()
                                                       << ") is not drawn by the art generator";
            }
        }
    }
    // Keeps the test from passing when the pattern matches next to nothing.
    EXPECT_GT(vistos, 10);
}
