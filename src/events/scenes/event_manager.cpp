/*
 * Turns a Scene's data into a running stage: SetUp prepares the backdrop and the sheets for
 * StageManager, the constructor creates the actors and handles the music, and InitSceneDraw then
 * draws the backdrop, the actors and the alarm light. An actor is known by its index throughout,
 * so npcList keeps the order of scene.actors. The Scene is held by reference and must outlive the
 * manager.
 */
#include "events/scenes/event_manager.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <variant>

#include "frame/game_property.h"
#include "frame/utility.h"

namespace dolgaran {
namespace {

// The alarm light is dark for 20 frames, swells for 24, holds for 21 and fades for 24.
constexpr int LightCycle = 89;
constexpr Color LightColor{1, 0, 0, 0};

// The smaller of the two ramps wins, capped at 25 steps of 0.02: frame 20 gives 0.02, frames 44 to
// 64 give 0.5, and frame 88 is back at 0.02.
constexpr float LightAlpha(int lightCount) {
  constexpr int LastDarkFrame = 19;
  constexpr int FullSteps = 25;
  constexpr float Step = 0.02F;
  return Step * std::clamp(std::min(lightCount - LastDarkFrame, LightCycle - lightCount), 0, FullSteps);
}

// The front picture decides a scene's width, save on the coast road: its tiled road is one view wide in a scene.
int SceneWidth(const Scenery& scenery, const GameProperty& gameProperty) {
  std::string_view front;
  if (const auto* layers = std::get_if<Layers>(&scenery)) front = layers->front;
  if (std::holds_alternative<SeaPlaza>(scenery)) front = "Image/background/bg0402";
  if (std::holds_alternative<CosmicRoom>(scenery)) front = "Image/background/bg0906";
  if (front.empty()) return ScreenWidth;
  const Texture picture = gameProperty.LoadTexture(front);
  // A front picture that fails to load gives a width of 0, whereas a scene without one gets the
  // width of the screen.
  return picture ? picture->width : 0;
}

StageSetup SetUp(const Scene& scene, const GameProperty& gameProperty, std::vector<Texture> handedOn) {
  constexpr int FarSlowdown = 4;
  StageSetup setup{.scenery = scene.scenery,
                   .stageWidth = SceneWidth(scene.scenery, gameProperty),
                   .layout = {.stageStartX = scene.startX}};
  // The far layer starts at a quarter of the view's offset, so 400 becomes 100. Only a scene with
  // Layers may set this flag, as std::get throws for any other scenery.
  if (scene.isFarFromStart) std::get<Layers>(setup.scenery).far.startX = scene.startX / FarSlowdown;
  if (scene.sheets.empty()) setup.enemyTexture = std::move(handedOn);
  // A sheet that fails to load still takes its place, so the numbers of those after it hold.
  for (const std::string_view path : scene.sheets) setup.enemyTexture.push_back(gameProperty.LoadTexture(path));
  return setup;
}

}  // namespace

EventManager::EventManager(const Scene& sceneData, GameProperty& gameProperty, std::vector<Texture> handedOn)
    : StageManager(SetUp(sceneData, gameProperty, std::move(handedOn))), scene(sceneData) {
  for (const SceneActor& actor : scene.actors) {
    Npc& npc = npcList.emplace_back(actor.kind, actor.position, actor.direction);
    if (actor.entrance == Entrance::Posed || actor.entrance == Entrance::PoseEnded) npc.SetNpcPatternStandup();
    // Must follow the start of the pose, because it jumps to the end of whichever pattern is
    // current.
    if (actor.entrance == Entrance::PoseEnded) npc.SetPatternEnd();
  }
  if (scene.music) gameProperty.audio.PlayBGM(*scene.music);
  if (scene.stopsMusic) gameProperty.audio.StopBGM();
}

void EventManager::InitSceneDraw(GameProperty& gameProperty, Canvas mainCanvas) {
  InitDraw(gameProperty, mainCanvas);
  InitNpcDraw(gameProperty, mainCanvas);
  if (scene.hasRedLight) emergencyLightPanel = Utility::DrawFillView(LightColor, mainCanvas);
}

void EventManager::InitNpcDraw(GameProperty& gameProperty, Canvas mainCanvas) {
  const Canvas shadowCanvas = mainCanvas.CreateCanvas();
  const Canvas charaCanvas = mainCanvas.CreateCanvas();
  auto npc = npcList.begin();
  for (const SceneActor& actor : scene.actors) {
    npc->InitDraw(GetSheet(actor.imageNo, gameProperty), GetStageX(), charaCanvas, shadowCanvas);
    // A hidden actor gets its picture too, only switched off.
    npc->SetImageActive(actor.entrance != Entrance::Hidden);
    ++npc;
  }
  SetCharacterDrawSiblingIndex();
}

Texture EventManager::GetSheet(int imageNo, GameProperty& gameProperty) const {
  if (imageNo == HeroSheet) return gameProperty.image.MyCharacter();
  const std::vector<Texture>& sheets = GetEnemyTexture();
  // A number past the end of the list gives no sheet, and Npc::InitDraw then leaves the actor
  // undrawn.
  return imageNo < std::ssize(sheets) ? sheets[imageNo] : nullptr;
}

void EventManager::Scroll(float moveX) {
  ScrollBy(moveX);
  // An actor whose motion has ended no longer redraws itself, so its picture is shifted here. With
  // cX 500 and the view moving from 100 to 120, the picture goes from 400 to 380, just where
  // UpdateDrawPosition would put it.
  for (Npc& npc : npcList) npc.AdjustImagePosition(-moveX);
}

void EventManager::SetCharacterDrawSiblingIndex() {
  std::vector<Npc*> backToFront;
  for (Npc& npc : npcList) backToFront.push_back(&npc);
  // Pointers are sorted rather than the actors, so that GetNpc's indices stay valid. Actors at the
  // same depth keep the scene's order.
  std::ranges::stable_sort(backToFront, {}, &Npc::GetY);
  for (int sortNo = 0; Npc * npc : backToFront) npc->SetImageSortNo(sortNo++);
}

void EventManager::DrawLoop(int eq) {
  StageManager::DrawLoop(eq);
  lightCount = (lightCount + 1) % LightCycle;
  emergencyLightPanel.SetAlpha(LightAlpha(lightCount));
}

}  // namespace dolgaran
