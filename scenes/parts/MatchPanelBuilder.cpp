#include "scenes/parts/MatchPanelBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PanelFold.hpp"
#include "engine/ui/Slider.hpp"
#include "game/flow/KeeperDrag.hpp"
#include "game/flow/KickerPointer.hpp"
#include "game/flow/SimpleMatchLogic.hpp"
#include "game/flow/TwoPlayerMatch.hpp"
#include "game/kick/Shoot.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/MatchResultBuilder.hpp"
#include "scenes/parts/PanelWidgets.hpp"

#include <string_view>

namespace scenes {

namespace {

constexpr auto kLeft = engine::TextAlignment::MiddleLeft;
constexpr auto kRight = engine::TextAlignment::MiddleRight;
// A match of more pairs than this is no match anyone plays; it keeps the pair count finite.
constexpr int kMostPairs = 1000;
// The strip along the bottom of the screen, below the ball in the kicker's view, where the
// keeper's player drags in a match of two (a share of the screen's height).
constexpr float kKeeperStrip = 0.17f;
// Lying down the ball stands lower, an eighth of the height up: the strip stays below it.
constexpr float kKeeperStripLandscape = 0.07f;
// Where the scoreboard's two columns of captions end, from the screen's middle.
constexpr float kFirstColumn = -70.0f;
constexpr float kSecondColumn = 120.0f;
// The scoreboard's first row, and how much lower it stands on a landscape screen, where the goal
// line comes lower and the rows would lie over the goal mouth and the keeper.
constexpr float kBoardTop = 420.0f;
constexpr float kBoardDrop = 110.0f;
// The bottom left column a landscape screen moves the match's controls to, beside the keeper's
// "Left" button: the ball stands too low there to leave room below it.
constexpr float kCornerColumn = 172.0f;

struct MatchPanels {
    engine::SceneObject* board;
    engine::Button* restart;
};

// A caption and its value on one row of the scoreboard, which stands between the goal and the
// ball: labels take no presses, so a swipe may cross them. The caption ends at `x`.
engine::TextLabel& addRow(engine::World& world, engine::SceneObject& board, const char* caption, const char* name,
                          float x, int row, const char* text) {
    const float y = kBoardTop - 30.0f * static_cast<float>(row);
    const std::string captionName = std::string(name) + "Caption";
    auto& label =
        addLabel(world, board, captionName.c_str(), kBottomCentre, {x - 55.0f, y}, {110, 28}, caption, kRight);
    inLandscape(label, kBottomCentre, {x - 55.0f, y - kBoardDrop});
    return inLandscape(addLabel(world, board, name, kBottomCentre, {x + 38.0f, y}, {60, 28}, text, kLeft),
                       kBottomCentre, {x + 38.0f, y - kBoardDrop});
}

MatchPanels buildPanels(engine::World& world) {
    auto& board = world.createObject("MatchPanel");
    board.setTag("Panel");
    auto& restart =
        addWidget<engine::Button>(world, board, "RestartButton", kBottomCentre, {0, 16}, {150, 50}, "Restart");
    inLandscape(restart, kBottomLeft, {kCornerColumn, 16});
    return {&board, &restart};
}

// The result panel, after the scoreboard so that it is drawn over it, its texts the match's and
// its "Play again" the restart's.
template <class Match>
void addResult(engine::World& world, Match& match, const MatchPanels& panels, std::string_view firstSide,
               std::string_view secondSide) {
    const MatchResultPanel result = buildMatchResult(world, firstSide, secondSide);
    match.textResult = result.result;
    match.textResultScore = result.score;
    match.panelResult = result.panel;
    panels.restart->onClick.template add<&Match::OnClick_RestartGame>(&match);
    result.playAgain->onClick.template add<&Match::OnClick_RestartGame>(&match);
}

} // namespace

game::SimpleMatchLogic& buildDuelMatch(engine::World& world) {
    using game::SimpleMatchLogic;
    auto& object = world.createObject("SimpleMatchLogic");
    auto& match = object.addComponent<SimpleMatchLogic>();
    // The player keeps the computer's kicks, seen from behind the goal, and may walk by dragging.
    object.addComponent<game::KeeperDrag>();
    const MatchPanels panels = buildPanels(world);
    engine::SceneObject& board = *panels.board;
    match.textCountGoalMe = &addRow(world, board, "You", "TextCountGoalMe", kFirstColumn, 0, "0");
    match.textCountGoalAI = &addRow(world, board, "CPU", "TextCountGoalAI", kSecondColumn, 0, "0");
    match.textCountTurn = &addRow(world, board, "Pair", "TextCountTurn", kFirstColumn, 1, "1");
    match.textLevelShootAI = &addRow(world, board, "CPU level", "TextLevelShootAI", kSecondColumn, 1, "0");
    // Below the ball, above the restart button: a press on it is the slider's, never a swipe.
    auto& strength = addWidget<engine::Slider>(world, board, "ShootAILevelSlider", kBottomCentre, {0, 84}, {200, 24},
                                               0.0f, 1.0f, 0.0f);
    inLandscape(strength, kBottomLeft, {kCornerColumn, 84});
    // Unlabelled, it tunes the opponent: "Tune" shows it.
    if (auto* fold = world.findComponent<engine::PanelFold>()) fold->add(strength.sceneObject());
    addResult(world, match, panels, "You", "CPU");
    strength.onValueChanged.add<&SimpleMatchLogic::OnChange_ShootAILevel>(&match);

    world.service<Descriptions>().add(
        Describe<SimpleMatchLogic>(match, "SimpleMatchLogic")
            .field<int>("maxTurn", &SimpleMatchLogic::maxTurn, ValueSpec::whole(0, kMostPairs))
            .operation("OnClick_RestartGame", [](SimpleMatchLogic& m) { m.OnClick_RestartGame(); })
            .operation("OnChange_ShootAILevel", {{ValueSpec::decimal(ValueSpec::kLargestTunable)}},
                       [](SimpleMatchLogic& m, const OperationArguments& a) {
                           m.OnChange_ShootAILevel(static_cast<float>(a.decimal(0)));
                       }));
    return match;
}

game::TwoPlayerMatch& buildTwoPlayerMatch(engine::World& world, game::Shoot& ball) {
    using game::TwoPlayerMatch;
    auto& object = world.createObject("TwoPlayerMatch");
    auto& match = object.addComponent<TwoPlayerMatch>();
    // One pointer, two players: a press below the ball walks the keeper, any other is the kick's.
    auto& keeperDrag = object.addComponent<game::KeeperDrag>();
    keeperDrag._lowerPart = kKeeperStrip;
    keeperDrag._lowerPartLandscape = kKeeperStripLandscape;
    auto& kicker = object.addComponent<game::KickerPointer>();
    kicker._lowerPart = kKeeperStrip;
    kicker._lowerPartLandscape = kKeeperStripLandscape;
    ball.setPointerSource(kicker, kicker);
    const MatchPanels panels = buildPanels(world);
    engine::SceneObject& board = *panels.board;
    match.textGoalsPlayer1 = &addRow(world, board, "Player 1", "TextGoalsPlayer1", kFirstColumn, 0, "0");
    match.textGoalsPlayer2 = &addRow(world, board, "Player 2", "TextGoalsPlayer2", kSecondColumn, 0, "0");
    match.textCountTurn = &addRow(world, board, "Pair", "TextCountTurn", kFirstColumn, 1, "1");
    const float turnRow = kBoardTop - 60.0f;
    match.textKicker =
        &inLandscape(addLabel(world, board, "TextKicker", kBottomCentre, {-88, turnRow}, {160, 28}, "", kRight),
                     kBottomCentre, {-88, turnRow - kBoardDrop});
    match.textKeeper =
        &inLandscape(addLabel(world, board, "TextKeeper", kBottomCentre, {88, turnRow}, {160, 28}, "", kLeft),
                     kBottomCentre, {88, turnRow - kBoardDrop});
    addResult(world, match, panels, "Player 1", "Player 2");

    world.service<Descriptions>().add(
        Describe<TwoPlayerMatch>(match, "TwoPlayerMatch")
            .field<int>("maxTurn", &TwoPlayerMatch::maxTurn, ValueSpec::whole(0, kMostPairs))
            .operation("OnClick_RestartGame", [](TwoPlayerMatch& m) { m.OnClick_RestartGame(); }));
    return match;
}

} // namespace scenes
