/*
 * Runs the real action screen on an area built to order, with dummies for enemies. Enter stores
 * the setup and asks for the main screen; the screen factory answers that first request with the
 * fight and merely notes any later one as the exit. The area owns the dummies, while the dojo
 * keeps plain pointers to them for the tests. The other methods press keys or wait until the hero,
 * a dummy or the exit has reached some state.
 */
#include "support/dojo.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/action_screen.h"
#include "enemies/family01.h"

namespace dolgaran {
namespace {

// A dummy has a grunt's standard frames, on cells of its own, and then one blow of each kind that hurts the hero.
constexpr int StandardRecordCount = 19;
// The last cell, after the 18 that the standing frames use.
constexpr int BlowCell = 18;
// One pattern for each of the records that follow the standard 19, so they point at 19 to 24.
constexpr std::array Blows{Pattern<0, 19>, Pattern<0, 20>, Pattern<0, 21>,
                           Pattern<0, 22>, Pattern<0, 23>, Pattern<0, 24>};

constexpr auto DummyCells = [] {
  std::array<CharacterImageRange, BlowCell + 1> cells;
  cells.fill({.width = 100, .height = 200, .axisX = 50});
  // Twice the width of the others, to give the blow its reach.
  cells[BlowCell].width = 200;
  return cells;
}();

constexpr auto DummyRecords = [] {
  std::array<CharacterImageData, StandardRecordCount + Blows.size()> frames;
  std::ranges::copy(Enemy0101().look.imageData.first(StandardRecordCount), frames.begin());
  for (std::size_t no = 0; no < Blows.size(); ++no) {
    // Kinds that hurt start at 1: record 19 carries kind 1 and record 24 kind 6.
    frames[StandardRecordCount + no] = Cell(BlowCell).Hits(1, static_cast<AttackDownKbn>(no + 1));
  }
  return frames;
}();

constexpr EnemyKind DummyKind{.look = {0, DummyCells, DummyRecords}, .patterns = StandardPatterns};
constexpr std::array<FacePoint, 1> DummyFaces{};

}  // namespace

Dummy::Dummy(const DummySetup& setup)
    : Enemy(DummyKind, {.startActionX = setup.startActionX,
                        .life = setup.life,
                        .offence = 20,
                        .experience = setup.experience,
                        .isAllKo = setup.isAllKo,
                        .dropItem = setup.drop == ItemKbn::Null ? SpriteItem() : SpriteItem(0, 0, setup.drop)}),
      startPlace(setup.place) {}

// Kind 1 is the first blow, hence the 1 taken off. A kind outside 1 to 6 makes at() throw.
void Dummy::Strike(AttackDownKbn kbn) { StartAction(EnemyActionKbn::Attack1, Blows.at(static_cast<int>(kbn) - 1)); }

void Dummy::EnemyActionPattern(Fight& fight) {
  // The place is used up by the first call, so later movement, such as being knocked back, is not
  // undone.
  if (const auto place = std::exchange(startPlace, std::nullopt)) {
    cX = place->x;
    cY = place->y;
  }
  // It turns to the hero only while standing, so a blow keeps the direction in which it began.
  if (GetActionKbn() == EnemyActionKbn::Normal) {
    directionKbn = cX < HeroPoint(fight).x ? DirectionKbn::Right : DirectionKbn::Left;
  }
}

Dojo::Dojo() {
  screenFactory = [this](GameProperty& property, const ScreenRequest& request) -> std::unique_ptr<ScreenBase> {
    // The flag is spent on the first request, so a later main screen, such as the next area's, is
    // noted and not played.
    if (std::exchange(isEntering, false)) return MakeActionScreen(property, request, BuildArea(property));
    exit = request;
    return std::make_unique<ScreenBase>(property, request.fadeKbn);
  };
  Save().offence = 35;
}

void Dojo::Enter(DojoSetup dojoSetup) {
  setup = std::move(dojoSetup);
  // With the default setup this is one stop at the far end that wants one kill.
  if (setup.stops.empty()) setup.stops = {{setup.width, static_cast<int>(setup.dummies.size())}};
  Save().styleKbn = static_cast<int>(setup.style);
  Property().image.ChangeMyCharacter(setup.hero);

  // Has to be set before the jump, or the factory would take the fight itself for an exit.
  isEntering = true;
  JumpTo(ScreenKbn::Main, TransitionData{.Mode = static_cast<int>(setup.mode),
                                         .StageKbn = setup.stageKbn,
                                         .CharacterKbn = setup.hero,
                                         .LifeCount = setup.lives,
                                         .Power = setup.power,
                                         .Energy = setup.energy});
  // An exit noted in an earlier fight would otherwise satisfy WaitForExit at once.
  exit.reset();
  WaitForScreen(ScreenKbn::Main);
  Step();
}

std::unique_ptr<StageManager> Dojo::BuildArea(GameProperty& property) {
  auto area = std::make_unique<StageManager>(StageSetup{
      .scenery = Layers{.front = "Image/background/bg0101"},
      .stageWidth = setup.width,
      .layout = setup.layout,
      .enemyTexture = {property.LoadTexture("Image/main/enemycharacter0101")},
      .enemyFaceImagePositionList = DummyFaces,
      .startStringFlg = setup.showsStartBanner,
      .stops = setup.stops,
      .door = setup.door,
  });
  // The old pointers belong to an area that is being replaced.
  dummies.clear();
  for (const DummySetup& dummySetup : setup.dummies) {
    auto dummy = std::make_unique<Dummy>(dummySetup);
    // Noted before the move, which leaves the local pointer empty.
    dummies.push_back(dummy.get());
    area->AddEnemy(std::move(dummy));
  }
  return area;
}

// The set replaces the one before, so a key that is not listed is let go.
void Dojo::Keys(std::initializer_list<KeyCode> keys, int frames) {
  KeySet held;
  for (const KeyCode key : keys) held.Add(key);
  SetKeys(held);
  Step(frames);
}

// Takes two frames, one with the keys down and one without.
void Dojo::Hit(std::initializer_list<KeyCode> keys) {
  Keys(keys);
  Keys({});
}

void Dojo::WaitFor(HeroActionKbn action) {
  WaitUntil([&] { return Hero().GetActionKbn() == action; }, fmt::format("hero action {}", static_cast<int>(action)));
}

void Dojo::WaitUntilReady() {
  const auto isReady = [this] {
    const AttackReadyKbn ready = Hero().CurrentFrame().attackReady;
    // A fight that is paused takes no blow, whatever the hero's frame allows.
    return !Screen().GetCharacterManager().IsPaused() && ready != AttackReadyKbn::Not && ready != AttackReadyKbn::Sound;
  };
  WaitUntil(isReady, "the hero to be ready");
}

void Dojo::Grab() {
  Keys({KeyCode::RightArrow});
  WaitFor(HeroActionKbn::Catch);
  // Without this the direction would still be down for whatever the test does next.
  Keys({});
  WaitUntilReady();
}

std::vector<HeroActionKbn> Dojo::PlayOut() {
  std::vector<HeroActionKbn> actions;
  const auto isOver = [&] {
    const HeroActionKbn action = Hero().GetActionKbn();
    if (action == HeroActionKbn::Normal) return true;
    // Only changes are noted: frames of A, A, B, A and then the stance give A, B, A.
    if (actions.empty() || actions.back() != action) actions.push_back(action);
    return false;
  };
  WaitUntil(isOver, "the hero's stance", 2 * DefaultPatience);
  return actions;
}

void Dojo::Defeat(int no) {
  // With one point of life left the weakest blow is enough, but the dummy has to be within the
  // hero's reach.
  Foe(no).SetPower(1);
  Hit({AttackKey});
  WaitUntil([&] { return !Foe(no).GetActive(); }, "the dummy to leave play");
}

const ScreenRequest& Dojo::WaitForExit(int patience) {
  WaitUntil([this] { return exit.has_value(); }, "the fight to be left", patience);
  // The reference points into the dojo and holds only until the next Enter.
  return *exit;
}

}  // namespace dolgaran
