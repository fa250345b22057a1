// Atomic writes never leave a torn or misdirected file; reads take only a
// regular file up to a cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "motor/core/log.hpp"
#include "motor/platform/files.hpp"
#include "testes/apoio/arquivos_teste.hpp"
#include "testes/apoio/estado_guardado.hpp"

using namespace motor;
namespace fs = std::filesystem;

namespace {
// The pid keeps test processes running at the same time apart, and the first remove_all clears
// what an ended run with the same pid left. Asking twice for one name empties the first folder, so
// a test that needs two at once gives them different names.
fs::path pasta_temporaria(const std::string& nome) {
    fs::path p = fs::temp_directory_path() / ("vapreira_" + nome + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// The stream is a temporary, closed at the end of the statement, so the text is in the file before
// the caller goes on.
void escrever(const fs::path& p, const std::string& texto) { std::ofstream(p, std::ios::binary) << texto; }

std::string ler(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names of a folder's entries, sorted.
std::vector<std::string> entradas(const fs::path& d) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(d)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The steps of the atomic writes while it lives.
struct Passos {
    std::vector<std::string> lista;
    Passos() {
        // The observer keeps a pointer to this object, so it must be taken out before the object
        // goes; the destructor does that.
        observe_writes_for_tests([this](const std::string& p) { lista.push_back(p); });
    }
    ~Passos() {
        observe_writes_for_tests({});
        // Clears the planned suffixes too, though a test sets those itself, so that a later test
        // does not get its temporary names from this one.
        set_temp_suffixes_for_tests({});
    }
};
}  // namespace

TEST(Arquivos, AtomicWriteReplacesAndReadsBack) {
    fs::path d = pasta_temporaria("escrita");
    std::string arq = (d / "a.json").string();
    ASSERT_TRUE(write_text_file_atomic(arq, "um"));
    ASSERT_TRUE(write_text_file_atomic(arq, "dois"));
    std::string lido;
    ASSERT_TRUE(read_text_file(arq, lido));
    EXPECT_EQ(lido, "dois");
    EXPECT_EQ(entradas(d), std::vector<std::string>{"a.json"}) << "no temporary file left";
    fs::remove_all(d);
}

TEST(Arquivos, AtomicWriteSyncsTheFileThenRenamesThenSyncsTheFolder) {
    fs::path d = pasta_temporaria("ordem");
    std::string arq = (d / "a.json").string();
    Passos passos;
    ASSERT_TRUE(write_text_file_atomic(arq, "um"));
    ASSERT_TRUE(write_text_file_atomic(arq, "dois"));
    // Two writes of four steps each: the first fills entries 0 to 3, the second 4 to 7, hence the
    // 4 * i below.
    ASSERT_EQ(passos.lista.size(), 8u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const std::string& criar = passos.lista[static_cast<size_t>(4 * i)];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The rest of the name varies from write to write and is taken from the step itself.
        ASSERT_EQ(criar.rfind("create " + arq + ".tmp.", 0), 0u) << criar;
        // Drops the 7 characters of "create " and leaves the temporary path, which the next steps
        // must repeat.
        std::string tmp = criar.substr(7);
        // The order is what makes the write atomic across a crash: the contents reach the disk
        // before the name points at them, and the folder is synced last so that the rename itself
        // is kept.
        EXPECT_EQ(passos.lista[static_cast<size_t>(4 * i + 1)], "sync " + tmp);
        EXPECT_EQ(passos.lista[static_cast<size_t>(4 * i + 2)], "rename " + tmp + " " + arq);
        EXPECT_EQ(passos.lista[static_cast<size_t>(4 * i + 3)], "sync-folder " + d.string());
    }
    EXPECT_NE(passos.lista[0], passos.lista[4]) << "each write has a name of its own";
    fs::remove_all(d);
}

// Whatever sits at a temporary name (the old fixed one, or the ones a write
// tries first) is left as it is, never written through, and the write goes
// to the next free name.
TEST(Arquivos, PlantedLinksAndFoldersAtTempNamesAreLeftAlone) {
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas below capture nothing; each gets
        // the place to plant at and the file outside the folder that must stay untouched.
        void (*plantar)(const fs::path& onde, const fs::path& alvo);
        bool e_link;
    };
    // The loose link points at a name that does not exist, so writing through it would create
    // "alvo.nada" in the outer folder; the listing of that folder would then show a second entry.
    const Caso casos[] = {
        {"link para um arquivo", [](const fs::path& o, const fs::path& a) { fs::create_symlink(a, o); }, true},
        {"link solto", [](const fs::path& o, const fs::path& a) { fs::create_symlink(a.string() + ".nada", o); }, true},
        {"pasta", [](const fs::path& o, const fs::path&) { fs::create_directory(o); }, false},
        {"link para uma pasta", [](const fs::path& o, const fs::path& a) { fs::create_directory_symlink(a.parent_path(), o); },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fs::path d = pasta_temporaria("plantado");
        fs::path fora = pasta_temporaria("plantado_alvo");
        fs::path alvo = fora / "alvo";
        escrever(alvo, "intocado");
        std::string arq = (d / "a.json").string();
        // Planted at the old fixed name and at the first two names tried.
        const std::vector<std::string> nomes{arq + ".tmp", arq + ".tmp.um", arq + ".tmp.dois"};
        for (const std::string& n : nomes) c.plantar(n, alvo);
        Passos passos;
        // Fixed suffixes make the tried names predictable. "um" and "dois" are already taken by
        // the planted entries, so the write has to end up at "tres".
        set_temp_suffixes_for_tests({"um", "dois", "tres"});

        ASSERT_TRUE(write_text_file_atomic(arq, "o save"));
        // The target is read for its contents and its folder listed for new names, since a write
        // through a link could harm either.
        EXPECT_EQ(ler(alvo), "intocado");
        EXPECT_EQ(entradas(fora), std::vector<std::string>{"alvo"});
        EXPECT_FALSE(fs::is_symlink(arq));
        EXPECT_TRUE(fs::is_regular_file(arq));
        EXPECT_EQ(ler(arq), "o save");
        ASSERT_FALSE(passos.lista.empty());
        // The first step noted is already the one that worked: the two names found taken leave no
        // "create" step.
        EXPECT_EQ(passos.lista[0], "create " + arq + ".tmp.tres");
        for (const std::string& n : nomes) {
            // is_symlink looks at the entry itself and does not follow it, so it holds for the
            // loose link as well.
            EXPECT_EQ(fs::is_symlink(n), c.e_link) << n;
            if (!c.e_link) {
                EXPECT_TRUE(fs::is_directory(n)) << n;
            }
        }
        fs::remove_all(d);
        fs::remove_all(fora);
    }
}

// A rename replaces the directory entry, not what it points to, so the link gives way to a regular
// file and its old target keeps its text.
TEST(Arquivos, ALinkAtTheFileItselfIsReplacedNotWrittenThrough) {
    fs::path d = pasta_temporaria("link_arquivo");
    escrever(d / "alvo", "intocado");
    fs::create_symlink(d / "alvo", d / "a.json");
    ASSERT_TRUE(write_text_file_atomic((d / "a.json").string(), "novo"));
    EXPECT_EQ(ler(d / "alvo"), "intocado");
    EXPECT_FALSE(fs::is_symlink(d / "a.json"));
    EXPECT_EQ(ler(d / "a.json"), "novo");
    fs::remove_all(d);
}

TEST(Arquivos, StaleTempFilesOfOurNamingAreRemovedButNoLinkOrFolder) {
    fs::path d = pasta_temporaria("restos");
    fs::path fora = pasta_temporaria("restos_alvo");
    escrever(fora / "alvo", "intocado");
    std::string arq = (d / "a.json").string();
    escrever(d / "a.json", "o save");
    escrever(d / "a.json.tmp", "resto antigo");
    escrever(d / "a.json.tmp.123.4.abcdefgh", "resto");
    // Both leftovers are aged past the hour: the first names no writer, and 123 in the second
    // might be the pid of a running process, so age alone has to decide.
    envelhecer(d / "a.json.tmp", std::chrono::hours(2));
    envelhecer(d / "a.json.tmp.123.4.abcdefgh", std::chrono::hours(2));
    fs::create_symlink(fora / "alvo", d / "a.json.tmp.link");
    fs::create_directory_symlink(fora, d / "a.json.tmp.linkpasta");
    fs::create_directory(d / "a.json.tmp.pasta");
    escrever(d / "a.json.tmp.pasta" / "dentro", "x");
    // Near misses that must stay: another file's leftover, a longer file name, and a suffix with
    // no dot after ".tmp".
    escrever(d / "b.json.tmp.1", "de outro");
    escrever(d / "a.jsonx.tmp.1", "de outro");
    escrever(d / "a.json.tmpx", "de outro");

    // The two are "a.json.tmp" and "a.json.tmp.123.4.abcdefgh"; the links and the folder match the
    // naming too, but are not regular files.
    EXPECT_EQ(remove_stale_temp_files(arq), 2);
    EXPECT_EQ(entradas(d), (std::vector<std::string>{"a.json", "a.json.tmp.link", "a.json.tmp.linkpasta",
                                                     "a.json.tmp.pasta", "a.json.tmpx", "a.jsonx.tmp.1",
                                                     "b.json.tmp.1"}));
    EXPECT_EQ(ler(d / "a.json"), "o save");
    EXPECT_EQ(ler(fora / "alvo"), "intocado");
    EXPECT_EQ(ler(d / "a.json.tmp.pasta" / "dentro"), "x");
    // A folder that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(remove_stale_temp_files((d / "nao_existe" / "a.json").string()), 0);
    fs::remove_all(d);
    fs::remove_all(fora);
}

// A temporary file goes when its writer (the pid in its name) has ended, or
// when it is over an hour old; one a running process may still be writing,
// or one that names no writer, stays while it is young.
TEST(Arquivos, StaleTempFilesAreThoseOfEndedWritersOrOverAnHourOld) {
    const std::string morto = std::to_string(pid_de_um_processo_morto());
    const std::string eu = std::to_string(::getpid());
    // The parent stands for a running process other than this one, as a second copy of the game
    // would be.
    const std::string pai = std::to_string(::getppid());
    struct Caso {
        std::string nome;
        std::chrono::seconds idade;
        bool removido;
    };
    // The writer is the first field after ".tmp.". The 59 and 61 minute cases stand on either side
    // of the limit: past it, even a running writer's file goes. 0, -1 and 99999999999, too big for
    // a 32-bit pid, name no writer, so those files stay while young.
    const Caso casos[] = {
        {"a.json.tmp." + morto + ".1.abcdefgh", std::chrono::seconds(0), true},
        {"a.json.tmp." + morto + ".2.abcdefgh", std::chrono::minutes(5), true},
        {"a.json.tmp." + eu + ".1.abcdefgh", std::chrono::seconds(0), false},
        {"a.json.tmp." + eu + ".2.abcdefgh", std::chrono::minutes(59), false},
        {"a.json.tmp." + eu + ".3.abcdefgh", std::chrono::minutes(61), true},
        {"a.json.tmp." + pai + ".1.abcdefgh", std::chrono::seconds(0), false},
        {"a.json.tmp." + pai + ".2.abcdefgh", std::chrono::hours(2), true},
        {"a.json.tmp", std::chrono::seconds(0), false},
        {"a.json.tmp.x", std::chrono::minutes(30), false},
        {"a.json.tmp.x1", std::chrono::hours(2), true},
        {"a.json.tmp", std::chrono::hours(2), true},
        {"a.json.tmp.0.1.abcdefgh", std::chrono::seconds(0), false},
        {"a.json.tmp.-1.1.abcdefgh", std::chrono::seconds(0), false},
        {"a.json.tmp.99999999999.1.abcdefgh", std::chrono::seconds(0), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fs::path d = pasta_temporaria("restos_dono");
        escrever(d / c.nome, "resto");
        // Set after the writing, which would otherwise bring the file's time back to now.
        envelhecer(d / c.nome, c.idade);
        EXPECT_EQ(remove_stale_temp_files((d / "a.json").string()), c.removido ? 1 : 0);
        EXPECT_EQ(fs::exists(d / c.nome), !c.removido);
        fs::remove_all(d);
    }
}

// Another copy of the game starts (and saves) while this one is in the
// middle of a save: the start-up clean-up leaves this copy's temporary file
// alone, so both saves go through and nothing is logged.
TEST(Arquivos, ACopyStartingInTheMiddleOfAWriteLeavesItAlone) {
    struct Caso {
        const char* nome;
        bool outra_grava;
    };
    const Caso casos[] = {{"a outra copia so comeca", false}, {"a outra copia comeca e grava", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fs::path d = pasta_temporaria("duas_copias");
        const std::string arq = (d / "a.json").string();
        ASSERT_TRUE(write_text_file_atomic(arq, "antes"));
        // -1 does not read as a normal exit, so the check below also fails if the observer never
        // got to fork.
        int status_da_outra = -1;
        bool dentro = false;
        observe_writes_for_tests([&](const std::string& passo) {
            // The child inherits this observer, and its own save reports a "create" step too. The
            // flag is raised before the fork, so it is set in both processes and the child does
            // not fork again.
            if (dentro || passo.rfind("create ", 0) != 0) return;
            dentro = true;
            // At this step the temporary file exists and is not yet renamed. The parent waits for
            // the child to end, so the child's whole clean-up and save fall inside this save.
            pid_t outra = ::fork();
            if (outra == 0) {
                remove_stale_temp_files(arq);
                // With no save asked for, the child succeeds at once. It leaves through _exit, so
                // that it does not run the rest of the tests or the exit handlers it inherited.
                bool ok = !c.outra_grava || write_text_file_atomic(arq, "da outra");
                ::_exit(ok ? 0 : 1);
            }
            ::waitpid(outra, &status_da_outra, 0);
        });
        log_capture_start();
        EXPECT_TRUE(write_text_file_atomic(arq, "desta"));
        // The observer holds references to locals of this loop turn, so it is taken out before
        // they go.
        observe_writes_for_tests({});
        // The message is built only when the check fails, that is when there is a line, so front()
        // is not called on an empty list.
        EXPECT_TRUE(log_captured().empty()) << log_captured().front();
        log_capture_stop();
        EXPECT_TRUE(WIFEXITED(status_da_outra) && WEXITSTATUS(status_da_outra) == 0) << "the other copy's save";
        EXPECT_EQ(ler(arq), "desta") << "the later rename wins";
        EXPECT_EQ(entradas(d), std::vector<std::string>{"a.json"});
        fs::remove_all(d);
    }
}

TEST(Arquivos, CappedReadTakesOnlyARegularFileUpToTheCap) {
    fs::path d = pasta_temporaria("leitura");
    escrever(d / "dez", "0123456789");
    escrever(d / "onze", "0123456789A");
    escrever(d / "vazio", "");
    ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0644), 0);  // nobody writes: a blocking open would wait for ever
    // A device that never ends: a read up to the end of the file would not return.
    fs::create_symlink("/dev/zero", d / "zero");
    fs::create_symlink(d / "dez", d / "link_dez");
    fs::create_directory(d / "pasta");
    // A regular file whose read fails with an I/O error (even for root).
    fs::create_symlink("/proc/self/mem", d / "erro_de_leitura");
    // The two links point at each other, so neither can be resolved; the read calls that
    // not_regular, not missing.
    fs::create_symlink(d / "laco_b", d / "laco_a");
    fs::create_symlink(d / "laco_a", d / "laco_b");
    struct Caso {
        const char* nome;
        ReadStatus esperado;
        const char* texto;
    };
    // The cap is 10 bytes and is itself allowed: "dez" holds exactly 10 and is read whole, "onze"
    // holds 11 and is refused without handing over its first 10.
    const Caso casos[] = {
        {"dez", ReadStatus::ok, "0123456789"},     {"link_dez", ReadStatus::ok, "0123456789"},
        {"vazio", ReadStatus::ok, ""},             {"onze", ReadStatus::too_large, ""},
        {"fifo", ReadStatus::not_regular, ""},     {"zero", ReadStatus::not_regular, ""},
        {"pasta", ReadStatus::not_regular, ""},    {"nada", ReadStatus::missing, ""},
        {"laco_a", ReadStatus::not_regular, ""},   {"erro_de_leitura", ReadStatus::failed, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Old text in the string shows that each failure empties it, so a caller cannot take stale
        // contents for the file's.
        std::string lido = "lixo de antes";
        EXPECT_EQ(read_file_capped((d / c.nome).string(), lido, 10), c.esperado);
        EXPECT_EQ(lido, c.texto);
    }
    if (::geteuid() != 0) {  // root reads anything
        ::chmod((d / "dez").c_str(), 0);
        std::string lido;
        EXPECT_EQ(read_file_capped((d / "dez").string(), lido, 10), ReadStatus::failed);
    }
    fs::remove_all(d);
}

TEST(Arquivos, FailedWriteLeavesTheOldFileWhole) {
    fs::path d = pasta_temporaria("falha");
    std::string arq = (d / "a.json").string();
    ASSERT_TRUE(write_text_file_atomic(arq, "conteudo antigo"));
    // The write breaks off after 3 of its 21 bytes, which leaves a partial temporary file; the
    // rename must then not happen.
    fail_writes_after_bytes_for_tests(3);
    EXPECT_FALSE(write_text_file_atomic(arq, "conteudo novo e maior"));
    // A negative count turns the forced failure off; it belongs to the whole process and would
    // otherwise reach later writes.
    fail_writes_after_bytes_for_tests(-1);
    std::string lido;
    ASSERT_TRUE(read_text_file(arq, lido));
    EXPECT_EQ(lido, "conteudo antigo");
    EXPECT_EQ(entradas(d), std::vector<std::string>{"a.json"}) << "the torn temporary file is removed";

    if (::geteuid() != 0) {  // root writes anywhere
        ::chmod(d.c_str(), 0555);
        // The file itself is still writable, but the atomic write needs a new entry in the folder.
        // The folder's mode is put back right after, or remove_all could not empty it.
        EXPECT_FALSE(write_text_file_atomic(arq, "outro"));
        ::chmod(d.c_str(), 0755);
        ASSERT_TRUE(read_text_file(arq, lido));
        EXPECT_EQ(lido, "conteudo antigo");
    }
    fs::remove_all(d);
}

TEST(Arquivos, UnwritableFolderReportsFailure) {
    // The write does not create the missing folders on the way; it reports failure.
    EXPECT_FALSE(write_text_file_atomic("/nao/existe/pasta/a.json", "x"));
    std::string lido;
    EXPECT_FALSE(read_text_file("/nao/existe/a.json", lido));
}

TEST(Arquivos, DataFolderFollowsXdg) {
    PastaTemporaria d("vapreira_xdg");
    ASSERT_FALSE(d.caminho().empty());
    // SDL's own folder, whatever a test before set, under this XDG_DATA_HOME.
    apoio::DadosEm do_sdl("");
    apoio::AmbienteGuardado xdg("XDG_DATA_HOME", d.caminho());
    std::string pasta = user_data_dir();
    // Only the beginning is compared, since SDL puts folders of its own below the data folder.
    EXPECT_EQ(pasta.rfind(d.caminho(), 0), 0u) << pasta;
}
