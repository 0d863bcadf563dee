/*
 * Types out a level's story letter by letter while a voice clip plays. Story_Start begins the
 * clip, the dimming and the typing timer; type shows one letter at each call and, a second after
 * it finds none left, leads to Text_Stop. A skip reaches Text_Stop directly, at whatever point the
 * story is, so that method cancels the timers, the voice and the fade itself.
 */
#include "screens/story_view.h"

#include <array>

#include "app/design.h"
#include "app/game_state.h"

namespace mervaline {
namespace {

// The typing takes as long as the text, and the voice clips are timed to that.
constexpr std::array<const char*, kLevelCount> kStories{
    "OMG...LivingRoom is very messy and dusty.Let's clean LivingRoom and put all item in proper "
    "way.",
    "Hey..There in bedroom so many things are not set properly You have to fix it and arrange it "
    "in proper way to make bedroom clean and look it nice.",
    "Kitchen is a complete mess right now. We need to clean it first.",
    "Toilet is stinking right now. No one can use it. We have to clean it up.",
    "Who can read here if the library is this much dirty? Let's make this place right as it was "
    "before.",
    "Garden is very dirty. When will people understand not making places dirty? Let's make it "
    "visitable place again.",
    "Terrace is not looking good at all. Who will like to spend time here? Let me make it a better "
    "place first.",
    "OMG...Storeroom is very messy and dirty.you have to put all item in proper way to make "
    "storeroom clean and look beautiful.",
};

// Levels run from 1, the array from 0. A level outside the range, such as 0, gets an empty story.
const char* StoryOf(int level) {
  return level >= 1 && level <= kLevelCount ? kStories[level - 1] : "";
}

}  // namespace

Story_View::Story_View() : StoryText(StoryOf(LEVEL_NO)) {
  const TextStyle style{
      .font = {.file = "SuperFoods-2OxXo.ttf", .size = 35}, .color = kBlack, .box = Size{500, 250}};
  dim_ = Add<Button>({.at = kScreenCentre, .opacity = 0}, "transperant_bg.png");
  bubble_ = AddSprite("use_pop.png", {.at = {358, 405}, .z = 1, .scale = 0.8F});
  // The whole text is laid out at once but transparent, so letters appear without moving the
  // others.
  label_ = Add<Label>({.at = {370, 459}, .z = 1, .opacity = 0}, StoryText, style);
  skip_button_ =
      Add<Button>({.at = {350, 110}, .z = 1}, "skip_button.png", [this](Button::Event event) {
        // The rest of the touch would sound again and cut the music again.
        if (event == Button::Event::kPress) Skip_TouchEvent();
      });
  GirlAnim = AddGirl(*this, {.at = {785, 20}, .z = 1, .scale = 0.5F});
  After(0.1F, [this] { Story_Start(); });
}

void Story_View::Story_Start() {
  StoryVoiceId = PlaySound(Numbered("candy_story_sound_%d.mp3", LEVEL_NO));
  dim_->Run(FadeIn(1));
  // A text of 64 letters takes 64 x 0.06 s, or about 3.8 s.
  Schedule(&Story_View::type, {.interval = 0.06F});
}

void Story_View::type() {
  if (StoryLetter >= label_->length()) {
    Unschedule(&Story_View::type);
    After(1, [this] { Text_Stop(); });
  } else if (Label::Letter* letter = label_->GetLetter(StoryLetter++)) {
    // A null letter has used up its index and its tick all the same, so the pace holds.
    letter->opacity = kOpaque;
  }
}

void Story_View::Text_Stop() {
  // A skip may come before the story has started, and then it must not start.
  StopAllActions();
  StopSound(StoryVoiceId);
  Unschedule(&Story_View::type);
  StoryLetter = 0;

  label_->SetOpacity(0);
  for (Node* node : std::array<Node*, 4>{label_, GirlAnim, bubble_, skip_button_})
    node->SetVisible(false);
  // The fade must stop first, or it would darken the room again.
  dim_->StopAllActions();
  dim_->SetOpacity(0);
  dim_->SetPosition({2000, 2000});
  skip_button_->SetPosition(ParkPos);
}

void Story_View::Skip_TouchEvent() {
  // Silence comes first, or the tap sound would be cut off as well.
  director().audio().StopAll();
  Tap_Sound();
  Text_Stop();
}

}  // namespace mervaline
