/*
 * Declares a scene built on StepRoom, which other code obtains through createScene(). The building
 * and cleaning steps are private, so only the class itself can start one or decide their order.
 * The steps share the sprites held as members, which is why the scene has to be built before a
 * step runs.
 */
#pragma once

#include "levels/step_room.h"

namespace mervaline {

// Level 5: the shelves, the floor, the sticky notes, and the table in a close-up.
class Library_View : public StepRoom {
 public:
  static ScenePtr createScene() { return SceneOf<Library_View>(); }
  Library_View();

 private:
  void BuildRoom();
  void BuildTableView();
  void BuildDusters();
  void BuildBucket();
  void BuildOtherTools();

  void BinGarbage();
  void ShelveBooks();
  void DustBooks();
  void SweepWebs();
  void FillBucket();
  void SoakSponge();
  void WipeInk();
  void ScrapeGum();
  void SprayNotes();
  void WipeStickyGum();
  void OpenTable();
  void SprayTermites();
  void FillHoles();
  void ColourFillings();
  void CloseTable();

  // Null until set, like the other single pointers here, so no step may go through one before
  // then.
  Sprite* LibraryTable = nullptr;
  // Groups start empty, so an index is valid only once the group has been filled.
  Sprites StickyGum, StickyNote, FloorGum, InkSpot, SpiderNet, BookDust;
  Sprites ShelfSlot, BlueBook, GarbageItem;
  Bin RoomBin;

  Sprites TableView;  // The backdrop and the two pictures in front of it.
  Sprites Hole, FillerSpot, Termite;

  Sprite* HandyDuster = nullptr;
  ParticleSystem* DusterDust = nullptr;
  Sprite* WebDuster = nullptr;
  ParticleSystem* WebDust = nullptr;
  Sprites BucketPart;
  ParticleSystem* BucketBubbles = nullptr;
  Sprite* CleaningBottle = nullptr;
  Sprite* BottleDrop = nullptr;
  Sprite* Sponge = nullptr;
  Sprite* Scraper = nullptr;
  Sprite* WaterSpray = nullptr;
  Sprite* Towel = nullptr;
  Sprite* TermiteSpray = nullptr;
  ParticleSystem* WhiteSprayMist = nullptr;
  Sprite* WoodFiller = nullptr;
  Sprite* ColourSpray = nullptr;
  ParticleSystem* WoodColourMist = nullptr;
};

}  // namespace mervaline
