/*
 * Declares a room that its constructor sets up in one go: the Build methods fill the sprite
 * fields, then one method for each stage of play reads them and registers that stage.
 * FlowerParticle_Method is the exception and runs later, from a timer.
 */
#pragma once

#include "levels/step_room.h"

namespace mervaline {

// Level 3: the floor, the inside of the fridge, and the worktop.
class Kitchen_View : public StepRoom {
 public:
  static ScenePtr createScene() { return SceneOf<Kitchen_View>(); }
  Kitchen_View();

  // Nothing calls these two.
  void Flies_Method();
  void Clock() {}

 private:
  void BuildRoom();
  void BuildFridge();
  void BuildFridgeTools();
  void BuildRoomTools();
  Sprites AddButtons(const std::string& pattern, int count, int shown, Vec2 first, Vec2 slot);

  void SprayFlies();
  void BinWaste();
  void PourOnStains();
  void MopFloor();
  void OpenFridge();
  void BinRottenVeg();
  void WipeFridge();
  void FillBasket();
  void FillShelves();
  void CloseFridge();
  void SprayDirt();
  void SpongeDirt();
  void PlaceUtensils();
  void SprayFragrance();
  void FlowerParticle_Method();

  // KitchenDirt pairs with SpongeBubble, and FoodDirt with DropSplash, by index, so the groups of
  // a pair must keep equal length and order.
  Sprites KitchenDirt, SpongeBubble, UtensilShadow, FoodDirt, DropSplash, WasteItem, Fly;
  Bin RoomBin;

  Sprite* FridgeView = nullptr;
  Bin FridgeBin;
  Sprites VegBasket;  // Back and front.
  Sprites FridgeDirt, RottenVeg, VegShadow, ItemSetShadow;

  Sprite* Towel = nullptr;
  Sprite* SidePanel = nullptr;
  Sprite* FlySpray = nullptr;
  Sprite* LiquidBottle = nullptr;
  Sprite* BottleDrop = nullptr;
  Sprite* Mop = nullptr;
  Sprite* CleaningSpray = nullptr;
  Sprite* Sponge = nullptr;
  Sprite* DownPanel = nullptr;
  Sprite* FragranceSpray = nullptr;
  Sprites VegButton, ItemSetButton, UtensilButton;
  ParticleSystem* SpongeFoam = nullptr;
  ParticleSystem* SprayMist = nullptr;
  // Null until 2 seconds after the fragrance spray's reaction, so test it before use.
  ParticleSystem* FlowerBurst = nullptr;
};

}  // namespace mervaline
