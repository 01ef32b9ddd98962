/*
 * Builds a reel machine out of display objects and runs it through timers, tweens and touch
 * handlers. slotStart shows the strips and gives each reel a random delay, after which startReel
 * begins a chain of steps that renews itself. stopReel does not end that chain: it hides the strip
 * and puts a fixed picture in its place, and the last one stopped reports through onAllStop. Two
 * flags gate all this: running_ covers one game, while removed_, set by slotStop, ends everything
 * for good.
 */
#include "slotMachine.h"

#include <algorithm>

#include "engine/log.h"

namespace game {

namespace {
constexpr float kGuardTop = 155, kGuardHeight = 50;
constexpr int kMinDelayMs = 10, kMaxDelayMs = 300;
}  // namespace

std::shared_ptr<SlotMachine> slotMachine(const SlotMachineSpec& spec) {
  auto m = std::make_shared<SlotMachine>();
  // The handlers live in objects that the machine itself holds, so a strong pointer in them would
  // form a cycle and the machine would never be freed. Each handler locks this weak one first and
  // does nothing once the machine is gone.
  std::weak_ptr<SlotMachine> weak = m;
  m->spec_ = spec;
  // A negative count is taken as zero reels, which keeps the cast to size_t from giving a huge
  // number.
  const size_t reels = static_cast<size_t>(std::max(0, spec.reelNum));
  const float ps = spec.patternSize;

  m->group = eng::newGroup(spec.parent);
  m->group->name = "slotMachine";
  m->group->x = spec.pos.x;
  m->group->y = spec.pos.y;

  m->patternObjT.resize(reels);
  m->turning_.assign(reels, false);
  m->stepping_.assign(reels, false);
  m->results_.assign(reels, nullptr);
  // One gap stands before the first reel and one between neighbours. With reelLeft 10, reelGap 5
  // and patternSize 50 the reels start at 15, 70 and 125.
  float x = spec.reelLeft + spec.reelGap;
  for (size_t r = 0; r < reels; ++r) {
    m->reelX_.push_back(x);
    for (size_t j = 0; j < spec.patternImgT.size(); ++j) {
      auto pic = eng::newImage(spec.patternImgT[j], ps, ps, m->group);
      pic->name = "reel" + std::to_string(r + 1);
      pic->setAnchor(eng::Anchor::TopLeft);
      pic->x = x;
      // Picture 0 stands at baseY and each later one a full picture higher: with baseY 160 and
      // size 50 they stand at 160, 110, 60 and so on. step relies on this grid.
      pic->y = spec.baseY - static_cast<float>(j) * ps;
      m->patternObjT[r].push_back(pic);
    }
    x += ps + spec.reelGap;
  }

  // The front has to exist even without a picture, because stopReel looks up its place in the
  // group to insert the results. It is created after the strips and so covers them.
  if (spec.frontImg.empty()) {
    m->front = eng::newRect(G().W, G().H, {0, 0, 0}, 255, m->group);
    m->front->visible = false;
  } else {
    m->front = eng::newImage(spec.frontImg, G().W, G().H, m->group);
  }
  m->front->name = "slotFront";
  m->front->setAnchor(eng::Anchor::TopLeft);
  m->front->x = m->front->y = 0;

  for (size_t r = 0; r < reels; ++r) {
    // A reel without a button spec gets an empty one of zero size, so both button vectors keep one
    // entry per reel.
    const SlotButtonSpec b = r < spec.stopBtnSpecT.size() ? spec.stopBtnSpecT[r] : SlotButtonSpec{};
    eng::TouchHandler onTouch = [weak, r](const eng::TouchEvent& e) {
      if (e.phase == eng::Phase::Ended)
        if (auto self = weak.lock()) self->stopReel(r);
      return false;  // the switch lets the touch go on beneath
    };
    m->stopBtnOnTouch.push_back(onTouch);
    m->stopBtnObjT.push_back(eng::newButton({.image = b.img,
                                             .pressed = b.imgOver,
                                             .left = b.x,
                                             .top = b.y,
                                             .width = b.w,
                                             .height = b.h,
                                             .name = "slotStop" + std::to_string(r + 1),
                                             .handler = onTouch},
                                            m->group));
  }

  // The guard spans from the left edge of the first reel to the right edge of the last. With reels
  // at 15, 70 and 125 and size 50 it starts at 15 and is 160 wide.
  const float guardLeft = reels ? m->reelX_.front() : 0;
  const float guardRight = reels ? m->reelX_.back() + ps : 0;
  m->hideRect = eng::newRect(guardRight - guardLeft, kGuardHeight, {0, 0, 0}, 255, m->group);
  m->hideRect->name = "slotGuard";
  m->hideRect->setAnchor(eng::Anchor::TopLeft);
  m->hideRect->x = guardLeft;
  m->hideRect->y = kGuardTop;
  // Invisible but still hit-testable: between games it lies over the stop buttons, which were
  // added before it, and takes the touches in its band. The start button is added after it and so
  // stays within reach.
  m->hideRect->visible = false;
  m->hideRect->hitTestable = true;
  m->hideRect->onTouch = [](const eng::TouchEvent&) {
    eng::debug() << "hideRect";
    return true;
  };
  m->hideRect->onTap = [](const eng::TapEvent&) { return true; };

  const SlotButtonSpec& s = spec.startBtnSpec;
  m->startBtnObj = eng::newButton({.image = s.img,
                                   .pressed = s.imgOver,
                                   .left = s.x,
                                   .top = s.y,
                                   .width = s.w,
                                   .height = s.h,
                                   .name = "slotStart",
                                   .handler =
                                       [weak](const eng::TouchEvent& e) {
                                         if (e.phase == eng::Phase::Ended)
                                           if (auto self = weak.lock()) self->slotStart();
                                         return true;
                                       }},
                                  m->group);
  return m;
}

// True from slotStart on, even while the reel still waits for its random delay, and until its stop
// button is used. A number outside 1 to the reel count gives false.
bool SlotMachine::turning(int reel) const {
  return reel >= 1 && static_cast<size_t>(reel) <= turning_.size() && turning_[static_cast<size_t>(reel - 1)];
}

// Null for a number out of range, for a reel not stopped since the last start, and when the spec
// names no result pictures.
eng::Obj SlotMachine::result(int reel) const {
  if (reel < 1 || static_cast<size_t>(reel) > results_.size()) return nullptr;
  return results_[static_cast<size_t>(reel - 1)];
}

// The strip's left edge within the group, without the result's adjustment; 0 for a number out of
// range.
float SlotMachine::reelX(int reel) const {
  if (reel < 1 || static_cast<size_t>(reel) > reelX_.size()) return 0;
  return reelX_[static_cast<size_t>(reel - 1)];
}

void SlotMachine::slotStart() {
  if (running_ || removed_) return;
  running_ = true;
  for (size_t r = 0; r < patternObjT.size(); ++r) {
    // stopReel only made the strip transparent, so showing it again is enough; its pictures may be
    // anywhere in a step by now.
    for (auto& pic : patternObjT[r]) pic->alpha = 1;
    turning_[r] = true;
    if (results_[r]) results_[r]->remove();
    results_[r] = nullptr;
  }
  // With guardWhileSpinning set, the guard stays up during the game as well, and reels are then
  // stopped by calling the handlers in stopBtnOnTouch.
  hideRect->hitTestable = spec_.guardWhileSpinning;
  std::weak_ptr<SlotMachine> weak = weak_from_this();
  for (size_t r = 0; r < patternObjT.size(); ++r)
    eng::after(
        eng::E().random(kMinDelayMs, kMaxDelayMs),
        [weak, r] {
          if (auto self = weak.lock()) self->startReel(r);
        },
        group);
}

void SlotMachine::startReel(size_t r) {
  // A reel left stepping unseen since the last game keeps its chain: a second
  // one would pull its strip off the grid.
  if (removed_ || stepping_[r]) return;
  stepping_[r] = true;
  step(r);
}

void SlotMachine::step(size_t r) {
  if (removed_) return;
  auto& strip = patternObjT[r];
  if (strip.empty()) return;
  const float ps = spec_.patternSize;
  // The other pictures' tweens may not have finished when the bottom one's callback starts the
  // next step. Ending them first keeps two tweens from pulling at one picture.
  for (auto& pic : strip) eng::cancelTweens(pic);
  std::weak_ptr<SlotMachine> weak = weak_from_this();
  // Targets come from each picture's place in the strip, so that no error
  // piles up however long the reel turns.
  for (size_t k = 0; k < strip.size(); ++k) {
    eng::TweenOpts opts{.time = spec_.stepTime};
    // Only the bottom picture carries the callback, so each step starts exactly one successor.
    if (k == 0)
      opts.onComplete = [weak, r] {
        auto self = weak.lock();
        if (!self || self->removed_) return;
        auto& s = self->patternObjT[r];
        eng::Obj bottom = s.front();
        s.erase(s.begin());
        // The size is read after the erase, so the picture lands on the free place at the top.
        // With five pictures, baseY 160 and size 50 that is 160 - 4 * 50 = -40, just above the one
        // now at 10.
        bottom->y = self->spec_.baseY - static_cast<float>(s.size()) * self->spec_.patternSize;
        s.push_back(bottom);
        self->step(r);
      };
    // Each picture moves to the place below its own: with baseY 160 and size 50, picture 0 goes to
    // 210, picture 1 to 160 and picture 2 to 110.
    eng::tween(strip[k], {.y = spec_.baseY - (static_cast<float>(k) - 1) * ps}, opts);
  }
}

void SlotMachine::stopReel(size_t r) {
  if (!running_ || removed_) return;
  turning_[r] = false;
  // The strip goes on stepping unseen; stepping_ stays set, which is how startReel knows not to
  // start it again.
  for (auto& pic : patternObjT[r]) pic->alpha = 0;
  // A stopped reel's button still works while others turn, so an earlier result is removed before
  // a new one is made.
  if (results_[r]) results_[r]->remove();
  results_[r] = nullptr;
  const auto& imgs = spec_.resultSpec.img;
  if (!imgs.empty()) {
    // A list shorter than the reel count repeats its last picture: a single picture serves every
    // reel.
    const std::string& path = r < imgs.size() ? imgs[r] : imgs.back();
    const float ps = spec_.patternSize;
    auto pic = eng::newImage(path, ps, ps);
    pic->name = "slotResult" + std::to_string(r + 1);
    pic->setAnchor(eng::Anchor::TopLeft);
    pic->x = reelX_[r];
    pic->y = spec_.baseY;
    const auto& adj = spec_.resultSpec.adjustment;
    if (r < adj.size()) {
      pic->x += adj[r].x;
      pic->y += adj[r].y;
    }
    const auto& kids = group->children();
    const auto at = std::find(kids.begin(), kids.end(), front);
    // Inserting at the front's own index pushes the front up by one, so the result lies above the
    // strips but below the front.
    group->insertAt(static_cast<size_t>(at - kids.begin()), pic);
    results_[r] = pic;
  }
  if (std::any_of(turning_.begin(), turning_.end(), [](bool t) { return t; })) return;
  // The state is settled before the callback runs, so onAllStop may call slotStart for another
  // game or slotStop to take the machine away.
  running_ = false;
  hideRect->hitTestable = true;
  if (spec_.onAllStop) spec_.onAllStop();
}

void SlotMachine::slotStop() {
  if (removed_) return;
  // Set before anything is taken down, so that a late callback or button press finds the machine
  // closed. A second call returns above.
  removed_ = true;
  for (auto& strip : patternObjT)
    for (auto& pic : strip) {
      eng::cancelTweens(pic);
      pic->remove();
    }
  group->remove();  // its start timers die with it
}

}  // namespace game
