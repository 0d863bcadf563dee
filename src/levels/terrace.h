/*
 * Declares a level scene that plugs into OutdoorRoom by overriding its hooks for hints, tools,
 * touches, dragging and popups. The overrides are private, so outside callers reach them through
 * the base class. Behind them stand one or more steps for each tool, and a carton box with a state
 * of its own. Progress that outlasts a single call is held in the box fields, ShovelLoaded and the
 * sprite members.
 */
#pragma once

#include "levels/outdoor_room.h"

namespace mervaline {

// Level 7: bees, a blocked drain, dirt, toys for a carton box, broken tiles, a stale bird bath, a
// hole in a wall, and two lanterns to hang up.
class TerraceCleaning : public OutdoorRoom {
 public:
  static ScenePtr createScene() { return SceneOf<TerraceCleaning>(); }
  TerraceCleaning();

 private:
  static std::span<const Tool> Tools();

  void AddBees();
  // Static, so it needs no scene: the node to animate is passed in.
  static void Bee_Animation(Node& bee) { bee.Run(Flapping()); }
  void AddDrain();
  void AddTiles();
  void AddBirdBath();
  void AddBoxAndToys();

  void HintAt(int task) override;
  void MarkTargets(int task) override;
  void PickTool(int n) override;
  void UseActiveTool() override;
  void TouchItems() override;
  void DragItem() override;
  void ReleaseItem() override;
  void AfterPopup() override;

  void Tool1_Action();
  void AfterBee();
  void Tool2_Action();
  void Tool4_Action() { EmptyJug(); }
  void Tool5_Soap_apply_Action() { DipSponge(); }
  // Dereferences FingerBox, so that must be set before this step can run.
  void Tool5_Action() { ScrubWithSponge(*FingerBox); }

  void Box_Come();
  void SetBox(Container state);
  void OpenBox();
  void OneWayHand();
  void PickToy(std::size_t toy);
  void DropToy();
  void CloseBox();
  void Box_Out();

  void LoadShovel();
  void Tool6_Action();
  void AfterCement();
  void Tool7_Action();
  void Tool8_Action();
  // The caller hands in what follows, so laying a tile does not depend on what comes next. HangUp
  // works the same way.
  void LayTile(std::size_t tile, Action then);
  // Strikes if the FingerBox meets the zone.
  bool StrikeIn(const Rect& zone);

  void Tool9_Action();
  void Tool10_Action();
  void Tool11_Action();

  void Tool12_Action();
  void Tool13_Action();
  void PaintStep();
  void FinishPainting(int opacity);

  void Tool14_Action();
  void Tool15_Action();
  void HangUp(Action then);

  // The box starts out as moving, not as open or closed.
  Container BoxState = Container::kMoving;
  int BoxCount = 0;
  std::size_t PickedObject = 0;
  std::size_t OneWayHandCounter = 0;  // The toy that the hand pointed at last.
  bool ShovelLoaded = false;

  Sprites bees_;
  // The sprite and particle pointers start as null and must be set before a step uses them.
  Sprite* standing_water_ = nullptr;
  Sprite* drain_dirt_ = nullptr;
  ParticleSystem* drain_dust_ = nullptr;
  Sprite* BoxBackPart = nullptr;
  Sprite* BoxClosedLid = nullptr;
  Sprite* BoxOpenLid = nullptr;
  Sprite* BoxTopPart = nullptr;
  Sprites CartonObject;
  Sprites CarriedObject;
  Sprite* cement_bowl_ = nullptr;
  Sprites cement_layers_;
  ParticleSystem* cement_ = nullptr;
  Sprite* water_in_pail_ = nullptr;
  ParticleSystem* dirty_water_ = nullptr;
  ParticleSystem* fresh_water_ = nullptr;
  Sprite* wall_stain_ = nullptr;
  Sprite* paint_ = nullptr;
  Sprites ToolPlace;
};

}  // namespace mervaline
