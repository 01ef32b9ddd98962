#include "data/recordMeaning.h"

#include <functional>
#include <initializer_list>

#include "data/stageRecord.h"

namespace game {

namespace {

using eng::Json;

int num(const Json& r, const char* field) {
  if (!r.is_object()) return 0;
  const auto it = r.find(field);
  return it == r.end() ? 0 : wholeNumberOf(*it);
}
int slot(const Json& r, int s) { return itemSlot(r, s); }

void set(Json& r, const char* field, int v) { r[field] = v; }
// A slot the `item` list may be too short for: the list grows with zeros.
void setSlot(Json& r, int s, int v) {
  Json& item = r["item"];
  if (!item.is_array()) item = Json::array();
  while (item.size() < static_cast<size_t>(s)) item.push_back(0);
  item[static_cast<size_t>(s - 1)] = v;
}

// One thing no play leaves behind, and the end of the step that puts it right.
struct Rule {
  std::string fault;
  std::function<bool(const Json&)> broken;
  std::function<void(Json&)> mend;
};
using Rules = std::vector<Rule>;

bool anyShows(const Json& r, std::initializer_list<int> forms) {
  for (int f : forms)
    if (slot(r, f) != 0) return true;
  return false;
}

// An item its found flag says is held (taken and not used up) must show in
// the panel: the slot is built again from the flag.
void heldInPanel(Rules& rules, const std::string& name, int s, const char* flag) {
  rules.push_back({name + " is taken but not in the panel",
                   [=](const Json& r) { return num(r, flag) == 1 && slot(r, s) == 0; },
                   [=](Json& r) { setSlot(r, s, 1); }});
}

// ---- the antique shop ----

constexpr int kShelfSlots = 5;
bool onShelf(const Json& r, int book) {
  for (int i = 1; i <= kShelfSlots; ++i)
    if (num(r, ("book" + std::to_string(i)).c_str()) == book) return true;
  return false;
}

// The bag book and the desk book: held (1) in the panel, placed (2) on the
// shelf (-1 and -2 there). Lost either way, it is back in the panel.
void playerBook(Rules& rules, const std::string& name, int s, const char* flag, int book) {
  rules.push_back({name + " is neither in the panel nor on the shelf",
                   [=](const Json& r) { return num(r, flag) != 0 && slot(r, s) == 0 && !onShelf(r, book); },
                   [=](Json& r) {
                     set(r, flag, 1);
                     setSlot(r, s, 1);
                   }});
}

const Rules& antiqueRules() {
  static const Rules rules = [] {
    Rules r;
    // Slot 1 at 0 shows the winding key in the bag book's hollow, where it can
    // be taken again; but once the clock gave it back, it is held.
    heldInPanel(r, "the winding key", 1, "item_zennmai");
    heldInPanel(r, "the memo", 2, "item_memo");
    playerBook(r, "the bag book", 3, "item_book1", -1);
    heldInPanel(r, "the brush", 4, "item_brush");
    heldInPanel(r, "the side-table key", 5, "item_key");
    playerBook(r, "the desk book", 6, "item_book2", -2);
    // Dipped, the brush is gone and the water brush comes in its place.
    r.push_back({"the water brush is neither in the panel nor in the pot",
                 [](const Json& j) {
                   return (num(j, "item_brush") == 2 || num(j, "item_water_brush") == 1) && slot(j, 7) == 0;
                 },
                 [](Json& j) {
                   set(j, "item_water_brush", 1);
                   setSlot(j, 7, 1);
                 }});
    heldInPanel(r, "the scraper", 8, "item_sukureipa");
    heldInPanel(r, "the small key", 9, "item_mini_key");
    return r;
  }();
  return rules;
}

// ---- the tavern ----

constexpr int kOpener = 1, kDice = 2, kFitting = 4, kHandle = 5, kMemo1 = 6, kCoin = 8, kMemo2 = 9,
              kCombinedMemo = 10, kKeyBit = 12, kOpenerKey = 13;
constexpr int kHandleWithDice = 2;

bool lockHoldsHandle(const Json& r) {
  const int k = num(r, "bank_key");
  return k == 1 || k == 2 || k == 3 || k == 5;
}
bool lockHoldsDice(const Json& r) { return num(r, "bank_key") == 2 || num(r, "bank_key") == 5; }

// A part that a join on its item page used up: held, it is in the panel or in what it made.
void partOf(Rules& rules, const std::string& name, int s, const char* flag, int made) {
  rules.push_back({name + " is taken but neither in the panel nor joined",
                   [=](const Json& r) { return num(r, flag) == 1 && slot(r, s) == 0 && slot(r, made) == 0; },
                   [=](Json& r) { setSlot(r, s, 1); }});
}

const Rules& tavernRules() {
  static const Rules rules = [] {
    Rules r;
    partOf(r, "the bottle opener", kOpener, "item_sennnuki", kOpenerKey);
    partOf(r, "the key bit", kKeyBit, "item_key_kakera", kOpenerKey);
    partOf(r, "memo 1", kMemo1, "item_memo1", kCombinedMemo);
    partOf(r, "memo 2", kMemo2, "item_memo2", kCombinedMemo);
    // The dice is in the panel, inside the handle, or under the handle in the
    // bank lock; laid in loose, it goes back to the panel when the lock's view
    // is left.
    r.push_back({"the dice is taken but neither in the panel, in the handle nor in the bank lock",
                 [](const Json& j) {
                   return num(j, "item_saikoro") != 0 && slot(j, kDice) == 0 && slot(j, kHandle) != kHandleWithDice &&
                          !lockHoldsDice(j);
                 },
                 [](Json& j) {
                   set(j, "item_saikoro", 1);
                   setSlot(j, kDice, 1);
                 }});
    // Unscrewing lets the dice out only when the record has it in the lock.
    r.push_back({"the bank lock holds the dice but the record has it elsewhere",
                 [](const Json& j) { return lockHoldsDice(j) && num(j, "item_saikoro") != 2; },
                 [](Json& j) { set(j, "item_saikoro", 2); }});
    heldInPanel(r, "the screwdriver", 3, "item_driver");
    // Freeing the fitting from the wooden box takes it.
    r.push_back({"the fitting is off the wooden box but neither in the panel nor on the hatch",
                 [](const Json& j) {
                   return (num(j, "item_kanagu") == 1 || (num(j, "woodbox_kanagu") == 1 && num(j, "item_kanagu") == 0)) &&
                          slot(j, kFitting) == 0;
                 },
                 [](Json& j) {
                   set(j, "item_kanagu", 1);
                   setSlot(j, kFitting, 1);
                 }});
    // The handle is on the reel machine, in the panel or in the bank lock.
    r.push_back({"the handle is taken but neither in the panel nor in the bank lock",
                 [](const Json& j) { return num(j, "item_handle") != 0 && slot(j, kHandle) == 0 && !lockHoldsHandle(j); },
                 [](Json& j) {
                   set(j, "item_handle", 1);
                   setSlot(j, kHandle, 1);
                 }});
    heldInPanel(r, "the match", 7, "item_match");
    // Put into the reel machine, the coin stays there until the handle is pulled.
    r.push_back({"the coin is taken but neither in the panel nor in the reel machine",
                 [](const Json& j) {
                   const int coin = num(j, "item_coin");
                   const bool inMachine = coin == 2 && (num(j, "coin_tounyuu") == 1 || num(j, "slot_start") != 0);
                   return coin != 0 && !inMachine && slot(j, kCoin) == 0;
                 },
                 [](Json& j) {
                   set(j, "item_coin", 1);
                   setSlot(j, kCoin, 1);
                 }});
    heldInPanel(r, "the board-game box", 11, "item_sugoroku");
    heldInPanel(r, "the door key", 14, "item_key");
    return r;
  }();
  return rules;
}

// ---- the abandoned building ----

struct Weight {
  const char* name;
  int slot;
  const char* flag;
  int code;  // on a balance space
};
constexpr Weight kWeights[] = {{"weight 1", 1, "item_omori1", 1},
                               {"weight 2", 2, "item_omori2", 2},
                               {"weight 3", 8, "item_omori3", 3},
                               {"weight 4", 11, "item_omori4", 4}};
constexpr int kSpaces = 4;
bool onSpace(const Json& r, int code) {
  for (int i = 1; i <= kSpaces; ++i)
    if (num(r, ("put_space" + std::to_string(i)).c_str()) == code) return true;
  return false;
}

const Rules& concreateRules() {
  static const Rules rules = [] {
    Rules r;
    // A weight is in the panel, on a balance space, or (weight 2) on the string.
    for (const Weight& w : kWeights) {
      const Weight c = w;
      r.push_back({std::string(c.name) + " is taken but neither in the panel nor on the balance" +
                       (c.code == 2 ? " nor on the string" : ""),
                   [c](const Json& j) {
                     return num(j, c.flag) == 1 && slot(j, c.slot) == 0 && !onSpace(j, c.code) &&
                            !(c.code == 2 && num(j, "himo_omori") == 1);
                   },
                   [c](Json& j) { setSlot(j, c.slot, 1); }});
    }
    r.push_back({"the ladder is taken but neither in the panel nor against the wall",
                 [](const Json& j) { return num(j, "item_hasigo") == 1 && slot(j, 3) == 0 && num(j, "hasigo") == 0; },
                 [](Json& j) { setSlot(j, 3, 1); }});
    // The telescope, the memo and the ruler change form in the panel, never leave it.
    r.push_back({"the telescope is taken but not in the panel",
                 [](const Json& j) { return num(j, "item_bouennkyou") == 1 && !anyShows(j, {4, 13}); },
                 [](Json& j) { setSlot(j, 4, 1); }});
    r.push_back({"the memo is taken but not in the panel",
                 [](const Json& j) { return num(j, "item_memo") == 1 && !anyShows(j, {5, 15, 16}); },
                 [](Json& j) { setSlot(j, 5, 1); }});
    heldInPanel(r, "the scissors", 6, "item_hasami");
    // Cut from the wall, the string is taken at the end of the same step.
    r.push_back({"the string is cut but not in the panel",
                 [](const Json& j) { return (num(j, "himo_omori") == 2 || num(j, "item_himo") == 1) && slot(j, 7) == 0; },
                 [](Json& j) {
                   set(j, "item_himo", 1);
                   setSlot(j, 7, 1);
                 }});
    r.push_back({"the ruler is taken but not in the panel",
                 [](const Json& j) { return num(j, "item_monosasi") == 1 && !anyShows(j, {10, 14}); },
                 [](Json& j) { setSlot(j, 10, 1); }});
    heldInPanel(r, "the exit key", 12, "item_last_key");
    return r;
  }();
  return rules;
}

const Rules* rulesOf(const std::string& fileName) {
  if (fileName == "antiqueData") return &antiqueRules();
  if (fileName == "tavernData") return &tavernRules();
  if (fileName == "concreateData") return &concreateRules();
  return nullptr;
}

// Every mend settles its own fault; a few rounds settle the ones a mend opens.
constexpr int kRounds = 8;

}  // namespace

std::vector<std::string> meaningFaults(const std::string& fileName, const eng::Json& record) {
  std::vector<std::string> out;
  if (const Rules* rules = rulesOf(fileName))
    for (const Rule& rule : *rules)
      if (rule.broken(record)) out.push_back(rule.fault);
  return out;
}

bool repairMeaning(const std::string& fileName, eng::Json& record) {
  const Rules* rules = rulesOf(fileName);
  if (!rules || !record.is_object()) return false;
  bool changed = false;
  for (int round = 0; round < kRounds; ++round) {
    bool mended = false;
    for (const Rule& rule : *rules) {
      if (!rule.broken(record)) continue;
      rule.mend(record);
      mended = changed = true;
    }
    if (!mended) break;
  }
  return changed;
}

}  // namespace game
