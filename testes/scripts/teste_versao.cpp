// The version check: the comparison of version texts and the manifest
// fetched from a server on 127.0.0.1 that the test starts itself.
#include "testes/scripts/teste_telas_comum.hpp"


#include <chrono>
#include <map>
#include <vector>

#include "motor/platform/http.hpp"
#include "motor/platform/web.hpp"
#include "scripts/verificador_versao.hpp"
#include "testes/apoio/servidor_http_teste.hpp"

using namespace telas_teste;
using Clock = std::chrono::steady_clock;

namespace {

// True only when the first text is strictly newer, so equal versions give false. Missing or empty
// parts count as zero: "0.1" equals "0.1.0", and "0..1" beats "0.0.0" in its third part. Parts
// compare as numbers, not as text, which puts "0.10.0" above "0.9.9". The 23-digit pair differs in
// the last digit of its first part, beyond what a 64-bit integer holds, and is decided there
// before .0 meets .9.
TEST(VersaoTeste, MaisNovaComparesPartByPart) {
    struct Caso {
        const char* a;
        const char* b;
        bool nova;
    };
    const Caso casos[] = {
        {"0.1", "0.1.0", false},   {"0.1.0", "0.1", false},     {"0.1.0.1", "0.1.0", true},
        {"0.1.1", "0.1.0", true},  {"0.10.0", "0.9.9", true},   {"0.9.9", "0.10.0", false},
        {"1", "0.1.0", true},      {"0.1.0", "0.1.0", false},   {"0.2.0", "0.1.0", true},
        {"0.0.9", "0.1.0", false}, {"0..1", "0.0.0", true},     {"0.1.", "0.1.0", false},
        {".1", "0.1", false},      {"", "0.1.0", false},        {"0.1.0", "", true},
        {"007", "7", false},       {"2.0rc1", "1.9", true},     {"x.y", "0", false},
        {"99999999999999999999999.0", "99999999999999999999998.9", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VerificadorVersao::_mais_nova(c.a, c.b), c.nova) << '"' << c.a << "\" vs \"" << c.b << '"';
}

using ServidorManifesto = ServidorHttpTeste;

// A full manifest with no "mensagem" and one unknown field, "extra", which must not disturb the
// reading. It is also served with status 500, to show that a good body does not make up for a
// failed status.
const char* const OBRIGATORIA = R"({"versao": "0.2.0", "obrigatoria": true, "url": "https://exemplo.org/baixar",
                                     "url_android": "https://loja.exemplo.org/vapreira", "extra": [1, 2]})";

// Runs the version check against a local server and records the addresses it would open. A test
// calls verificar() to put a check in the tree, then esperar_resposta() to let the reply through,
// then looks at the dialog, the pause and the list of addresses.
class VerificadorTeste : public TelaTeste {
protected:
    // The requests go straight to 127.0.0.1, never through a proxy.
    apoio::AmbienteGuardado _sem_proxy{"NO_PROXY", "*"};
    // Both spellings are set because HTTP clients differ in which one they read.
    apoio::AmbienteGuardado _sem_proxy_minusculo{"no_proxy", "*"};

