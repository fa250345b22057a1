// The scene tree: ownership, handles, groups, signals, timers, tweens, pause,
// scene changes.
#include <gtest/gtest.h>

#include "motor/core/log.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/scenes.hpp"
#include "motor/core/tween.hpp"
#include "testes/apoio/estado_guardado.hpp"

using namespace motor;

namespace {

// Counts the callbacks a node receives and, when ordem is set, notes enters and readies in a list
// that several nodes can share, so their order relative to each other shows.
struct Contador : Node {
    using Node::Node;
    int fisica = 0, processo = 0, prontos = 0;
    std::vector<std::string>* ordem = nullptr;
    void _ready() override {
        ++prontos;
        if (ordem) ordem->push_back("ready:" + name());
    }
    void _enter_tree() override {
        if (ordem) ordem->push_back("enter:" + name());
    }
    void _physics_process(double) override { ++fisica; }
    void _process(double) override { ++processo; }
};

struct Emissor : Node {
    Signal<int> disparou;
};

}  // namespace

TEST(Arvore, EnterParentFirstReadyChildrenFirst) {
    SceneTree tree;
    std::vector<std::string> ordem;
    auto pai = std::make_unique<Contador>("pai");
    pai->ordem = &ordem;
    auto filho = std::make_unique<Contador>("filho");
    filho->ordem = &ordem;
    // The child joins while the parent is still outside the tree, so nothing is called yet; adding
    // the parent below brings both in at once and sets off the whole sequence.
    pai->add_child(std::move(filho));
    tree.root()->add_child(std::move(pai));
    EXPECT_EQ(ordem, (std::vector<std::string>{"enter:pai", "enter:filho", "ready:filho", "ready:pai"}));
}

TEST(Arvore, HandleTurnsNullAndQueueFreeWaitsForFrameEnd) {
    SceneTree tree;
    auto* n = tree.root()->add_child(std::make_unique<Node2D>("a"));
    // The grandchild is not queued itself; it goes because its parent owns it, and its handle must
    // turn null as well.
    auto* neto = n->add_child(std::make_unique<Node>("b"));
    Handle<Node2D> h(n);
    Handle<Node> hn(neto);
    n->queue_free();
    EXPECT_TRUE(h);  // still there until the frame ends
    tree.step();
    EXPECT_FALSE(h);
    EXPECT_FALSE(hn);
    EXPECT_EQ(h.get(), nullptr);
}

TEST(Arvore, IdsAreNeverReused) {
    std::set<uint64_t> vistos;
    for (int i = 0; i < 100; ++i) {
        // Each node dies before the next is made, probably at the same address, so an id taken
        // from the address would repeat here.
        Node n;
        EXPECT_TRUE(vistos.insert(n.id()).second);
    }
}

TEST(Arvore, GroupsKeepJoinOrder) {
    SceneTree tree;
    std::vector<Node*> criados;
    // Out of alphabetical order on purpose: a group sorted by name would give a, b, c and fail.
    // The nodes also join before they enter the tree.
    for (const char* nome : {"c", "a", "b"}) {
        auto n = std::make_unique<Node>(nome);
        n->add_to_group("portoes");
        criados.push_back(tree.root()->add_child(std::move(n)));
    }
    EXPECT_EQ(tree.get_nodes_in_group("portoes"), criados);
    // Taking out the middle one must close the gap without reordering the rest: c, b.
    criados[1]->queue_free();
    tree.step();
    auto g = tree.get_nodes_in_group("portoes");
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0]->name(), "c");
    EXPECT_EQ(g[1]->name(), "b");
}

TEST(Arvore, NodeFreedInsideSignalHandlerDropsItsConnections) {
    SceneTree tree;
    auto* emissor = tree.root()->add_child(std::make_unique<Emissor>());
    auto* ouvinte = tree.root()->add_child(std::make_unique<Node>("ouvinte"));
    int chamadas = 0;
    emissor->disparou.connect(ouvinte, [&](int) {
        ++chamadas;
        // Freed right away, while the signal is emitting.
        tree.root()->remove_child(ouvinte);
    });
    // A null owner ties the connection to no node, so it outlasts the listener. The first emit
    // gives 1 + 10 = 11; the second reaches only this handler and gives 21.
    emissor->disparou.connect(nullptr, [&](int v) { chamadas += v; });
    emissor->disparou.emit(10);
    EXPECT_EQ(chamadas, 11);
    EXPECT_EQ(emissor->disparou.connection_count(), 1u);
    emissor->disparou.emit(10);
    EXPECT_EQ(chamadas, 21);
}

