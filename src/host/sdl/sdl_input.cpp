#include "host/sdl/sdl_input.h"

#include <utility>

namespace dolgaran {
namespace {

constexpr KeySet AllGamepadButtons = [] {
  KeySet buttons;
  for (int no = 0; no < JoystickButtonCount; ++no) buttons.Add(JoystickButton(no));
  return buttons;
}();

std::optional<KeyCode> GameKey(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_ESCAPE: return KeyCode::Escape;
    default: break;
  }
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return LetterKey(key.sym - SDLK_a);
  // A layout without Latin letters plays by where they would be.
  if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return LetterKey(key.scancode - SDL_SCANCODE_A);
  }
  return std::nullopt;
}

// SDL stamps each event with its clock when it takes the event in. For a gamepad that is as near as it gets to when a
// button changed; the bound on waiting keeps a stall from making a press of it into a long hold.
InputCollector::Time TimeOf(const SDL_Event& event) { return InputCollector::Time(event.common.timestamp); }

}  // namespace

// Where the window system tells when each key changed, SDL passes that on just before its own event of the change.
SdlInput::SdlInput() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

void SdlInput::SetWindow(const Letterbox& windowPixels, float pixelsPerPoint) {
  letterbox = windowPixels;
  density = pixelsPerPoint;
}

void SdlInput::Accept(const SDL_Event& event) {
  switch (event.type) {
    case SDL_SYSWMEVENT: windowSystemChange = KeyChangeTime(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: AcceptKey(event.key); break;
    case SDL_TEXTINPUT: collector.Type(event.text.text); break;
    case SDL_TEXTEDITING: collector.Compose(event.edit.text); break;
    case SDL_TEXTEDITING_EXT: collector.Compose(Handle<char, SDL_free>(event.editExt.text).get()); break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: AcceptMouseButton(event.button); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: AcceptFinger(event.tfinger); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: AcceptGamepad(event); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        gamepads.ReleaseAll();
        collector.ReleaseAll();
      }
      break;
    default: break;
  }
}

// A key's time is the window system's, where it has told of that very change, and none otherwise: SDL's own stamp
// after a stall is when the stall ended, and it makes key events of its own, as it lets go of every key when the window
// loses the keyboard. Only the time from a press to its release counts, so the window system's clock needs no bringing
// to any other.
void SdlInput::AcceptKey(const SDL_KeyboardEvent& event) {
  const std::optional<KeyCode> key = GameKey(event.keysym);
  std::optional<InputCollector::Time> at;
  if (const auto change = std::exchange(windowSystemChange, std::nullopt); change && change->type == event.type) {
    at = InputCollector::Time(change->time);
  }
  if (event.type == SDL_KEYUP) {
    if (key) collector.ReleaseKey(*key, at);
    return;
  }
  if (SDL_IsTextInputActive() && AcceptEditingKey(event)) return;
  if (event.repeat) return;
  if (key) collector.PressKey(*key, at);
  if (event.keysym.sym == SDLK_AC_BACK) collector.PressBackKey();
}

// True when the text field or the input method has used the key up, so that it does not also press a button.
bool SdlInput::AcceptEditingKey(const SDL_KeyboardEvent& event) {
  if (collector.IsComposing()) return true;
  if (event.keysym.sym == SDLK_BACKSPACE) {
    collector.Backspace();
    return true;
  }
  if (GameKey(event.keysym) != KeyCode::Return) return false;
  if (!event.repeat) collector.FinishTyping();
  return true;
}

void SdlInput::AcceptMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  MoveMouse(event.x, event.y);
  event.type == SDL_MOUSEBUTTONDOWN ? collector.PressMouse() : collector.ReleaseMouse();
}

void SdlInput::AcceptFinger(const SDL_TouchFingerEvent& event) {
  // Fingers on a laptop's touchpad move the mouse; they do not touch the screen.
  if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  const int id = static_cast<int>(event.fingerId);
  const Point position = letterbox.ToView({event.x * letterbox.width, event.y * letterbox.height});
  if (event.type == SDL_FINGERDOWN) collector.BeginTouch(id, position);
  collector.MoveTouch(id, position);
  if (event.type == SDL_FINGERUP) collector.EndTouch(id);
}

void SdlInput::AcceptGamepad(const SDL_Event& event) {
  gamepads.Accept(event);
  collector.HoldKeys(gamepads.HeldButtons(), AllGamepadButtons, TimeOf(event));
  const SDL_Point direction = gamepads.Direction();
  collector.SetAxes(direction.x, direction.y);
}

void SdlInput::MoveMouse(int x, int y) { collector.MoveMouse(letterbox.ToView({x * density, y * density})); }

}  // namespace dolgaran
