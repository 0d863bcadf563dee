/*
 * Declares a level that is set up entirely in its constructor: the build methods fill the sprite
 * members, and the methods after them turn those into tasks. Later only stored actions run. They
 * reach the sprites and Wet through this object, so it must outlive them.
 */
#pragma once

#include "levels/step_room.h"

namespace mervaline {

// Level 4: the floor, then the toilet and the washbasin, each in a close-up.
class Toilet_View : public StepRoom {
 public:
  static ScenePtr createScene() { return SceneOf<Toilet_View>(); }
  Toilet_View();

 private:
  void BuildRoom();
  void BuildToiletCloseUp();
  void BuildBasinCloseUp();
  void BuildTools();

  void PutItemsBack();
  void WipeFloor();
  void MopFloor();
  void OpenToilet();
  void PourIntoToilet();
  void BrushToilet();
  void Flush();
  void CloseToilet();
  void OpenBasin();
  void PourIntoBasin();
  void PolishBasin();
  void RinseBasin();
  void SprayMirror();
  void WipeMirror();
  void CloseBasin();

  // Returned by value, so each pour has a description of its own, though both point to the one
  // bottle sprite.
  Tool Bottle() const;
  Action PourFromBottle();
  // Fades the sprites in after `delay`, and rewards that when it is done.
  void Wet(const Sprites& sprites, float delay, const std::string& burst, Vec2 burst_at);

  // The dirt as seen in the room. It stays until the view change out of the matching close-up
  // hides it.
  Sprites RoomToiletStain, RoomBasinStain, RoomMirrorStain;
  ParticleSystem* RoomToiletDust = nullptr;
  Sprite* RoomToiletFront = nullptr;
  Sprite* RoomBasinFront = nullptr;
  Sprites ItemShadow, FloorItem, FloorDust, FloorWater;

  Sprite* ToiletZoomBg = nullptr;
  Sprite* PullChain = nullptr;
  Sprites ToiletStain, ToiletSplash;
  Sprite* FlushWater = nullptr;
  ParticleSystem* ZoomToiletDust = nullptr;
  Sprite* ToiletFront = nullptr;

  Sprite* BasinZoomBg = nullptr;
  Sprites MirrorStain, MirrorDrop, BasinStain, BasinSplash;
  ParticleSystem* TapWater = nullptr;
  Sprite* BasinFront = nullptr;

  // The tools, with the effects and the drop that are attached to them.
  Sprite* WiperTool = nullptr;
  Sprite* MopTool = nullptr;
  ParticleSystem* MopDust = nullptr;
  Sprite* BottleTool = nullptr;
  Sprite* BottleDrop = nullptr;
  Sprite* StainBrushTool = nullptr;
  Sprite* PolishBrushTool = nullptr;
  Sprite* SprayTool = nullptr;
  ParticleSystem* SprayMist = nullptr;
  Sprite* MirrorWiperTool = nullptr;
};

}  // namespace mervaline
