/*
 * Plays the eight screen effects against a recorder that is drawing surface and window host in
 * one, so their calls land in a single ordered log. A table gives each routine's element, count,
 * first and last colours and number of draws, and one parameterised test checks these together
 * with the window calls around the picture. Two further tests follow chosen elements to their
 * coordinates and make sure the effects leave the game and battle state alone.
 */
#include "battle/ScreenEffects.h"
#include "BattleFixture.h"
#include "EffectRecorder.h"

#include <functional>

namespace {

using battle::Colour;
using battle_tests::EffectRecorder;
using battle_tests::Ev;

// 1 - 2^-24, the largest float below 1 and so the top end of a draw; 255 times it still rounds to
// 255.
constexpr float kJustBelowOne = 1.0f - 1.0f / 16777216.0f;

struct EffectRow {
    const char* name;
    std::function<void(EffectRecorder&, services::Random&)> run;
    Ev element;
    size_t count;
    Colour firstColour, lastColour;
    float firstRadius, lastRadius; // circles only
    int draws;
    bool holds;
};

// The counts can be worked out: 5001 circles with five draws each make 25005, the boxes come in
// pairs over 2501 steps, and ACT8 has 21 bolts x 51 segments x 41 lines = 43911. Its 1113 draws
// are 21 x 53: a shade, a start and a sidestep for every segment.
const EffectRow kRows[] = {
    {"act1",
     [](EffectRecorder& r, services::Random& u) { battle::act1(r, r, u); },
     Ev::Circle,
     5001,
     {128, 255, 0},
     {0, 1, 255},
     300,
     300,
     25005,
     false},
    {"act2",
     [](EffectRecorder& r, services::Random&) { battle::act2(r, r); },
     Ev::Circle,
     2001,
     {0, 0, 0},
     {0, 0, 255},
     0,
     6000,
     0,
     false},
    {"ACT3",
     [](EffectRecorder& r, services::Random&) { battle::ACT3(r, r); },
     Ev::Circle,
     2001,
     {0, 0, 0},
     {0, 255, 0},
     0,
     6000,
     0,
     false},
    {"ACT4",
     [](EffectRecorder& r, services::Random&) { battle::ACT4(r, r); },
     Ev::Circle,
     2001,
     {0, 0, 0},
     {255, 0, 0},
     0,
     6000,
     0,
     false},
    {"ACT5",
     [](EffectRecorder& r, services::Random&) { battle::ACT5(r, r); },
     Ev::Box,
     5002,
     {255, 255, 255},
     {0, 0, 0},
     0,
     0,
     0,
     true},
    {"act6",
     [](EffectRecorder& r, services::Random&) { battle::act6(r, r); },
     Ev::Box,
     5002,
     {255, 0, 0},
     {0, 0, 0},
     0,
     0,
     0,
     true},
    {"ACT7",
     [](EffectRecorder& r, services::Random&) { battle::ACT7(r, r); },
     Ev::Box,
     5002,
     {0, 255, 255},
     {0, 0, 0},
     0,
     0,
     0,
     true},
    {"ACT8",
     [](EffectRecorder& r, services::Random& u) { battle::ACT8(r, r, u); },
     Ev::Line,
     43911,
     {169, 169, 255},
     {20, 20, 255},
     0,
     0,
     1113,
     true},
};

// Draws for act1 and ACT8 whose first and last elements are known: the first circle at a
// quarter across and half down in (128, 255, 0); the last in (0, 1, 255) (255 x 0.002 = 0.51);
// the first bolt in its palest shade starting in the middle, the last in its deepest.
std::vector<float> drawsFor(const char* name) {
    std::vector<float> d;
    if (QLatin1StringView(name) == QLatin1StringView("act1")) {
        // Each circle takes five draws: across, down, red, green, blue. 0.5 x 255 = 127.5 rounds
        // to 128 and 0.0019 x 255 = 0.48 to 0. The last circle's draws start at 25000, so 25003
        // and 25004 are its green and blue.
        d.assign(25005, 0.0f);
        d[0] = 0.25f, d[1] = 0.5f, d[2] = 0.5f, d[3] = kJustBelowOne, d[4] = 0.0019f;
        d[25003] = 0.002f, d[25004] = kJustBelowOne;
    } else if (QLatin1StringView(name) == QLatin1StringView("ACT8")) {
        d.assign(1113, 0.0f);
        // A sidestep draw of 0.5 leaves the first segment upright; a draw of 0 pushes a segment
        // the full 200 to the left.
        d[0] = kJustBelowOne, d[1] = 0.5f, d[2] = 0.5f;
    }
    return d;
}

class ScreenEffectsTest : public ::testing::TestWithParam<EffectRow> {};

TEST_P(ScreenEffectsTest, DrawsItsPictureInItsFrame) {
    const EffectRow& row = GetParam();
    EffectRecorder rec;
    testing_support::ScriptedRandom draws(drawsFor(row.name));
    row.run(rec, draws);

    EXPECT_EQ(draws.drawn, row.draws);
    const auto drawn = rec.elements(row.element);
    // Stops here on a wrong count, since front and back below need an element and the tail is
    // found by the count.
    ASSERT_EQ(drawn.size(), row.count);
    EXPECT_EQ(rec.elements(Ev::Circle).size() + rec.elements(Ev::Line).size() +
                  rec.elements(Ev::Box).size(),
              row.count); // one kind of element only
    EXPECT_EQ(drawn.front().colour, row.firstColour);
    EXPECT_EQ(drawn.back().colour, row.lastColour);
    if (row.element == Ev::Circle) {
        EXPECT_EQ(drawn.front().c, row.firstRadius);
        EXPECT_EQ(drawn.back().c, row.lastRadius);
    }

    // Fill colour black, dialog and panel away, clear; then, after the last element, the hold
    // where there is one, clear, and panel and dialog back.
    ASSERT_GE(rec.log.size(), 8u);
    EXPECT_EQ(rec.log[0].kind, Ev::Fill);
    EXPECT_EQ(rec.log[0].colour, (Colour{0, 0, 0}));
    EXPECT_EQ(rec.log[1].kind, Ev::HideDialog);
    EXPECT_EQ(rec.log[2].kind, Ev::HidePanel);
    EXPECT_EQ(rec.log[3].kind, Ev::Clear);
    std::vector<Ev> tail;
    // Skips the four opening calls and the elements. A stray call between elements would leave an
    // element in the tail and fail the exact match.
    for (size_t i = 4 + row.count; i < rec.log.size(); ++i)
        tail.push_back(rec.log[i].kind);
    if (row.holds)
        EXPECT_EQ(tail, (std::vector<Ev>{Ev::Hold, Ev::Clear, Ev::ShowPanel, Ev::ShowDialog}));
    else
        EXPECT_EQ(tail, (std::vector<Ev>{Ev::Clear, Ev::ShowPanel, Ev::ShowDialog}));
}

INSTANTIATE_TEST_SUITE_P(EightRoutines, ScreenEffectsTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenEffectsPlaces, RingsCurtainAndBoltsStandWhereTheWindowsSizeSaysOnTheirFirstSteps) {
    EffectRecorder rec; // outer size 7680 x 5655
    battle::act2(rec, rec);
    const auto rings = rec.elements(Ev::Circle);
    EXPECT_EQ(rings.front().a, 3840.0f);
    EXPECT_EQ(rings.front().b, 2827.5f);
    // Ring n has radius 3n, from 0 to 6000 over 2001 rings.
    EXPECT_EQ(rings[1000].c, 3000.0f);
    EXPECT_EQ(rings[1000].colour, (Colour{0, 0, 127})); // 255 x 1000 / 2000 = 127.5, cut

    rec.log.clear();
    battle::ACT5(rec, rec);
    const auto boxes = rec.elements(Ev::Box);
    EXPECT_EQ((std::array{boxes[0].a, boxes[0].b, boxes[0].c, boxes[0].d}),
              (std::array{3838.0f, 0.0f, 3840.0f, 5655.0f}));
    EXPECT_EQ((std::array{boxes[1].a, boxes[1].b, boxes[1].c, boxes[1].d}),
              (std::array{3842.0f, 0.0f, 3840.0f, 5655.0f}));
    EXPECT_EQ(boxes[2].colour, (Colour{255, 255, 255}));  // i = 2: 255 x 2 / 5000 cuts to 0
    EXPECT_EQ(boxes[20].colour, (Colour{254, 254, 254})); // i = 20: 1.02 cuts to 1
    // The second box of the last pair, i = 5000: its first corner started at 3842 and has moved
    // left by i to -1158.
    EXPECT_EQ(boxes.back().a, 3840.0f - 5000.0f + 2.0f);

    rec.log.clear();
    testing_support::ScriptedRandom draws(drawsFor("ACT8"));
    battle::ACT8(rec, rec, draws);
    const auto lines = rec.elements(Ev::Line);
    EXPECT_EQ((std::array{lines[0].a, lines[0].b, lines[0].c, lines[0].d}),
              (std::array{3840.0f, -100.0f, 3840.0f, 0.0f}));
    EXPECT_EQ(lines[40].a, 3880.0f); // the 41st line of the band
    // The last bolt starts at 0 and steps 200 to the left on every segment.
    const auto& last = lines.back();
    // After 51 segments the band has moved 51 x 200 = 10200 to the left, and its 41st line lies 40
    // to the right of the first: -10160.
    EXPECT_EQ((std::array{last.a, last.b, last.c, last.d}),
              (std::array{-9960.0f, 4900.0f, -10160.0f, 5000.0f}));
}

TEST(ScreenEffectsPlaces, NoRoutineChangesAnyGameOrBattleValue) {
    state::GameState& game = state::Module1();
    game.resetToStartOfRun();
    state::SetUpNewGame(game, QString());
    battle::BattleState& battle = battle::battleState();
    // Values unlike a fresh state's, so a routine that reset the battle would be noticed too.
    battle.SoldierHp[0][0] = 123;
    battle.Soldiers[1][0] = {10.0f, 20.0f, true};
    const state::GameState gameBefore = game;
    const battle::BattleState battleBefore = battle;
    EffectRecorder rec;
    testing_support::ScriptedRandom draws;
    for (const EffectRow& row : kRows)
        row.run(rec, draws);
    EXPECT_EQ(game, gameBefore);
    EXPECT_EQ(battle, battleBefore);
    // The battle state is shared across the test program; without this the 123 and the moved
    // picture could reach later tests.
    battle = battle::BattleState{};
}

} // namespace
