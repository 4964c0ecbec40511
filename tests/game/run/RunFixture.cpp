/*
 * Sets up everything a run needs, builds the play scene and then steps it until a state the caller
 * asks for. The order in the constructor matters: the random stream, the preferences and the
 * model's mode and level are in place before the scene is built. The waiting methods advance one
 * frame at a time on the test clock and give up after a limit of game time, so a run that stalls
 * fails a test instead of hanging it.
 */
#include "tests/game/run/RunFixture.h"

#include "client/Client.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "game/run/Utils.h"
#include "engine/resources/Resources.h"
#include "game/core/GameModel.h"
#include "game/play/Bomb.h"
#include "game/play/Cell.h"
#include "game/play/Pickups.h"
#include "game/core/ClientCalls.h"
#include "game/run/RunDialogs.h"
#include "tests/game/playfield/PlayfieldTestSupport.h"

namespace run_test {

RunFixture::RunFixture(::GameType mode, std::uint32_t seedValue, int level) : seed(seedValue) {
    Game::RunDialogs::Reset();
    test.engine().AddSystem(input);
    // Seeded before the scene exists, so that draws made while it is built repeat for the same
    // seed as well.
    engine::Random::InitState(seed);
    engine::Prefs::SetInt(Game::Utils::FIRST_PLAYE, 1);  // a player past the first-play guide
    Client::Create()->Init({});
    auto* model = engine::SceneObject::Create("GameModel")->AddComponent<GameModel>();
    model->SetGameType(mode);
    model->SetChallengeLevel(level);
    playfield_test::SetScreenAspect(0.5625f);
    Game::RegisterGameScene();
    // Both pointers are taken once; loading the scene again does not refresh them.
    manager = Game::BuildGameScene();
    player = Game::Player::Ins();
}

// The input system is a member declared after the engine and so is destroyed first; it is taken
// out of the engine here while both still exist.
RunFixture::~RunFixture() {
    test.engine().RemoveSystem(input);
    Game::RunDialogs::Reset();
    Game::ClientCalls::Reset();
}

std::optional<std::string> RunFixture::PlayUntilOver(double seconds) {
    const double end = test.clock().Now() + seconds;
    while (!Game::RunDialogs::Result() && test.clock().Now() < end) test.StepFrames(1);
    return Game::RunDialogs::Result();
}

bool RunFixture::StepUntilAiming(double seconds) {
    const double end = test.clock().Now() + seconds;
    // The launcher's state alone is not enough: while the grid is still moving, the run does not
    // count as ready.
    auto waiting = [this] { return manager->IsMoving() || player->volleyState() != Game::VolleyState::Aiming; };
    // One frame passes even when the run is already waiting, so a change requested just before the
    // call can take effect.
    test.StepFrames(1);
    while (waiting() && test.clock().Now() < end) test.StepFrames(1);
    return !waiting();
}

Game::AutoPlayer* RunFixture::StartAutoPlayer() {
    auto* autoPlayer = engine::SceneObject::Create("AutoPlayer")->AddComponent<Game::AutoPlayer>();
    autoPlayer->SetSeed(seed);
    return autoPlayer;
}

void RunFixture::ClearToEmptyGrid() {
    StepUntilAiming();
    manager->ClearAllCell();
    test.StepFrames(1);
}

Game::BaseCell* RunFixture::Place(const char* templatePath, int row, int column, int value) {
    return manager->CreatBrick(row, column, engine::Resources::LoadTemplate(templatePath), value);
}

std::string RunFixture::GridText() const {
    std::string text;
    for (const auto& cell : manager->Cells()) {
        if (!cell) continue;
        text += std::to_string(cell->RowIndex) + "," + std::to_string(cell->ColumnIndex) + ":" +
                std::to_string(CountOf(*cell)) + " ";
    }
    return text;
}

// The class decides, not the cell's type field. A cell of another class falls through to -1, which
// is also what GridText prints for it.
int CountOf(const Game::BaseCell& cell) {
    if (const auto* brick = dynamic_cast<const Game::Cell*>(&cell)) return brick->Count();
    if (const auto* bomb = dynamic_cast<const ::Bomb*>(&cell)) return bomb->Count();
    if (const auto* pickup = dynamic_cast<const Game::AddBall*>(&cell)) return pickup->Count();
    return -1;
}

}  // namespace run_test
