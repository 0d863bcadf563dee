/*
 * Declares a PanelRoom scene that replaces the base class's handling of tools, touches and popups
 * where this room differs. The overrides pass control to the private steps for the vacuum,
 * dropper, curtain and wall. Two small states, separate from the tool in hand, track the curtain
 * and the wall between tools.
 */
#pragma once

#include "levels/panel_room.h"

namespace mervaline {

// Level 1: the floor, then the window in close-up, then the wall in close-up.
class LivingRoomView : public PanelRoom {
 public:
  static ScenePtr createScene() { return SceneOf<LivingRoomView>(); }
  LivingRoomView();

 private:
  // Goes from kWindowWaits to kHandleWaits, with kLocked during animations. Dragging and releasing
  // act only in kHeld.
  enum class Curtain { kLocked, kWindowWaits, kHandleWaits, kHeld };
  enum class Wall { kLocked, kWaits };

  void AddRoom();
  Layer* AddZoomView(const std::string& background);
  void AddCurtainView();
  void AddWallView();
  std::vector<ToolRow> Tools() const;
  void FitTools();

  void ToolCome() override;
  void OneWayHand() override;
  void TakeToolInHand() override;
  void UseToolInHand() override;
  void WorkTarget(int index) override;
  void ReleaseTool() override;
  void ToolOut() override;
  void OnPopupClosed() override;
  void OnTap() override;
  void OnDrag() override;
  void OnRelease() override;

  void VacuumCome();
  void GrabVacuum();
  void UseVacuum();
  // Takes an index, as the first few pieces are treated differently.
  void VacuumPaper(int index);
  void ReleaseVacuum();
  void VacuumOut();
  void UseDropper();
  void Drip(int index);

  void OfferWindow();
  void OpenCurtainView();
  void HintAtHandle(float delay);
  void PullHandle();
  void ReleaseHandle();

  void OfferWall();
  void OpenWallView();
  void UseJug();
  void HandOverToSponge();
  void LiftScribble();
  void HangPoster();

  Curtain CurtainState = Curtain::kLocked;
  Wall WallState = Wall::kLocked;

  Sprite* RoomWallDust = nullptr;
  // Indexed by WindowPart, as CurtainPicture is by CurtainPart.
  Sprites WindowPicture;
  Sprites PaperWaste;
  Sprites FoodStain;
  Sprite* VacuumBody = nullptr;

  Layer* CurtainView = nullptr;
  Sprites WindowDust;
  Sprites CurtainPicture;
  Sprite* TargetZone = nullptr;  // Where the curtain's handle must go.

  Sprite* WallTexture = nullptr;
  Layer* WallView = nullptr;
  Sprites WallDust;
  Sprites WallPaint;
  Sprite* WallText = nullptr;
  Sprite* WallPoster = nullptr;
  // Belongs to the colour brush's sprite, not to the wall.
  Sprite* BrushColour = nullptr;
};

}  // namespace mervaline
