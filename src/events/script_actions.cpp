/*
 * Turns one action line of a script into calls on its actor, the scene or the audio player. The
 * actor is looked up before the action is chosen, so even a music or sound line must carry a valid
 * actor index, which the script reader checks. Sounds are only asked for here, and the audio
 * manager later plays the most important of those the frame has gathered.
 */
#include "events/script_actions.h"

#include "events/scenes/event_manager.h"
#include "frame/audio_manager.h"

namespace dolgaran {

// Pass action lines only: in a message line characterKbn holds a face number, not an index into
// the scene's actors.
void StartAction(const EventTextData& line, EventManager& scene, AudioManager& audio) {
  constexpr float ScrollStep = 8;
  Npc& npc = scene.GetNpc(line.characterKbn);
  // The actor faces away from the side he falls to, so KnockDownToLeft passes Right.
  const auto knockDown = [&](DirectionKbn facing) {
    audio.SetPlaySound(SeKbn::SHit);
    npc.SetDirectionKbn(facing, scene.GetStageX());
    npc.SetNpcPatternKnockDown();
  };

  using enum EventActionKbn;
  // The reader casts whatever number the script gives, so a value without a case here has no
  // effect.
  switch (line.actionKbn) {
    case Normal: npc.SetNpcPatternNormal(); break;
    case FaceRight: npc.SetDirectionKbn(DirectionKbn::Right, scene.GetStageX()); break;
    case FaceLeft: npc.SetDirectionKbn(DirectionKbn::Left, scene.GetStageX()); break;
    case Walk: npc.SetNpcPatternWalk(); break;
    case WalkUp: npc.SetNpcPatternWalkUp(); break;
    case WalkDown: npc.SetNpcPatternWalkDown(); break;
    case Attack1: npc.SetNpcPatternAttack1(); break;
    case Attack2: npc.SetNpcPatternAttack2(); break;
    case KnockDownToLeft: knockDown(DirectionKbn::Right); break;
    case KnockDownToRight: knockDown(DirectionKbn::Left); break;
    case StandUp: npc.SetNpcPatternStandup(); break;
    case Show: npc.SetImageActive(true); break;

    case ScrollRight: scene.Scroll(ScrollStep); break;
    case ScrollLeft: scene.Scroll(-ScrollStep); break;
    case FadeBackGround: scene.FadeBackGround(); break;

    case BgmStop: audio.StopBGM(); break;
    // No follow-up is given, so the track loops, and naming the track that is already on does not
    // restart it.
    case BgmMain: audio.PlayBGM(BgmKbn::Main); break;
    case BgmEvent3: audio.PlayBGM(BgmKbn::Event3); break;
    case BgmEvent4: audio.PlayBGM(BgmKbn::Event4); break;
    case BgmBoss: audio.PlayBGM(BgmKbn::Boss); break;
    case BgmStage1: audio.PlayBGM(BgmKbn::Stage1); break;
    case BgmStage2: audio.PlayBGM(BgmKbn::Stage2); break;
    case BgmStage3: audio.PlayBGM(BgmKbn::Stage3); break;
    case BgmStage5: audio.PlayBGM(BgmKbn::Stage5); break;

    case SeShock: audio.SetPlaySound(SeKbn::Shock); break;
    case SeSHit: audio.SetPlaySound(SeKbn::SHit); break;
    case SeStab: audio.SetPlaySound(SeKbn::Stab); break;
    case SeBike: audio.SetPlaySound(SeKbn::Bike); break;
    case SeDown: audio.SetPlaySound(SeKbn::Down); break;
  }
}

}  // namespace dolgaran
