/*
 * Builds and flies thrown objects from a table: each FlyItemKbn has a row of FlyItemTraits with
 * its speed, picture sequence, height curve and follow-up. The constructor picks the row and
 * builds the follow-up with it, InitDraw makes the pictures, and InitPosition must start a flight
 * before Loop steps it frame by frame. Loop ends a flight when the pattern or arc runs out or, for
 * some kinds, when the view is left; HitLogic can end it on a hit. These methods read the row
 * through traits, which the protected default constructor leaves null.
 */
#include "stage/projectiles/fly_item.h"

#include <array>

#include "frame/game_property.h"
#include "player/my_character.h"
#include "stage/enemy_jump_data.h"
#include "stage/projectiles/fly_item_cells.h"

namespace dolgaran {

struct FlyItemTraits {
  int speed = 0;
  int adjustX = 0;  // How far ahead of the thrower it starts.
  // Indexes into FlyItemRecords, one entry a frame. A pattern that ends instead of looping also
  // ends the flight.
  PatternEntries pattern{};
  // Height above the floor, one entry a frame. The default stays at 0 for ever, so it never ends a
  // flight by itself.
  PatternEntries arc = LoopingPattern<0>;
  bool hitRemoveFlag = false;
  bool screenOutRemoveFlag = false;
  std::optional<SeKbn> startSound{};
  std::optional<SeKbn> endSound{};
  // The constructor builds this kind as well, and then that kind's own follow-up, so a chain must
  // never lead back to itself.
  std::optional<FlyItemKbn> next{};
  std::optional<ItemKbn> item{};
};

namespace {

using enum AttackDownKbn;

// clang-format off
constexpr std::array FlyItemRecords{
    Cell(0).Hits(1, Down), Cell(0),                                                              // 0-1 stone
    Cell(1).Hits(2, Down),                                                                       // 2 bullet
    Cell(2),                                                                                     // 3 bomb
    Cell(3).Hits(4, Down), Cell(4).Hits(4, Down), Cell(5).Hits(4, Down), Cell(6).Hits(4, Down),  // 4-7 blast
    Cell(7), Cell(8), Cell(9), Cell(10),                                                         // 8-11 smoke
    Cell(11).Hits(1, Slash),                                                                     // 12 knife
    Cell(12),                                                                                    // 13 falling, high up
    Cell(13), Cell(14), Cell(15), Cell(16), Cell(17), Cell(18), Cell(19),                        // 14-20 tumbling
    Cell(12).Hits(1, Slash),                                                                     // 21 falling, low
};

// It has 33 entries: InitPosition draws the first, 32 calls of Loop draw the others and the 33rd
// call ends the flight. At the speed of 8 the last picture stands 32 * 8 = 256 pixels beyond the
// first.
constexpr PatternEntries StoneArc = Pattern<0, 140, 146, 152, 157, 162, 166, 170, 173, 176, 178, 180, 181, 182, 182,
    183, 183, 182, 182, 181, 180, 178, 174, 167, 157, 144, 128, 109, 87, 62, 35, 5, 0>;
constexpr PatternEntries BombArc = Pattern<0, 115, 126, 136, 145, 153, 160, 166, 171, 175, 178, 180, 181, 182, 182,
    182, 181, 180, 178, 174, 167, 157, 144, 128, 109, 87, 62, 35, 5, 0>;
constexpr PatternEntries FallArc = Pattern<0, 480, 460, 440, 420, 400, 380, 360, 340, 320, 300, 280, 260, 240, 220,
    200, 180, 160, 140, 120, 100, 80, 60, 40, 20, 0>;

template <int... records>
constexpr PatternEntries ThreeFramesEach = Pattern<Run{records, 3}...>;

constexpr FlyItemTraits Stone{
    .speed = 8, .adjustX = 32, .pattern = LoopingPattern<0>, .arc = StoneArc, .hitRemoveFlag = true,
    .startSound = SeKbn::Attack, .endSound = SeKbn::Down, .next = FlyItemKbn::BoundStone};
// Uses record 1, the same picture as record 0 but without a hit, so a stone that has bounced no
// longer hurts.
constexpr FlyItemTraits BoundStone{
    .speed = 6, .pattern = LoopingPattern<1>, .arc = SmallArc, .endSound = SeKbn::Down, .item = ItemKbn::EqpOffence03};
constexpr FlyItemTraits Gun{
    .speed = 22, .pattern = LoopingPattern<2>, .hitRemoveFlag = true, .screenOutRemoveFlag = true,
    .startSound = SeKbn::Gun};
constexpr FlyItemTraits Bomb{
    .speed = 6, .adjustX = 32, .pattern = LoopingPattern<3>, .arc = BombArc,
    .startSound = SeKbn::Attack, .endSound = SeKbn::Burn, .next = FlyItemKbn::Explosion};
// Has no arc, so only its pattern ends it: 8 records of 3 frames make 24 frames. Records 4 to 7
// carry the hits, so the first 12 frames do harm and the smoke does not.
constexpr FlyItemTraits Explosion{
    .pattern = ThreeFramesEach<4, 5, 6, 7, 8, 9, 10, 11>};
constexpr FlyItemTraits Knife{
    .speed = 14, .pattern = LoopingPattern<12>, .hitRemoveFlag = true, .screenOutRemoveFlag = true,
    .startSound = SeKbn::Attack};
// With no speed it drops straight down. The first 16 entries show the harmless record 13; record
// 21, which hits, takes over at arc entry 16, at a height of 480 - 15 * 20 = 180.
constexpr FlyItemTraits DownKnife{
    .adjustX = 24, .pattern = LoopingPattern<Run{13, 16}, Run{21, 8}>, .arc = FallArc, .hitRemoveFlag = true,
    .startSound = SeKbn::Attack, .endSound = SeKbn::Knife, .next = FlyItemKbn::BoundKnife};
constexpr FlyItemTraits BoundKnife{
    .speed = 3, .pattern = ThreeFramesEach<14, 15, 16, 17, 18, 19, 20, 14>, .arc = SmallArc};
// clang-format on

// By FlyItemKbn.
constexpr std::array TraitsList{Stone, BoundStone, Gun, Bomb, Explosion, Knife, DownKnife, BoundKnife};

// Steps a counter through a pattern or an arc; false at its end.
bool Advance(int& count, PatternEntries entries) {
  // Counts up before reading, because InitPosition has already drawn entry 0.
  const int entry = entries[++count];
  // The count never rests on an end marker, so it stays valid as an index for drawing and for the
  // current frame.
  if (entry == PatternReturn || entry == PatternEnd) count = 0;
  return entry != PatternEnd;
}

}  // namespace

FlyItem::FlyItem(FlyItemKbn kbn, int attackValue) : traits(&TraitsList[static_cast<std::size_t>(kbn)]) {
  imageRange = FlyItemCells;
  imageData = FlyItemRecords;
  offence = attackValue;
  StartPattern(traits->pattern);
  if (traits->next) nextFlyItem = std::make_unique<FlyItem>(*traits->next, attackValue);
  if (traits->item) item.emplace(0, 0, *traits->item);
}

void FlyItem::InitDraw(std::span<const Texture> enemyTexture, GameProperty& gameProperty, Canvas charaCanvas,
                       Canvas shadowCanvas) {
  InitPictures(gameProperty.image.item[ImageLoader::ItemTextureNoItem], charaCanvas, shadowCanvas);
  // The follow-up gets its pictures now and stays hidden until its own InitPosition.
  if (nextFlyItem) nextFlyItem->InitDraw(enemyTexture, gameProperty, charaCanvas, shadowCanvas);
  if (item) {
    item->InitDraw(0, gameProperty, charaCanvas);
    item->SetActive(false);
  }
}

void FlyItem::InitPictures(const Texture& sheet, Canvas charaCanvas, Canvas shadowCanvas) {
  InitShadow(sheet, shadowCanvas);
  InitImage(sheet, charaCanvas);
  SetImageActive(false);
}

void FlyItem::InitPosition(Point from, float stageX, DirectionKbn direction, GameProperty& gameProperty) {
  directionKbn = direction;
  cX = from.x + traits->adjustX * DirectionScale(direction);
  cY = from.y;
  quick = traits->speed * DirectionScale(direction);
  // The counters start afresh because the same object is launched many times.
  actionCount = 0;
  jumpCount = 0;
  UpdateDrawPosition(stageX);
  SetImageActive(true);
  if (traits->startSound) gameProperty.audio.SetPlaySound(*traits->startSound);
}

bool FlyItem::Loop(float stageX, GameProperty& gameProperty) {
  cX += quick;
  if (!Advance(actionCount, charaPaternImageNo)) return Finish(gameProperty);
  // Leaving the view ends the flight without the end sound that Finish would play.
  if (traits->screenOutRemoveFlag && IsOutOfView(stageX)) return false;
  if (!Advance(jumpCount, traits->arc)) return Finish(gameProperty);
  UpdateDrawPosition(stageX);
  return true;
}

bool FlyItem::HitLogic(Fight& fight) {
  // Frames without attack power skip the test against the hero altogether.
  if (CurrentFrame().attackPower == 0 || !fight.myChara.HitDamageLogic(*this, fight)) return false;
  if (traits->hitRemoveFlag) SetImageActive(false);
  // Kinds that survive a hit return false here, so the caller sees no difference from a miss.
  return traits->hitRemoveFlag;
}

bool FlyItem::IsOutOfView(float stageX) const {
  // A whole cell width is allowed on both sides, whichever way the picture faces. A bullet is 32
  // wide, so flying right it is gone once cX - stageX exceeds ScreenWidth + 32.
  const int margin = CurrentCell().width;
  return cX - stageX + margin < 0 || cX - stageX - margin > ScreenWidth;
}

bool FlyItem::Finish(GameProperty& gameProperty) {
  SetImageActive(false);
  if (traits->endSound) gameProperty.audio.SetPlaySound(*traits->endSound);
  return false;
}

void FlyItem::UpdateDrawPosition(float stageX) { DrawAt(cX - stageX, traits->arc[jumpCount]); }

}  // namespace dolgaran
