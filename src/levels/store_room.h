/*
 * Declares a cleaning level built on PanelRoom: it overrides the base's tool, touch and pop-up
 * hooks and adds private steps for a carton, a bucket, a bin, table tools and cloths. Each of
 * these five strands keeps its progress in a state field of its own that starts locked, so one can
 * move on while another is still shut.
 */
#pragma once

#include "levels/panel_room.h"

namespace mervaline {

// Level 8: webs, cupboard and floor are cleaned; toys, paint, tools and dust sheets find their
// places.
class StoreRoomCleaning : public PanelRoom {
 public:
  static ScenePtr createScene() { return SceneOf<StoreRoomCleaning>(); }
  StoreRoomCleaning();

 private:
  enum class Container { kLocked, kMayOpen, kMayLift, kHeld, kMayClose };
  enum class Thing { kLocked, kWaits, kHeld };

  void AddDirt();
  void AddTableTools();
  void AddCarton();
  void AddBin();
  void AddWhiteCloths();
  std::vector<ToolRow> Tools() const;

  void ToolCome() override;
  void OneWayHand() override;
  void UseToolInHand() override;
  void ReleaseTool() override;
  void ToolOut() override;
  void Intersects_Sound() override;
  void appreciation_popup_method() override;
  void OnPopupClosed() override;
  void OnTap() override;
  void OnDrag() override;
  void OnRelease() override;

  // Passes a tap only while the thing still carries kNoTag, so giving it another tag on first use
  // makes later taps on it fail here.
  bool TappedUnused(const Node& thing) const { return Tapped(thing) && thing.tag() == kNoTag; }
  void ShowInHand(Node& twin, int z);

  void CartonCome();
  void OpenCarton();
  void LiftCartonItem(int index);
  void DragCartonItem();
  void PackCartonItem();
  void ReleaseCartonItem();
  void CloseCarton();
  void CartonOut();

  void RightBucket();
  void HintAtShelf(float delay);
  void ShelveBucket();

  void BinCome();
  void OpenBin();
  void UseCotton();
  void RubStain(int index);
  void DragDirtyCotton();
  void DropStainInBin();
  void ReleaseDirtyCotton();
  void CloseBin();
  void BinOut();

  void OfferTableTools();
  void LiftTableTool();
  void DragTableTool();
  void PlaceTableTool();
  void ReleaseTableTool();

  void TowelCome();
  void HintAtWhiteCloth(float delay);
  void TakeWhiteCloth();
  void DragWhiteCloth();
  void SpreadWhiteCloth();
  void ReleaseWhiteCloth();

  Container BoxState = Container::kLocked;
  Thing BucketState = Thing::kLocked;
  Container BinState = Container::kLocked;
  Thing TableToolState = Thing::kLocked;
  Thing TowelState = Thing::kLocked;
  // Zero is both the start value and a valid index, so an index alone can't tell whether something
  // is held; the matching state field has to be read with it.
  int CartonItemIndex = 0;  // In hand.
  int StainIndex = 0;       // Rubbed last.
  int TableToolIndex = 0;   // Whose turn it is.
  int WhiteClothIndex = 0;  // Whose turn it is.

  Sprites HandyDust, VacuumDust, SpiderWeb, CdDirt, FloorStain;
  Sprites TableTool, TableToolPlaced, TableToolShadow;
  // The single sprites stay null until they are assigned, so no step may touch them before the
  // room is built.
  Sprite* CrossBucket = nullptr;
  Sprite* PlacedBucket = nullptr;
  Sprite* CartonBack = nullptr;
  Sprite* CartonClosed = nullptr;
  Sprite* CartonOpen = nullptr;
  Sprite* CartonTop = nullptr;  // Its front, which hides what falls in.
  Sprites CartonItem, CartonItemLifted, ItemArrow;
  Sprite* BinBack = nullptr;
  Sprite* BinClosed = nullptr;
  Sprite* BinOpen = nullptr;
  Sprite* BinTop = nullptr;  // Likewise.
  Sprite* TowelThumb = nullptr;
  Sprites WhiteClothPlaced, WhiteCloth;
};

}  // namespace mervaline
