/*
 * Declares a room built on PanelRoom in which the frames, the clothes, the floor items and the
 * wardrobe door have a state field apiece, and all four start locked. The private overrides let
 * the base class reach them, and one index for the clothes and one for the floor items tell which
 * thing is in hand.
 */
#pragma once

#include "levels/panel_room.h"

namespace mervaline {

// Level 2: seven tools, and between them the picture frames, the clothes and the things on the
// floor.
class BedroomCleaningView : public PanelRoom {
 public:
  static ScenePtr createScene() { return SceneOf<BedroomCleaningView>(); }
  BedroomCleaningView();

 private:
  // One enum serves the frames, the clothes and the floor items alike. The door needs its own,
  // since the wardrobe is both opened and closed.
  enum class Things { kLocked, kWait, kHeld };
  enum class Door { kLocked, kMayOpen, kMayClose };

  void AddRoom();
  void AddFrames();
  void AddClothes();
  void AddFloorItems();
  std::vector<ToolRow> Tools() const;

  void OnToolBack() override;
  void ToolOut() override;
  void OnPopupClosed() override { ToolComeAfter(1); }
  void ViewCompleteParticle() override { FinishRoom("Claping.mp3"); }
  void OnTap() override;
  void OnDrag() override;
  void OnRelease() override;

  void PointAt(const Sprites& things, float delay);
  void PointAgainAt(const Sprites& things, int index);
  void OfferFrames();
  void StraightenFrame(int index);
  void OfferWardrobe();
  void OpenWardrobe();
  void LiftCloth(int index);
  void DragCloth();
  void PutClothAway();
  void ReleaseCloth();
  void CloseWardrobe();
  void LiftFloorItem(int index);
  void DragFloorItem();
  void PlaceFloorItem();
  void ReleaseFloorItem();

  Things FramesState = Things::kLocked;
  Door WardrobeState = Door::kLocked;
  Things ClothState = Things::kLocked;
  Things FloorState = Things::kLocked;
  // Of the thing in hand.
  int ClothIndex = 0;
  int FloorItemIndex = 0;

  Sprite* Wardrobe = nullptr;
  Sprites CarpetDust, BedDust, BedroomWallDust, CurtainDust, GlassDust, WardrobeDirt;
  Sprites BowedFrame, StraightFrame;
  Sprites ClothShadow, Cloth, FoldedCloth;
  Sprites PlaceShadow, PlacedItem, FloorShadow, FloorItem;
};

}  // namespace mervaline
