#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/ports.h"

// What the screens and the rooms share for as long as the process lives. Nothing of it is saved.
namespace mervaline {

class coin_panal;
class Story_View;
class VelVorinRewardListener;

constexpr int kLevelCount = 8;

// The level being played, from 1.
inline int LEVEL_NO = 0;
// The menu music.
inline SoundId soundbg = 0;
// True from the second launch on: the loading screen may ask for a store review.
inline bool RateUsManage = false;
// 1 while the exit pop-up is open.
inline int open_check = 0;

// The device's frame at launch, in pixels.
inline Size ResolutionSize;
inline float Device_Resosultion_Height = 0;
// The centre of the icon advertisement that was placed last.
inline float StoreiconadX = 0;
inline float StoreiconadY = 0;

// The running level's analytics names.
inline std::string ExitName;
inline std::string NextName;

// The advertising SDK reaches these two from a thread of its own.
inline std::atomic<VelVorinRewardListener*> velVorinRewardListener = nullptr;
inline std::atomic<bool> LockManage = false;

// Each level's panel and story. The level owns them: only the running level's are alive.
inline coin_panal* CoinPanal_LivingRoomView = nullptr;
inline coin_panal* CoinPanal_BedroomCleaningView = nullptr;
inline coin_panal* Coin_Kitchen_View = nullptr;
inline coin_panal* Coin_Toilet_View = nullptr;
inline coin_panal* Coin_Library_View = nullptr;
inline coin_panal* CoinPanal_GardenCleaning = nullptr;
inline coin_panal* CoinPanal_TerraceCleaning = nullptr;
inline coin_panal* CoinPanal_StoreRoomCleaning = nullptr;
inline Story_View* livingroom_story = nullptr;
inline Story_View* bedroom_story = nullptr;
inline Story_View* kitchen_story = nullptr;
inline Story_View* toilet_story = nullptr;
inline Story_View* library_story = nullptr;
inline Story_View* Garden_story = nullptr;
inline Story_View* Terrace_story = nullptr;
inline Story_View* storeroom_story = nullptr;

// Reserved: nothing reads or writes these.
inline int Total_Coin = 100;
inline int which_character, which_food_item, AppriciationSound_Count, MagicalSound_Count;
inline int countGenerate, Next_Var;
inline std::array<int, 6> random_food;
inline std::array<int, 5> random_no_Object;
inline bool zov_girl_or_boy, process_check_zov;
inline std::string EndName, FireBaseIdString, FireBaseNameString, FireBaseTypeString;
inline Size deviceResolutionSize, ViewResolutionSize;

// One bit from the C library's random source. A host that replays a seed puts its own here.
extern std::function<bool()> SystemRandomBit;

// For a host that launches the game more than once in one process.
void ResetGameState();

}  // namespace mervaline
