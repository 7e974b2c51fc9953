#pragma once

#include <deque>
#include <vector>

#include "events/actors/npc.h"
#include "events/scenes/scene.h"
#include "stage/stage_manager.h"

namespace dolgaran {

// A scene as it plays: an area's scrolling backdrop, with actors in place of enemies.
class EventManager : public StageManager {
 public:
  // Starts or stops the music. The sheets handed on are used if the scene has no list of its own.
  EventManager(const Scene& sceneData, GameProperty& gameProperty, std::vector<Texture> handedOn);

  void InitSceneDraw(GameProperty& gameProperty, Canvas mainCanvas);

  std::deque<Npc>& GetNpcList() { return npcList; }
  const std::deque<Npc>& GetNpcList() const { return npcList; }
  Npc& GetNpc(int index) { return npcList[index]; }

  // Moves the view; the actors keep their places in the scene.
  void Scroll(float moveX);
  // Draws nearer actors over farther ones.
  void SetCharacterDrawSiblingIndex();

 private:
  void InitNpcDraw(GameProperty& gameProperty, Canvas mainCanvas);
  Texture GetSheet(int imageNo, GameProperty& gameProperty) const;
  void DrawLoop(int eq) override;

  const Scene& scene;
  std::deque<Npc> npcList;
  Panel emergencyLightPanel;
  int lightCount = 0;
};

}  // namespace dolgaran
