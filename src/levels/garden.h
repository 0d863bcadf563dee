/*
 * Declares a room that is entered through its private overrides: the base class can call them for
 * touches, drags, releases, hints and arriving tools, while the steps of the level stay out of
 * reach of other code. What must last from one touch to the next sits in plain fields, such as the
 * picked piece, the mower's pass and the states of the bin and the dirty plant. The sprite and
 * particle pointers begin as null, so code that runs before they are set must not follow them.
 */
#pragma once

#include "levels/outdoor_room.h"

namespace mervaline {

// Level 6: litter, the lawn, the pond, stains, bees and plants, and then a second view, of the
// shed, with dust to wipe and spades to hang up. A dustbin comes three times.
class GardenCleaning : public OutdoorRoom {
 public:
  static ScenePtr createScene() { return SceneOf<GardenCleaning>(); }
  GardenCleaning();

 private:
  // Three states rather than a bool, because being allowed to carry something and having it in the
  // hand are different moments.
  enum class Carrying { kNotNow, kPossible, kUnderWay };
  // The declaration is enough here because BringBin takes it by reference; the full definition
  // must be visible wherever a place is built or read.
  struct BinPlace;

  static std::span<const Tool> Tools();

  void AddLawn();
  void AddBees();
  void AddNewPlants();
  void AddSecondView();
  void AddToolParticles();
  void AddPots();
  void AddDustbin();
  void AddLitter();
  void Bee_Animation(Node& bee);

  void HintAt(int task) override;
  void MarkTargets(int task) override;
  void ToolArrived(int n) override;
  void TouchTools() override;
  void PickTool(int n) override;
  void DragTool() override;
  void UseActiveTool() override;
  void ReleaseTool() override;
  void TouchItems() override;
  void DragItem() override;
  void ReleaseItem() override;
  void AfterPopup() override;

  void DustBin_Come();
  void Dustbin_Come_Plant();
  void BringBin(const BinPlace& place);
  void SetBin(Container state);
  void OpenBin();
  void InviteToBin();
  void AskToCloseBin(Vec2 hint_at);
  void CloseBin();
  void DustBin_Out();
  void Dustbin_Out_Plant();

  void PickLitter(std::size_t piece);
  void DropLitter();
  void ReturnLitter();

  void Tool1_Action();
  void StartMowing();
  void FinishMowing();
  void Tool2_Action();
  void FinishRaking();
  void Tool3_Action();
  void EmptyBag();
  void Tool4_Action();
  // EmptyJug is inherited, as this class declares no such method, and so is DipSponge below.
  void Tool6_Action() { EmptyJug(); }
  void Tool7_Soap_apply_Action() { DipSponge(); }
  void Tool7_Action();
  void Tool8_Action();
  void StopSpraying();
  void AfterBee();

  void PickDirtyPlant(std::size_t plant);
  void DropDirtyPlant();
  void ReturnDirtyPlant();

  void BringNewPlant();
  void HintAtNewPlant();
  void Tool9_Action();
  void PickNewPlant();
  void Tool_Plant_Action();
  void AfterPotting();

  void SwitchView();
  void Flash(float delay);
  void ShowPots(bool shown);
  void Tool10_Action();
  void Tool11_Action();
  void AfterHanging();
  void ReturnToGarden();

  Container BinState = Container::kMoving;
  int BinPhase = 0;  // Visits so far.
  int BinCount = 0;  // Things dropped in during this visit.
  std::size_t PickIndex = 0;
  int MowerPass = 0;  // From 1, once the mower has arrived.
  SoundId SpraySoundId = 0;
  Carrying DirtyPlantState = Carrying::kNotNow;
  // An unsigned index has no spare negative value to mean none, so whether a plant can be or is
  // being carried must be read from DirtyPlantState.
  std::size_t DirtyPlantIndex = 0;
  std::size_t HeldPlant = 0;  // The new plant whose turn it is.
  bool bees_buzz_ = false;

  PictureRef ShedPicture;
  Sprite* Background2 = nullptr;
  Sprite* FlashLayer = nullptr;
  Sprite* WaterPatch = nullptr;
  Sprite* CutGrassThumb = nullptr;
  Sprite* PlantBox = nullptr;
  Sprite* BinBackPart = nullptr;
  Sprite* BinClosedLid = nullptr;
  Sprite* BinOpenLid = nullptr;
  Sprite* BinTopPart = nullptr;
  Sprites GardenObject;
  Sprites GardenObjectShadow;
  Sprites GrassTuft;
  Sprites GrassClump;
  Sprites Bee;
  Sprites Pot;
  Sprites DirtyPlant;
  Sprites NewPlant;
  Sprites PlantCover;
  Sprites PottedPlant;
  Sprites DustSpot;
  Sprites HungTool;
  ParticleSystem* GrassParticle = nullptr;
  ParticleSystem* SprayParticle = nullptr;
  ParticleSystem* DustParticle = nullptr;
};

}  // namespace mervaline