    // The opener is replaced by one that only notes the address and reports success, so no browser
    // starts during a test.
    void SetUp() override {
        TelaTeste::SetUp();
        motor::Http::allow_plain_http_for_tests(true);
        motor::set_url_opener_for_tests([this](const std::string& u) {
            abertos.push_back(u);
            return true;
        });
    }
    // The opener captures this fixture, so it is removed before the fixture goes away; plain HTTP
    // is switched off again for the tests that follow.
    void TearDown() override {
        motor::set_url_opener_for_tests({});
        motor::Http::allow_plain_http_for_tests(false);
        TelaTeste::TearDown();
    }
    // A version check asking `url`, under a scene root of its own.
    VerificadorVersao* verificar(const std::string& url, bool android = false) {
        // Address and platform are set before add_child, because the check starts by itself once
        // it is in the tree. The scene owns the returned node, so the pointer serves only until
        // another scene is set.
        tree->set_current_scene(std::make_unique<motor::Node>("Tela"));
        auto v = std::make_unique<VerificadorVersao>();
        v->url = url;
        v->android = android;
        return tree->current_scene()->add_child(std::move(v));
    }
    // Steps until nothing is pending at the Http server (or 5 s pass).
    void esperar_resposta() {
        // The deadline is real time, and the short sleeps let the server's thread answer. Stepping
        // comes before the first look at pending(), so even a finished request gets a step.
        // Running out of time is not reported here; the caller's checks have to notice it.
        auto fim = Clock::now() + std::chrono::seconds(5);
        do {
            tree->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (tree->server<motor::Http>().pending() > 0 && Clock::now() < fim);
        // Two more steps let whatever the answer started take effect before the test looks.
        tree->steps(2);
    }
    std::vector<std::string> abertos;
};

// The dialog needs all of these at once: a successful status, a readable JSON object, a text
// version newer than 0.1.0, and "obrigatoria" as a true boolean. Each refused case breaks one of
// them; the text "true", for instance, does not count as the boolean.
TEST_F(VerificadorTeste, OnlyANewerMandatoryVersionOpensTheDialog) {
    ServidorManifesto servidor({
        {"/obrigatoria", {200, OBRIGATORIA}},
        {"/sem-mensagem", {200, R"({"versao": "0.2.0", "obrigatoria": true})"}},
        {"/mesma", {200, R"({"versao": "0.1.0", "obrigatoria": true})"}},
        {"/curta", {200, R"({"versao": "0.1", "obrigatoria": true})"}},
        {"/opcional", {200, R"({"versao": "0.2.0", "obrigatoria": false})"}},
        {"/sem-obrigatoria", {200, R"({"versao": "0.2.0"})"}},
        {"/texto-obrigatoria", {200, R"({"versao": "0.2.0", "obrigatoria": "true"})"}},
        {"/numero", {200, R"({"versao": 2, "obrigatoria": true})"}},
        {"/vazia", {200, R"({"versao": "", "obrigatoria": true})"}},
        {"/lista", {200, "[]"}},
        {"/lixo", {200, "{versao: 0.2.0"}},
        {"/erro", {500, OBRIGATORIA}},
    });
    ASSERT_NE(servidor.porta, 0);
    struct Caso {
        const char* caminho;
        bool aviso;
    };
    const Caso casos[] = {
        {"/obrigatoria", true},      {"/sem-mensagem", true},      {"/mesma", false},
        {"/curta", false},           {"/opcional", false},         {"/sem-obrigatoria", false},
        {"/texto-obrigatoria", false}, {"/numero", false},          {"/vazia", false},
        {"/lista", false},           {"/lixo", false},             {"/erro", false},
        {"/nao-existe", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        // A case that opens the dialog leaves the tree paused. Without this reset "/mesma", which
        // expects no pause, would fail because of the case before it.
        tree->paused = false;
        VerificadorVersao* v = verificar(servidor.url(c.caminho));
        esperar_resposta();
        EXPECT_EQ(v->aviso_aberto(), c.aviso);
        // The pause must go with the dialog: on when it opens, untouched when the manifest is
        // ignored.
        EXPECT_EQ(tree->paused, c.aviso);
    }
}

// The server's message goes in as plain text, so its percent signs come out unchanged. With no
// message its line stays but is empty, which is why that case has three line breaks in a row where
// the other has two after the message.
TEST_F(VerificadorTeste, TheDialogShowsTheExactText) {
    ServidorManifesto servidor({
        {"/obrigatoria", {200, OBRIGATORIA}},
        {"/mensagem", {200, R"({"versao": "0.3.1", "obrigatoria": true, "mensagem": "Novas fases %s %d %n!"})"}},
        {"/sem-mensagem", {200, R"({"versao": "0.2.0", "obrigatoria": true})"}},
    });
    struct Caso {
        const char* caminho;
        const char* texto;
    };
    const Caso casos[] = {
        {"/sem-mensagem", "Está disponível a versão 0.2.0 (você tem a 0.1.0).\n\n\nAtualize para continuar jogando."},
        {"/mensagem",
         "Está disponível a versão 0.3.1 (você tem a 0.1.0).\nNovas fases %s %d %n!\n\nAtualize para continuar jogando."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        VerificadorVersao* v = verificar(servidor.url(c.caminho));
        esperar_resposta();
        ASSERT_TRUE(v->aviso_aberto());
        EXPECT_EQ(v->texto_mostrado(), c.texto);
    }
}

// Android reads only "url_android" and does not fall back to "url", so "/so-url" opens nothing
// there. Only http and https addresses reach the opener. A missing or refused address does not
// hold back the dialog itself.
TEST_F(VerificadorTeste, TheDownloadAddressFollowsThePlatformAndOnlyWebAddressesOpen) {
    ServidorManifesto servidor({
        {"/ambos", {200, OBRIGATORIA}},
        {"/so-url", {200, R"({"versao": "0.2.0", "obrigatoria": true, "url": "https://exemplo.org/baixar"})"}},
        {"/arquivo", {200, R"({"versao": "0.2.0", "obrigatoria": true, "url": "file:///etc/passwd"})"}},
        {"/script", {200, R"j({"versao": "0.2.0", "obrigatoria": true, "url": "javascript:alert(1)"})j"}},
        {"/http", {200, R"({"versao": "0.2.0", "obrigatoria": true, "url": "http://exemplo.org/baixar"})"}},
        {"/numero", {200, R"({"versao": "0.2.0", "obrigatoria": true, "url": 7})"}},
    });
    struct Caso {
        const char* caminho;
        bool android;
        const char* aberto;  // empty: nothing opens
    };
    const Caso casos[] = {
        {"/ambos", false, "https://exemplo.org/baixar"},
        {"/ambos", true, "https://loja.exemplo.org/vapreira"},
        {"/so-url", true, ""},
        {"/arquivo", false, ""},
        {"/script", false, ""},
        {"/http", false, "http://exemplo.org/baixar"},
        {"/numero", false, ""},
    };
    apoio::LogCapturado log;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.caminho << " android " << c.android);
        // The list lasts for the whole test, so the previous case's addresses must go first.
        abertos.clear();
        VerificadorVersao* v = verificar(servidor.url(c.caminho), c.android);
        esperar_resposta();
        ASSERT_TRUE(v->aviso_aberto());
        // Pressed twice on purpose: the dialog must survive the first press, and the second must
        // hand over the address again, so the expected list holds it twice.
        v->_baixar();
        v->_baixar();
        EXPECT_TRUE(v->aviso_aberto()) << "the dialog stays";
        if (*c.aberto)
            EXPECT_EQ(abertos, (std::vector<std::string>{c.aberto, c.aberto})) << "and can be pressed again";
        else
            EXPECT_TRUE(abertos.empty());
    }
}

TEST_F(VerificadorTeste, NothingIsSentWithoutAnAddressAndFailuresAreSilent) {
    ServidorManifesto servidor({{"/obrigatoria", {200, OBRIGATORIA}}});
    // With an empty address nothing may be queued, neither on entering the tree nor in the steps
    // after it; the server's own count confirms that no request arrived.
    VerificadorVersao* v = verificar("");
    EXPECT_EQ(tree->server<motor::Http>().pending(), 0u);
    tree->steps(5);
    EXPECT_FALSE(v->aviso_aberto());
    EXPECT_EQ(servidor.pedidos(), 0);

    // A refused connection.
    v = verificar("http://127.0.0.1:1/versao.json");
    // Port 1 is one where normally nothing listens, so the connection fails at once instead of
    // waiting for a time-out.
    esperar_resposta();
    EXPECT_FALSE(v->aviso_aberto());
    EXPECT_FALSE(tree->paused);

    // The game's own setting: the check is off until a host is published.
    EXPECT_EQ(VerificadorVersao().url, Jogo::URL_VERSAO);
}

TEST_F(VerificadorTeste, ATimeOutDoesNothing) {
    ServidorManifesto servidor({{"/mudo", ServidorHttpTeste::mudo()}});
    tree->set_current_scene(std::make_unique<motor::Node>("Tela"));
    VerificadorVersao* v = tree->current_scene()->add_child(std::make_unique<VerificadorVersao>());
    EXPECT_FALSE(v->aviso_aberto());
    // The time-out itself is the platform's (10 s); here a short one on the
    // same path shows that a time-out ends the check silently.
    bool chamou = false;
    // The request is made by hand to choose its time-out, and its result is passed to the same
    // handler that the check uses for its own answers.
    tree->server<motor::Http>().get(v, servidor.url("/mudo"), [&](const motor::HttpResponse& r) {
        chamou = true;
        v->_ao_receber(r);
    }, 0.3);
    auto fim = Clock::now() + std::chrono::seconds(5);
    // Ends as soon as the callback runs. The 5 s limit makes a time-out that never comes fail on
    // chamou instead of hanging the test.
    while (!chamou && Clock::now() < fim) {
        tree->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(chamou);
    EXPECT_FALSE(v->aviso_aberto());
    EXPECT_FALSE(tree->paused);
}

// The game's own time-out, 10 s, counted on the tree's clock: a server that
// never answers keeps the check waiting until then, and then it ends
// silently.
TEST_F(VerificadorTeste, TheCheckWaitsTenSecondsOfTheGameClock) {
    ServidorManifesto servidor({{"/mudo", ServidorHttpTeste::mudo()}});
    VerificadorVersao* v = verificar(servidor.url("/mudo"));
    // No sleeps here: 594 steps at 60 per second are 9.9 s of game time but pass much faster in
    // reality, so a time-out measured in real time would still be pending at 10.2 s.
    tree->steps(594);  // 9.9 s
    EXPECT_EQ(tree->server<motor::Http>().pending(), 1u) << "still waiting at 9.9 s";
    tree->steps(18);  // 10.2 s
    EXPECT_EQ(tree->server<motor::Http>().pending(), 0u) << "given up by 10.2 s";
    EXPECT_FALSE(v->aviso_aberto());
    EXPECT_FALSE(tree->paused);
}

TEST_F(VerificadorTeste, AnAnswerAfterLeavingTheMapIsDropped) {
    ServidorManifesto servidor({{"/lento", {200, OBRIGATORIA, true, 300}}});
    VerificadorVersao* v = verificar(servidor.url("/lento"));
    (void)v;
    auto fim = Clock::now() + std::chrono::seconds(5);
    // Waits until the server has counted the request, so the scene changes while the answer is
    // still on its way. Leaving earlier might test a request that was never sent.
    while (servidor.pedidos() == 0 && Clock::now() < fim) {
        tree->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The player enters a level: the map and its check go.
    ASSERT_TRUE(tree->change_scene_now("cenas/fases/fase_1_1"));
    // Real time passes without steps, so the late answer can arrive after the map has gone. The
    // steps that follow would then run any callback still kept for the old check, and a dialog
    // would show as a pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    esperar_resposta();
    EXPECT_FALSE(tree->paused);
    EXPECT_EQ(tree->current_scene_path(), "cenas/fases/fase_1_1");
    EXPECT_EQ(tree->current_scene()->find_descendant("VerificadorVersao"), nullptr);
}

TEST_F(VerificadorTeste, FecharOJogoQuitsThroughTheNormalWayAndSaves) {
    ServidorManifesto servidor({{"/obrigatoria", {200, OBRIGATORIA}}});
    VerificadorVersao* v = verificar(servidor.url("/obrigatoria"));
    esperar_resposta();
    ASSERT_TRUE(v->aviso_aberto());
    // Changed without saving, so 42 can reach the file only through the save made on closing.
    jogo->gotas = 42;  // progress held in memory only
    // Quitting is only requested, not carried out, so the test can go on and read the saved file.
    v->_fechar_o_jogo();
    EXPECT_TRUE(tree->quit_requested());
    std::string s;
    ASSERT_TRUE(motor::read_text_file((pasta / "vapreira.json").string(), s));
    EXPECT_EQ(nlohmann::json::parse(s)["gotas"], 42);
}

TEST_F(VerificadorTeste, TheMapSendsACheckEveryTimeItOpens) {
    MapaMundo* m = abrir_mapa();
    // The lookup goes by node name and the cast then checks the class; null means that either one
    // failed.
    auto* v = dynamic_cast<VerificadorVersao*>(m->find_descendant("VerificadorVersao"));
    ASSERT_NE(v, nullptr);
    // The map leaves the address at its default, the game's own setting.
    EXPECT_EQ(v->url, Jogo::URL_VERSAO);
    EXPECT_EQ(v->process_mode, motor::ProcessMode::Always) << "works while the story pauses the game";
}

}  // namespace