TEST(Arvore, SignalOwnerFreesTheEmitterDuringEmit) {
    SceneTree tree;
    auto emissor = std::make_unique<Emissor>();
    Emissor* e = emissor.get();
    int depois = 0;
    // The emitter is held outside the tree, so this reset destroys the signal in the middle of its
    // own emit. The emit must therefore not lean on the signal's members after a handler returns,
    // and still has to reach the second handler.
    e->disparou.connect(nullptr, [&](int) { emissor.reset(); });
    e->disparou.connect(nullptr, [&](int) { ++depois; });
    e->disparou.emit(1);
    EXPECT_EQ(emissor, nullptr);
    EXPECT_EQ(depois, 1);
}

TEST(Arvore, ConnectOnceRunsOnce) {
    Emissor e;
    int n = 0;
    e.disparou.connect_once(nullptr, [&](int) { ++n; });
    e.disparou.emit(0);
    e.disparou.emit(0);
    EXPECT_EQ(n, 1);
}

TEST(Arvore, TimerFiresOnceAndDiesWithOwner) {
    SceneTree tree;
    auto* dono = tree.root()->add_child(std::make_unique<Node>("dono"));
    auto* outro = tree.root()->add_child(std::make_unique<Node>("outro"));
    int disparos = 0, do_outro = 0;
    // 0.5 s is 30 frames at 60 a second, so the 60 steps below leave time for a second shot if the
    // timer wrongly repeated.
    dono->after(0.5, [&] {
        ++disparos;
        dono->queue_free();  // freed inside its own timer's callback
    });
    outro->after(0.5, [&] { ++do_outro; });
    // Queued before the first step, so it is gone at the end of that frame, long before its timer
    // is due.
    outro->queue_free();
    tree.steps(60);
    EXPECT_EQ(disparos, 1);
    EXPECT_EQ(do_outro, 0);
    EXPECT_EQ(tree.root()->child_count(), 0u);
}

TEST(Arvore, TimerTakesItsDurationInFrames) {
    SceneTree tree;
    auto* dono = tree.root()->add_child(std::make_unique<Node>());
    int quando = -1;
    // 0.8 s is 48 frames. A timer that added up steps of 1/60 could end a hair short through
    // rounding and fire one frame late, so the exact frame is checked.
    dono->after(0.8, [&] { quando = static_cast<int>(tree.process_frames()); });
    tree.steps(100);
    EXPECT_EQ(quando, 47);  // the 48th frame, counted from 0
}

TEST(Arvore, PauseStopsPausableButNotAlways) {
    SceneTree tree;
    auto* pausavel = tree.root()->add_child(std::make_unique<Contador>("p"));
    auto* sempre = tree.root()->add_child(std::make_unique<Contador>("s"));
    sempre->process_mode = ProcessMode::Always;
    // The child's own mode is left as it was; that it runs during the pause shows that it takes
    // the mode of its parent.
    auto* filho_sempre = sempre->add_child(std::make_unique<Contador>("fs"));
    int t_pausavel = 0, t_sempre = 0, t_forcado = 0;
    pausavel->after(0.1, [&] { ++t_pausavel; });
    sempre->after(0.1, [&] { ++t_sempre; });
    // The last argument lets this timer run during the pause although its owner is stopped.
    pausavel->after(0.1, [&] { ++t_forcado; }, true);
    double alfa_p = 0, alfa_s = 0;
    pausavel->create_tween()->tween_method([&](double v) { alfa_p = v; }, 0, 1, 0.5);
    sempre->create_tween()->tween_method([&](double v) { alfa_s = v; }, 0, 1, 0.5);
    // Paused before the first step, so the pausable node, its plain timer and its tween have had
    // no time at all when they are checked.
    tree.paused = true;
    tree.steps(60);
    EXPECT_EQ(pausavel->fisica, 0);
    EXPECT_EQ(pausavel->processo, 0);
    EXPECT_EQ(sempre->fisica, 60);
    EXPECT_EQ(filho_sempre->processo, 60);
    EXPECT_EQ(t_pausavel, 0);
    EXPECT_EQ(t_sempre, 1);
    EXPECT_EQ(t_forcado, 1);
    EXPECT_EQ(alfa_p, 0.0);
    EXPECT_DOUBLE_EQ(alfa_s, 1.0);
    tree.paused = false;
    // 10 frames are enough for the 6 that the 0.1 s timer still needs, and leave the 0.5 s tween
    // part of the way.
    tree.steps(10);
    EXPECT_EQ(t_pausavel, 1);
    EXPECT_GT(alfa_p, 0.0);
}

