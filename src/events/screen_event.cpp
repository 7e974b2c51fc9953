/*
 * Plays a script on its scene, line by line: messages are typed out and wait for the player,
 * actions run for a number of frames or until their actor's pattern ends. The constructor picks
 * the scene and loads the script, and InitDraw draws the scene before it starts the first line.
 * Loop then moves the current line on, while input completes or dismisses messages, holds Skip,
 * works the save panel or asks to leave. After the last line, EndLogic updates the story progress
 * and chooses what follows. If the first script cannot be loaded, there is no event manager and
 * the screen returns to the title.
 */
#include "events/screen_event.h"

#include <utility>

#include "events/script_actions.h"
#include "events/script_reader.h"

namespace dolgaran {
namespace {

constexpr ButtonLayout ExitButton{.label = "Title", .position = {6, 12}, .kbn = ButtonKbn::Small};
constexpr ButtonLayout SkipButton{.label = "Skip", .position = {706, 12}, .kbn = ButtonKbn::Small};

// Skipping starts only once the button has been held a little, so that a stray tap loses no message.
constexpr int PressMaxCount = 5;

// Where a blow's flash appears, from the striker's feet.
constexpr float HitReach = 100;
constexpr float HitHeight = 96;

constexpr bool IsAdvanceKey(KeyCode key) {
  using enum KeyCode;
  return key != UpArrow && key != DownArrow && key != LeftArrow && key != RightArrow && key != Escape;
}

}  // namespace

// The scene is looked up from storyEvent, which is read from the stored transition data, so these
// members depend on being initialized in this order. The parameter has been moved from by then and
// must not be used.
ScreenEvent::ScreenEvent(GameProperty& property, FadeKbn fadeKbn, TransitionData data,
                         std::unique_ptr<SavePanel> savePanel)
    : ScreenBase(property, fadeKbn),
      tempTransitionData(std::move(data)),
      storyEvent{tempTransitionData.Mode, tempTransitionData.StageKbn},
      scene(FindScene(storyEvent.eventKbn, property.saveData.scenarioKbn)),
      screenSave(std::move(savePanel)) {
  RegisterSpriteDialog(this);
  gameProperty.adsManager.BannerHide();
  if (!LoadEventData(storyEvent.script)) return;
  eventManager.emplace(scene, gameProperty, std::move(tempTransitionData.EnemyTextureList));
}

void ScreenEvent::InitDraw() {
  if (!eventManager) return;
  eventManager->InitSceneDraw(gameProperty, mainCanvas);
  messageWindow.InitDraw(gameProperty, mainCanvas);
  screenSave->InitDraw(mainCanvas);
  exitButton = SpriteButton(ExitButton, mainCanvas, gameProperty);
  skipButton = SpriteButton(SkipButton, mainCanvas, gameProperty);
  hitEffectList.emplace(gameProperty.image.effect, mainCanvas);
  InitDrawTitleReturnDialog();
  // The window opens on the first line's face and name. For an opening action that is the face numbered by its actor,
  // until the action's first frame blanks it, and its name, until a message brings its own.
  messageWindow.ShowFace(script.front().characterKbn);
  messageWindow.ShowName(script.front().charaName);
  // Only now, since a first line may act on the scene that has just been drawn.
  StartLine();
}

void ScreenEvent::FinishFade() {
  ReleaseButtons();
  if (!eventManager) FadeOutBlack(ScreenKbn::Title);
}

// The script.

bool ScreenEvent::LoadEventData(int scriptNo) {
  storyEvent.script = scriptNo;
  eventCount = 0;
  try {
    script = ReadEventFile(gameProperty.host.resources, scriptNo, scene.actors.size());
  } catch (const ScriptError& error) {
    gameProperty.host.device.Log(error.what());
    script.clear();
  }
  return !script.empty();
}

void ScreenEvent::StartLine() {
  const EventTextData& line = script[eventCount];
  if (line.isMessageView) {
    typewriter = Typewriter(line.message);
    waitMode = false;
    messageWindow.ShowName(line.charaName);
    messageWindow.ShowFace(line.characterKbn);
  } else {
    actionFrameCount = 0;
    StartAction(line, *eventManager, gameProperty.audio);
  }
}

void ScreenEvent::NextPage() {
  if (++eventCount < script.size()) {
    StartLine();
  } else {
    EndLogic(script.back());
  }
}

void ScreenEvent::EndLogic(const EventTextData& lastLine) {
  int& scenarioKbn = gameProperty.saveData.scenarioKbn;
  // Done before any transition or save, so that the next screen and the saved game see the new
  // progress. A count of 0 leaves the progress as it was.
  if (lastLine.transitionCount != 0) scenarioKbn = lastLine.transitionCount;

  const int number = static_cast<int>(lastLine.finishKbn);
  const std::vector<Texture>& sheets = eventManager->GetEnemyTexture();
  switch (lastLine.finishKbn) {
    case FinishKbn::FirstArea: FadeOutBlack(ScreenKbn::Main, TransitionData::ForEvent(0, 0)); break;
    case FinishKbn::Save: screenSave->OpenDialog(); break;
    case FinishKbn::Map: FadeOutBlack(ScreenKbn::Map); break;
    case FinishKbn::Endroll: FadeOutBlack(ScreenKbn::Endroll, TransitionData::ForEvent(0, 0, sheets)); break;
    case FinishKbn::StoryClear:
      scenarioKbn = SaveData::ScenarioKbnClearStory;
      FadeOutBlack(ScreenKbn::Title);
      break;
    default:
      if (CheckEventKbn(number)) {
        FadeOutBlack(ScreenKbn::Event, TransitionData::ForEvent(lastLine.transitionCount, number, sheets));
      } else {
        StartBattle(number);
      }
  }
}

// The hero goes on with the status that came with this screen.
void ScreenEvent::StartBattle(int stageKbn) {
  // The copy's texture list was moved into the event manager by the constructor, so it has to be
  // filled again from there.
  TransitionData data = tempTransitionData;
  data.Mode = static_cast<int>(GameModeKbn::Story);
  data.StageKbn = stageKbn;
  data.CharacterKbn = 0;
  data.EnemyTextureList = eventManager->GetEnemyTexture();
  FadeOutBlack(ScreenKbn::Main, std::move(data));
}

// The frame.

void ScreenEvent::Loop() {
  messageWindow.Loop();
  SavePanelLoop();
  // A blow's flash holds up the script, the actors and the Skip count until it is over.
  if (!hitEffectList->IsEmpty()) {
    hitEffectList->Loop();
    return;
  }

  eventManager->Loop();
  SkipHoldLoop();
  const EventTextData* line = GetCurrentLine();
  if (!line) return;
  if (line->isMessageView) {
    MessageLoop();
  } else {
    ActionLoop(*line);
  }
  eventManager->SetCharacterDrawSiblingIndex();
  gameProperty.audio.PlaySound();
}

// Once the panel has closed, the same scene goes on with the script that also follows a load.
void ScreenEvent::SavePanelLoop() {
  if (!IsSaving() || screenSave->CommonDialogLoop()) return;
  if (LoadEventData(ResumeEvent.script)) {
    StartLine();
  } else {
    FadeOutBlack(ScreenKbn::Title);
  }
}

void ScreenEvent::SkipHoldLoop() {
  // A press sets the count to 1 and five frames raise it to 6, so skipping starts in the sixth, or
  // sooner if MouseClickContinue adds to the count.
  if (skipPressCount > PressMaxCount) {
    skipFlg = true;
  } else if (skipPressCount > 0) {
    ++skipPressCount;
  }
}

void ScreenEvent::MessageLoop() {
  if (skipFlg) {
    // One step a frame: the first completes the message, the next dismisses it.
    SelectKey();
  } else if (!waitMode) {
    typewriter.AppendMessageChar();
    ShowTyping();
  }
}

void ScreenEvent::ShowTyping() {
  messageWindow.ShowText(typewriter);
  waitMode = typewriter.IsComplete();
}

void ScreenEvent::ActionLoop(const EventTextData& line) {
  messageWindow.ShowFace(MessageWindow::BlankFace);
  ++actionFrameCount;
  // For an action, messageSpeed is its length in frames: with 30, the thirtieth frame ends it.
  // With 0, it lasts until the actor's pattern ends.
  const bool isDone = line.messageSpeed == 0 ? eventManager->GetNpc(line.characterKbn).IsPatternEnd()
                                             : actionFrameCount >= line.messageSpeed;
  // Comes before the actors' loop, so an action begun by the next line already gets its first step
  // in this frame.
  if (isDone) NextPage();

  const float stageX = eventManager->GetStageX();
  for (Npc& npc : eventManager->GetNpcList()) {
    npc.Loop(stageX);
    if (!npc.IsHitAttack()) continue;
    gameProperty.audio.SetPlaySound(SeKbn::SSHit);
    // Turns area x into screen x. A striker at 720, 440 with the view at 360 and a direction scale
    // of 1 flashes at 460, 344.
    hitEffectList->AddFull(
        {npc.GetX() - stageX + HitReach * DirectionScale(npc.GetDirectionKbn()), npc.GetY() - HitHeight});
  }
}

// Input.

// Completes the message, or dismisses a complete one. Actions cannot be hurried.
void ScreenEvent::SelectKey() {
  if (!IsMessageMode()) return;
  if (waitMode) {
    messageWindow.Clear();
    NextPage();
  } else {
    typewriter.SkipMessage();
    ShowTyping();
  }
}

bool ScreenEvent::PressButton(Point position) {
  if (exitButton.IsWithinRange(position)) {
    ReleaseButtons();
    gameProperty.audio.PlaySound(SeKbn::CursorMove);
    OpenDialog();
    return true;
  }
  if (!skipButton.IsWithinRange(position)) return false;
  skipButton.ButtonOn();
  ++skipPressCount;
  return true;
}

void ScreenEvent::ReleaseButtons() {
  exitButton.ButtonOff();
  skipButton.ButtonOff();
}

bool ScreenEvent::Touch(Point touchPosition) {
  if (IsSaving()) return screenSave->CursorSelectLogic(touchPosition);
  if (PressButton(touchPosition)) return true;
  if (!IsKeySleep()) {
    SelectKey();
    InvalidKeyBarrage();
  }
  return false;
}

bool ScreenEvent::MouseClick(Point touchPosition) {
  if (IsSaving()) return screenSave->CursorSelectLogic(touchPosition);
  if (!PressButton(touchPosition)) SelectKey();
  return true;
}

bool ScreenEvent::MouseClickContinue(Point touchPosition) {
  if (IsSaving() || !skipButton.IsWithinRange(touchPosition)) return false;
  ++skipPressCount;
  return true;
}

bool ScreenEvent::TouchMove(Point touchPosition) {
  if (IsSaving()) return screenSave->CursorMoveLogic(touchPosition);
  // Both lights go out first, so a finger that slides off a button leaves it unlit.
  ReleaseButtons();
  return exitButton.ButtonTouch(touchPosition) || skipButton.ButtonTouch(touchPosition);
}

bool ScreenEvent::KeyUp(KeyCode keyCode) {
  if (IsSaving()) return false;
  if (IsAdvanceKey(keyCode)) SelectKey();
  return true;
}

void ScreenEvent::KeyNotPressed() {
  skipFlg = false;
  skipPressCount = 0;
}

void ScreenEvent::TouchOkButton(int /*no*/, std::string_view /*str*/) {
  CloseDialog();
  FadeOutBlack(ScreenKbn::Title);
}

}  // namespace dolgaran
