// Clocks counted in frame times: the frame at which an interval is over,
// counting up and counting down, at the game's 60 frames per second and at
// other rates.
#include <gtest/gtest.h>

#include <cmath>

#include "motor/core/interval.hpp"

namespace {

struct Caso {
    double segundos;
    double dt;
    int quadro;  // the first frame at which the interval is over
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.segundos << " s em quadros de " << c.dt << " s"; }

const Caso CASOS[] = {
    {2.5, 1.0 / 60.0, 150},   // a pipe rotation
    {2.2, 1.0 / 60.0, 132},   // a gap move
    {1.8, 1.0 / 60.0, 108},   // a bubble
    {1.5, 1.0 / 60.0, 90},    // a spin
    {3.0, 1.0 / 60.0, 180},   // a danger window
    {3.5, 1.0 / 60.0, 210},   // a hook cycle
    {25.0, 1.0 / 60.0, 1500}, // the escape
    {0.8, 1.0 / 60.0, 48},    // the reload after a death
    {0.5, 1.0 / 60.0, 30},    // the pigeon's alert
    // Ending between two frames: over at the first frame after its end.
    {0.125, 1.0 / 60.0, 8},  // 7.5 frames
    {0.13, 1.0 / 60.0, 8},   // 7.8 frames
    // Other frame rates.
    {2.5, 1.0 / 144.0, 360},
    {2.5, 0.1, 25},
    {3.5, 1.0 / 30.0, 105},
};

class Intervalo : public testing::TestWithParam<Caso> {};

TEST_P(Intervalo, CountingUpReachesItAtItsFrame) {
    const Caso& c = GetParam();
    double t = 0.0;
    int quadro = 0;
    while (!motor::interval_reached(t, c.segundos, c.dt) && quadro < 100000) {
        t += c.dt;
        ++quadro;
    }
    EXPECT_EQ(quadro, c.quadro);
}

TEST_P(Intervalo, CountingDownRunsOutAtItsFrame) {
    const Caso& c = GetParam();
    double resta = c.segundos;
    int quadro = 0;
    while (!motor::countdown_over(resta, c.dt) && quadro < 100000) {
        resta -= c.dt;
        ++quadro;
    }
    EXPECT_EQ(quadro, c.quadro);
}

TEST_P(Intervalo, ItIsPassedOnlyAFrameAfterItIsReachedOnAFrame) {
    const Caso& c = GetParam();
    double t = 0.0;
    int quadro = 0;
    while (!motor::interval_passed(t, c.segundos, c.dt) && quadro < 100000) {
        t += c.dt;
        ++quadro;
    }
    // An interval that ends between two frames is past at the first frame
    // after its end, the one that reaches it.
    const double quadros = c.segundos / c.dt;
    const bool no_quadro = std::abs(quadros - std::round(quadros)) < 1e-6;
    EXPECT_EQ(quadro, no_quadro ? c.quadro + 1 : c.quadro);
}

INSTANTIATE_TEST_SUITE_P(Relogios, Intervalo, testing::ValuesIn(CASOS));

// What the tolerance is for: the sum of the frame times falls short.
TEST(IntervaloSoma, ThePlainSumOfFrameTimesFallsShortOfTheInterval) {
    double t = 0.0;
    for (int i = 0; i < 150; ++i) t += 1.0 / 60.0;
    EXPECT_LT(t, 2.5) << "150 frames of 1/60 s";
    EXPECT_TRUE(motor::interval_reached(t, 2.5, 1.0 / 60.0));
    EXPECT_FALSE(motor::interval_reached(t - 1.0 / 60.0, 2.5, 1.0 / 60.0)) << "149 frames";
}

}  // namespace