TEST(Arvore, TweenSequenceParallelLoopKillAndFinish) {
    SceneTree tree;
    auto* dono = tree.root()->add_child(std::make_unique<Node2D>());
    std::vector<std::string> ordem;
    double a = 0, b = 0;
    bool fim = false;
    auto t = dono->create_tween();
    // parallel() makes the next tween start together with the one before it. The callback after
    // the pair waits for the longer one, so b ending at 0.25 s does not set it off.
    t->tween_method([&](double v) { a = v; }, 0, 10, 0.5)
        .parallel()
        .tween_method([&](double v) { b = v; }, 0, 4, 0.25)
        .tween_callback([&] { ordem.push_back("depois"); })
        .on_finished([&] { fim = true; });
    tree.steps(15);  // 0.25 s
    // Halfway through its 0.5 s, a has covered half of 0 to 10, while b has already ended at 4.
    EXPECT_NEAR(a, 5.0, 1e-6);
    EXPECT_NEAR(b, 4.0, 1e-6);
    EXPECT_TRUE(ordem.empty());
    tree.steps(15);
    EXPECT_NEAR(a, 10.0, 1e-6);
    // The callback takes no time, so it and the finish both fall within the 30 frames of the
    // longer tween.
    EXPECT_EQ(ordem.size(), 1u);
    EXPECT_TRUE(fim);

    int voltas = 0;
    auto l = dono->create_tween();
    // Zero loops means without end. Each turn lasts 0.1 s, or 6 frames, so 31 frames hold 5 whole
    // turns (30 frames) and one frame of the sixth.
    l->tween_interval(0.1).tween_callback([&] { ++voltas; }).set_loops(0);
    tree.steps(31);
    EXPECT_EQ(voltas, 5);
    l->kill();
    tree.steps(30);
    EXPECT_EQ(voltas, 5);
}

TEST(Arvore, TweenOwnerFreedInsideItsCallback) {
    SceneTree tree;
    auto* dono = tree.root()->add_child(std::make_unique<Node2D>());
    int depois = 0;
    auto t = dono->create_tween();
    // Both callbacks take no time and could run in one frame, so the tween has to notice that its
    // owner has gone before it goes on to the second. t keeps the tween itself alive for the last
    // check.
    t->tween_callback([&] { tree.root()->remove_child(dono); }).tween_callback([&] { ++depois; });
    tree.steps(3);
    EXPECT_EQ(depois, 0);
    EXPECT_FALSE(t->is_running());
}

TEST(Arvore, EasingsStartAtZeroAndEndAtOne) {
    using T = Tween::Trans;
    using E = Tween::Ease;
    // 11 curves by 4 eases. The tolerance leaves room for curves that do not quite touch their
    // ends: the usual exponential gives 2 to the power -10, about 0.00098, at 0.
    for (T tr : {T::Linear, T::Sine, T::Quad, T::Cubic, T::Quart, T::Quint, T::Expo, T::Circ, T::Back, T::Elastic,
                 T::Bounce})
        for (E e : {E::In, E::Out, E::InOut, E::OutIn}) {
            EXPECT_NEAR(Tween::ease(0.0, tr, e), 0.0, 1e-3) << int(tr) << "/" << int(e);
            EXPECT_NEAR(Tween::ease(1.0, tr, e), 1.0, 1e-3) << int(tr) << "/" << int(e);
        }
    // The ends alone would not tell In from Out. At 0.25 the quadratic In gives 0.0625, below the
    // straight line, and Out gives 0.4375, above it.
    EXPECT_LT(Tween::ease(0.25, T::Quad, E::In), 0.25);
    EXPECT_GT(Tween::ease(0.25, T::Quad, E::Out), 0.25);
}

TEST(Arvore, DeferredCallRunsAtFlushAndDiesWithOwner) {
    SceneTree tree;
    auto* a = tree.root()->add_child(std::make_unique<Node>());
    auto* b = tree.root()->add_child(std::make_unique<Node>());
    int feitos = 0;
    a->call_deferred([&] { ++feitos; });
    b->call_deferred([&] { ++feitos; });
    // Removed while its call is still waiting, so that call is dropped; only the one from a is
    // left for the flush.
    tree.root()->remove_child(b);
    EXPECT_EQ(feitos, 0);
    tree.physics_step();
    EXPECT_EQ(feitos, 1);
}

