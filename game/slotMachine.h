// A machine of turning reels: each reel is a strip of symbols stepping down
// one place at a time; a start button starts them all, each after its own
// random delay, and one stop button per reel shows that reel's fixed result.
// When the last turning reel is stopped, the machine calls back.
//
// Reels, buttons and results are counted from 1 in the names ("slotStop1"),
// from 0 in the vectors (patternObjT[r - 1] is reel r).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "globals.h"

namespace game {

struct SlotButtonSpec {
  std::string img, imgOver;
  float w = 0, h = 0, x = 0, y = 0;  // size and top-left corner
};

struct SlotResultSpec {
  std::vector<std::string> img;      // one per reel
  std::vector<Point> adjustment{};   // one per reel, or empty
};

struct SlotMachineSpec {
  Point pos{};
  std::string frontImg{};  // empty: an invisible full-screen rectangle
  int reelNum = 0;
  float reelLeft = 0, patternSize = 0, reelGap = 0, baseY = 0;
  std::vector<std::string> patternImgT{};  // bottom of the strip first
  SlotResultSpec resultSpec{};
  SlotButtonSpec startBtnSpec{};
  std::vector<SlotButtonSpec> stopBtnSpecT{};
  int stepTime = 0;
  bool guardWhileSpinning = false;
  std::function<void()> onAllStop{};
  eng::Obj parent{};  // where the group goes (default: on top of the display)
};

class SlotMachine : public std::enable_shared_from_this<SlotMachine> {
 public:
  eng::Obj group;
  std::vector<std::vector<eng::Obj>> patternObjT;  // by reel, the bottom of the strip first
  std::vector<eng::Obj> stopBtnObjT;
  std::vector<eng::TouchHandler> stopBtnOnTouch;
  eng::Obj startBtnObj, front, hideRect;

  // Starts every reel, unless the machine is running.
  void slotStart();
  // Ends all stepping and removes the machine with everything in it.
  void slotStop();

  bool running() const { return running_; }
  bool turning(int reel) const;
  eng::Obj result(int reel) const;
  float reelX(int reel) const;

 private:
  friend std::shared_ptr<SlotMachine> slotMachine(const SlotMachineSpec& spec);
  void startReel(size_t r);
  void step(size_t r);
  void stopReel(size_t r);

  SlotMachineSpec spec_;
  bool running_ = false;
  bool removed_ = false;
  std::vector<bool> turning_, stepping_;
  std::vector<eng::Obj> results_;
  std::vector<float> reelX_;
};

// Builds the machine, idle, with its strips at their first places. Keep the
// handle while the machine is in use: its handlers hold it only weakly.
std::shared_ptr<SlotMachine> slotMachine(const SlotMachineSpec& spec);

}  // namespace game
