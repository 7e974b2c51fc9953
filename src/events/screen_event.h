#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "events/event_text_data.h"
#include "events/message_window.h"
#include "events/save_panel.h"
#include "events/scenes/event_manager.h"
#include "frame/screen_base.h"
#include "stage/sprite_hit_effect.h"
#include "stage/story_flow.h"

namespace dolgaran {

// Plays one script over one scene: types its messages, runs its actions, and goes where its last line says. A script
// that cannot be played is logged, and leads to the title.
class ScreenEvent : public ScreenBase, private ISpriteDialog {
 public:
  // The record's mode is the script's number and its stage the event id; the rest is kept for a fight that may follow.
  ScreenEvent(GameProperty& property, FadeKbn fadeKbn, TransitionData data, std::unique_ptr<SavePanel> savePanel);

  StoryEvent GetStoryEvent() const { return storyEvent; }
  // Null once the script is over.
  const EventTextData* GetCurrentLine() const { return eventCount < script.size() ? &script[eventCount] : nullptr; }
  // The message is all there, and waits to be dismissed.
  bool IsWaitMode() const { return IsMessageMode() && waitMode; }
  bool IsSaving() const { return screenSave->IsDialogOpen(); }
  // Not for a broken script, which gets no scene.
  const EventManager& GetEventManager() const { return eventManager.value(); }

 private:
  void InitDraw() override;
  void Loop() override;
  void FinishFade() override;
  bool Touch(Point touchPosition) override;
  bool TouchMove(Point touchPosition) override;
  bool MouseClick(Point touchPosition) override;
  bool MouseClickContinue(Point touchPosition) override;
  bool MouseMove(Point touchPosition) override { return TouchMove(touchPosition); }
  bool KeyUp(KeyCode keyCode) override;
  void KeyNotPressed() override;
  void TouchOkButton(int no, std::string_view str) override;

  bool LoadEventData(int scriptNo);
  bool IsMessageMode() const { return GetCurrentLine() && GetCurrentLine()->isMessageView; }
  void StartLine();
  void NextPage();
  void EndLogic(const EventTextData& lastLine);
  void StartBattle(int stageKbn);

  void SavePanelLoop();
  void SkipHoldLoop();
  void MessageLoop();
  void ActionLoop(const EventTextData& line);
  void ShowTyping();
  void SelectKey();
  bool PressButton(Point position);
  void ReleaseButtons();

  TransitionData tempTransitionData;
  StoryEvent storyEvent;
  const Scene& scene;
  std::optional<EventManager> eventManager;
  EventScript script;
  std::size_t eventCount = 0;  // The current line.
  int actionFrameCount = 0;
  Typewriter typewriter;
  bool waitMode = false;
  int skipPressCount = 0;
  bool skipFlg = false;

  MessageWindow messageWindow;
  std::unique_ptr<SavePanel> screenSave;
  SpriteButton exitButton;
  SpriteButton skipButton;
  std::optional<HitEffectList> hitEffectList;
};

}  // namespace dolgaran