TEST(Cenas, ChangeTwiceInAFrameTakesTheLastAndUnknownKeepsCurrent) {
    // Scenes::add writes to a registry shared by the tests, so this guard has to stand before the
    // first registration.
    apoio::CenasGuardadas cenas_antes;
    Scenes::add("teste/a", [] { return std::make_unique<Node>(); });
    Scenes::add("teste/b", [] { return std::make_unique<Node>(); });
    SceneTree tree;
    ASSERT_TRUE(tree.change_scene_now("teste/a"));
    tree.change_scene("teste/b");
    tree.change_scene("teste/a");
    // The last request names the scene already open, so the path cannot show that a change took
    // place; the handle to the old instance can.
    Handle<Node> antiga(tree.current_scene());
    tree.step();
    EXPECT_EQ(tree.current_scene_path(), "teste/a");
    EXPECT_FALSE(antiga);  // a fresh instance replaced the old one

    Handle<Node> atual;
    {
        apoio::LogCapturado log;
        tree.change_scene("teste/nao_existe");
        // Taken before the step, so it shows that the very same instance stays, not a new one
        // under the same path.
        atual = tree.current_scene();
        tree.step();
        EXPECT_TRUE(atual);
        EXPECT_EQ(tree.current_scene_path(), "teste/a");
        ASSERT_FALSE(log.linhas().empty());
        EXPECT_NE(log.linhas()[0].find("teste/nao_existe"), std::string::npos);
    }

    tree.reload_current_scene();
    tree.step();
    EXPECT_FALSE(atual);
    EXPECT_EQ(tree.current_scene()->scene_file_path, "teste/a");
}

// A scene that draws from the tree's random numbers as it opens and as it
// leaves, like the level pieces that pick a phase or a boss's first move.
namespace {
struct Sorteio : Node {
    // Static because the scene is made inside its registered factory, where a test cannot hand it
    // a list before _ready draws. Null means that the draw is made but not noted.
    static inline std::vector<double>* abertos = nullptr;
    void _ready() override {
        if (abertos) abertos->push_back(tree()->random().unit());
    }
    // Moves the generator on while the old scene leaves. The next scene draws the same number only
    // if the seed is set after this.
    void _exit_tree() override { tree()->random().unit(); }
};
}  // namespace

TEST(Cenas, ASceneOpenedByPathDrawsTheSameNumbersWhateverCameBefore) {
    apoio::CenasGuardadas cenas_antes;
    Scenes::add("teste/sorteio", [] { return std::make_unique<Sorteio>(); });
    Scenes::add("teste/a", [] { return std::make_unique<Node>(); });
    std::vector<double> abertos;
    Sorteio::abertos = &abertos;
    SceneTree nova;
    ASSERT_TRUE(nova.change_scene_now("teste/sorteio"));
    // A tree that played a while (numbers drawn, the scene left and
    // reopened), by each way of opening a scene.
    SceneTree usada;
    // These draws put the tree at another point of the sequence than the new one, so equal
    // openings can come only from seeding again.
    for (int i = 0; i < 5; ++i) usada.random().unit();
    ASSERT_TRUE(usada.change_scene_now("teste/sorteio"));
    usada.random().unit();
    usada.change_scene("teste/sorteio");
    usada.step();
    usada.random().unit();
    usada.reload_current_scene();
    usada.step();
    ASSERT_TRUE(usada.change_scene_now("teste/a"));
    usada.random().range_int(0, 9);
    ASSERT_TRUE(usada.change_scene_now("teste/sorteio"));
    Sorteio::abertos = nullptr;
    // One opening in the new tree and four in the used one: opened at once, changed at the step,
    // reloaded, and opened again after another scene.
    ASSERT_EQ(abertos.size(), 5u);
    for (size_t i = 1; i < abertos.size(); ++i) EXPECT_EQ(abertos[i], abertos[0]) << "opening " << i;
    // A scene set by hand keeps the numbers the caller seeded.
    SceneTree semeada;
    semeada.random().seed(7);
    std::vector<double> por_mao;
    Sorteio::abertos = &por_mao;
    // This way of setting a scene does not seed, so the first draw must be the first number of
    // seed 7.
    semeada.set_current_scene(std::make_unique<Sorteio>());
    Sorteio::abertos = nullptr;
    ASSERT_EQ(por_mao.size(), 1u);
    EXPECT_EQ(por_mao[0], Random(7).unit());
}

