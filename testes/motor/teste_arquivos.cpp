// Atomic writes never leave a torn file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "motor/platform/files.hpp"

using namespace motor;
namespace fs = std::filesystem;

namespace {
fs::path pasta_temporaria(const std::string& nome) {
    fs::path p = fs::temp_directory_path() / ("vapreira_" + nome + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}
}  // namespace

TEST(Arquivos, AtomicWriteReplacesAndReadsBack) {
    fs::path d = pasta_temporaria("escrita");
    std::string arq = (d / "a.json").string();
    ASSERT_TRUE(write_text_file_atomic(arq, "um"));
    ASSERT_TRUE(write_text_file_atomic(arq, "dois"));
    std::string lido;
    ASSERT_TRUE(read_text_file(arq, lido));
    EXPECT_EQ(lido, "dois");
    EXPECT_FALSE(fs::exists(arq + ".tmp"));
    fs::remove_all(d);
}

TEST(Arquivos, FailedWriteLeavesTheOldFileWhole) {
    fs::path d = pasta_temporaria("falha");
    std::string arq = (d / "a.json").string();
    ASSERT_TRUE(write_text_file_atomic(arq, "conteudo antigo"));
    fail_writes_after_bytes_for_tests(3);
    EXPECT_FALSE(write_text_file_atomic(arq, "conteudo novo e maior"));
    fail_writes_after_bytes_for_tests(-1);
    std::string lido;
    ASSERT_TRUE(read_text_file(arq, lido));
    EXPECT_EQ(lido, "conteudo antigo");
    EXPECT_FALSE(fs::exists(arq + ".tmp"));

    if (::geteuid() != 0) {  // root writes anywhere
        ::chmod(d.c_str(), 0555);
        EXPECT_FALSE(write_text_file_atomic(arq, "outro"));
        ::chmod(d.c_str(), 0755);
        ASSERT_TRUE(read_text_file(arq, lido));
        EXPECT_EQ(lido, "conteudo antigo");
    }
    fs::remove_all(d);
}

TEST(Arquivos, UnwritableFolderReportsFailure) {
    EXPECT_FALSE(write_text_file_atomic("/nao/existe/pasta/a.json", "x"));
    std::string lido;
    EXPECT_FALSE(read_text_file("/nao/existe/a.json", lido));
}

TEST(Arquivos, DataFolderFollowsXdg) {
    fs::path d = pasta_temporaria("xdg");
    ::setenv("XDG_DATA_HOME", d.c_str(), 1);
    std::string pasta = user_data_dir();
    EXPECT_EQ(pasta.rfind(d.string(), 0), 0u) << pasta;
    fs::remove_all(d);
}