// Notes the draws of the openings of Sorteio while it lives.
struct AnotarSorteios {
    // Ties the shared pointer to a scope, so it is cleared even when an ASSERT leaves the test
    // early and the list goes with it.
    explicit AnotarSorteios(std::vector<double>& v) { Sorteio::abertos = &v; }
    ~AnotarSorteios() { Sorteio::abertos = nullptr; }
};

TEST(Cenas, TheSeedPolicyFixesOrRenewsTheSeedOfEverySceneOpenedByPath) {
    apoio::CenasGuardadas cenas_antes;
    Scenes::add("teste/sorteio", [] { return std::make_unique<Sorteio>(); });
    enum class Politica { PADRAO, FIXA_7, NOVA };
    struct Caso {
        const char* nome;
        Politica politica;
    };
    const Caso CASOS[] = {{"a new tree", Politica::PADRAO}, {"fixed 7", Politica::FIXA_7}, {"fresh", Politica::NOVA}};
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.nome);
        SceneTree tree;
        // The default case calls neither method and so keeps the seed a new tree starts with.
        if (c.politica == Politica::FIXA_7) tree.use_fixed_seed(7);
        if (c.politica == Politica::NOVA) tree.use_fresh_seeds();
        EXPECT_EQ(tree.fresh_seeds(), c.politica == Politica::NOVA);
        // Four openings, by each way of opening a scene by path; a number
        // drawn in between each time.
        std::vector<double> abertos;
        std::vector<uint64_t> sementes;
        {
            AnotarSorteios anotar(abertos);
            for (int i = 0; i < 4; ++i) {
                if (i == 0) {
                    ASSERT_TRUE(tree.change_scene_now("teste/sorteio"));
                } else {
                    // Opening 1 goes through a requested change and openings 2 and 3 through a
                    // reload; both wait for the step, while opening 0 was done at once.
                    if (i == 1) tree.change_scene("teste/sorteio");
                    if (i >= 2) tree.reload_current_scene();
                    tree.step();
                }
                // Read while this opening is still the current one, since the next may name
                // another seed.
                sementes.push_back(tree.scene_seed());
                tree.random().unit();
            }
        }
        ASSERT_EQ(abertos.size(), 4u);
        for (size_t i = 0; i < abertos.size(); ++i) {
            SCOPED_TRACE("opening " + std::to_string(i));
            // Whatever the policy, the seed an opening names fixes its draws.
            EXPECT_EQ(abertos[i], Random(sementes[i]).unit());
            if (c.politica == Politica::PADRAO) {
                EXPECT_EQ(sementes[i], 24301u);
            } else if (c.politica == Politica::FIXA_7) {
                EXPECT_EQ(sementes[i], 7u);
            }
            // Only fresh seeds must differ, and from every earlier opening, not just the last:
            // opening 3 is compared with 0, 1 and 2.
            for (size_t j = 0; j < i && c.politica == Politica::NOVA; ++j) {
                EXPECT_NE(sementes[i], sementes[j]) << "opening " << j;
                EXPECT_NE(abertos[i], abertos[j]) << "opening " << j;
            }
        }
    }
    // A fresh tree fixed again replays from the seed it is given.
    SceneTree tree;
    tree.use_fresh_seeds();
    tree.use_fixed_seed(7);
    EXPECT_FALSE(tree.fresh_seeds());
    EXPECT_EQ(tree.fixed_seed(), 7u);
    std::vector<double> abertos;
    {
        AnotarSorteios anotar(abertos);
        ASSERT_TRUE(tree.change_scene_now("teste/sorteio"));
    }
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0], Random(7).unit());
}

TEST(Arvore, GlobalTransformChains) {
    SceneTree tree;
    auto* a = tree.root()->add_child(std::make_unique<Node2D>());
    a->position = {100, 50};
    a->scale = {2, 2};
    auto* b = a->add_child(std::make_unique<Node2D>());
    b->position = {10, 0};
    // The parent's scale applies to the child's offset: 100 + 2 * 10 = 120, and 50 + 2 * 0 = 50.
    EXPECT_EQ(b->global_position(), Vec2(120, 50));
    b->set_global_position({0, 0});
    // The way back undoes the parent: (0 - 100) / 2 = -50 and (0 - 50) / 2 = -25.
    EXPECT_EQ(b->position, Vec2(-50, -25));
    // Only the parent is hidden; the child's own flag is untouched, so the answer has to come from
    // walking up the tree.
    a->visible = false;
    EXPECT_FALSE(b->is_visible_in_tree());
}
