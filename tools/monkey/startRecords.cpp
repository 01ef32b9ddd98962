/*
 * Supplies the monkey's starting points and turns one of them into save file texts. The table
 * pairs patches for the game's save records with the driver lines that lead from the title to the
 * place wanted. startFiles lays a row's patches over the game's own defaults and returns the JSON
 * text per save name. Those texts have to be in the documents folder before playRun builds its
 * engine there, and the row's lines serve as the way in, ahead of the random actions. A row that
 * starts inside a stage needs its three parts to agree: the game number in gameSelect, the record
 * of that same stage, and the shared walk through the door.
 */
#include "startRecords.h"

#include "data/initSaveDataT.h"
#include "data/stageRecord.h"

namespace monkey {

namespace {

using eng::Json;

// From the title, through the door, into the stage in progress ("continue"),
// past its entry.
std::vector<std::string> intoStage() {
  // Nothing here names a stage, so the same four lines serve all three, and the row's save files
  // have to settle which one opens. The order is fixed: "alert 1" answers the alert that the tap
  // on the door brings up. If the driver refuses one of these lines, playRun skips the rest and
  // the random actions, and ends with status 2.
  return {"wait 8000", "tap door", "alert 1", "wait 10000"};
}

// The double braces make a JSON object: selectGame(2) gives {"game":2}, while a single pair would
// give the array ["game",2]. As a patch it changes this one field and leaves the rest of
// gameSelect at its defaults.
Json selectGame(int game) { return {{"game", game}}; }

}  // namespace

// The returned reference stays valid until the process exits, so a caller may keep it, or a
// reference to a row, without copying.
const std::vector<StartRecord>& startRecords() {
  // Built once, on the first call. Each "item" list has to be written at full length, because a
  // merge patch replaces an array whole and does not merge it slot by slot: 9 entries for
  // antiqueData, 14 for tavernData, 18 for concreateData. A field left out of a patch keeps its
  // default, and a null would remove the field.
  static const std::vector<StartRecord> rows = {
      {"first launch", {}, {}},
      {"title, all three cleared",
       {{"gameSelect", {{"antique_clear", 1}, {"tavern_clear", 1}, {"concreate_clear", 1}}}},
       {}},
      // The antique shop, from its first steps to its door.
      {"antique begun", {{"gameSelect", selectGame(1)}, {"antiqueData", {{"game_joutai", 1}}}}, intoStage()},
      {"antique, bag open and winding key found",
       {{"gameSelect", selectGame(1)},
        {"antiqueData",
         {{"game_joutai", 1},
          {"bag_key", 1},
          {"item_book1", 1},
          {"item_mini_key", 1},
          {"item", {1, 0, 2, 0, 0, 0, 0, 0, 1}}}}},
       intoStage()},
      {"antique, clock solved and desk open",
       {{"gameSelect", selectGame(1)},
        {"antiqueData",
         {{"game_joutai", 1},
          {"bag_key", 1},
          {"item_book1", 1},
          {"item_zennmai", 1},
          {"item_mini_key", 1},
          {"clock_zennmai", 1},
          {"clock_key", 1},
          {"item_key", 1},
          {"desk_left_key", 1},
          {"item_brush", 1},
          {"item", {1, 0, 2, 1, 1, 0, 0, 0, 1}}}}},
       intoStage()},
      {"antique, shelf to solve",
       {{"gameSelect", selectGame(1)},
        {"antiqueData",
         {{"game_joutai", 1},
          {"bag_key", 1},
          {"item_book1", 1},
          {"item_book2", 1},
          {"item_memo", 1},
          {"desk_color", 1},
          {"book1", 0},
          {"book2", 1},
          {"book3", 2},
          {"book4", 0},
          {"book5", 1},
          {"item", {1, 1, 2, 0, 1, 1, 0, 0, 1}}}}},
       intoStage()},
      {"antique, at the door",
       {{"gameSelect", selectGame(1)},
        {"antiqueData",
         {{"game_joutai", 1},
          {"bag_key", 1},
          {"item_book1", 1},
          {"item_memo", 1},
          {"item_brush", 2},
          {"item_water_brush", 1},
          {"item_sukureipa", 1},
          {"canvas", 1},
          {"main_floor", 1},
          {"side_table_key", 1},
          {"clock_zennmai", 1},
          {"clock_key", 1},
          {"desk_color", 1},
          {"last_key", 1},
          {"item", {1, 1, 2, 0, 1, 0, 1, 1, 1}}}}},
       intoStage()},
      // The tavern: its overview views, its item pages and its door.
      {"tavern begun", {{"gameSelect", selectGame(2)}, {"tavernData", {{"game_joutai", 1}}}}, intoStage()},
      {"tavern, items to join on their pages",
       {{"gameSelect", selectGame(2)},
        {"tavernData",
         {{"game_joutai", 1},
          {"item_sennnuki", 1},
          {"item_saikoro", 1},
          {"item_handle", 1},
          {"item_handle_hajime", 1},
          {"item_memo1", 1},
          {"item_memo2", 1},
          {"item_key_kakera", 1},
          {"slot", 1},
          {"slot_start", 3},
          {"item", {1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0}}}}},
       intoStage()},
      {"tavern, door key found",
       {{"gameSelect", selectGame(2)},
        {"tavernData",
         {{"game_joutai", 1},
          {"item_driver", 1},
          {"woodbox_kanagu", 1},
          {"bottle", 1},
          {"slot", 1},
          {"item_handle", 2},
          {"item_handle_hajime", 1},
          {"item_saikoro", 2},
          {"item_sennnuki", 1},
          {"item_key_kakera", 1},
          {"minibox_key", 1},
          {"wall_key", 1},
          {"item_sugoroku", 1},
          {"bank_key", 5},
          {"bank_hikidasi_ue", 1},
          {"item_key", 1},
          {"item", {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1}}}}},
       intoStage()},
      // The tavern's shelf and reel machine.
      {"tavern, wooden box unlocked, screwdriver held",
       {{"gameSelect", selectGame(2)},
        {"tavernData",
         {{"game_joutai", 1}, {"woodbox_key", 1}, {"item_driver", 1}, {"item", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}}},
       intoStage()},
      {"tavern, machine on the shelf, coin held",
       {{"gameSelect", selectGame(2)},
        {"tavernData",
         {{"game_joutai", 1},
          {"woodbox_key", 1},
          {"woodbox_kanagu", 1},
          {"item_kanagu", 1},
          {"item_driver", 1},
          {"slot", 1},
          {"item_coin", 1},
          {"item", {0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}}}}},
       intoStage()},
      {"tavern, reels left turning, handle off",
       {{"gameSelect", selectGame(2)},
        {"tavernData",
         {{"game_joutai", 1},
          {"woodbox_key", 1},
          {"slot", 1},
          {"slot_start", 1},
          {"item_coin", 2},
          {"slot_neji", 1},
          {"item_handle", 1},
          {"item_handle_hajime", 1},
          {"item_driver", 1},
          {"item_saikoro", 1},
          {"item", {0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}}},
       intoStage()},
      // The abandoned building: its first view, until its stage adds rows of its own.
      {"abandoned begun", {{"gameSelect", selectGame(3)}, {"concreateData", {{"game_joutai", 1}}}}, intoStage()},
      // The abandoned building: items to work on their pages, the ladder up,
      // the exit door unlocked.
      {"abandoned, items to examine",
       {{"gameSelect", selectGame(3)},
        {"concreateData",
         {{"game_joutai", 1},
          {"item_omori1", 1},
          {"item_omori2", 1},
          {"item_bouennkyou", 1},
          {"item_memo", 1},
          {"item_hasami", 1},
          {"item_monosasi", 1},
          {"item_omori4", 1},
          {"item", {1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}}}}},
       intoStage()},
      {"abandoned, ladder up and the exit key found",
       {{"gameSelect", selectGame(3)},
        {"concreateData",
         {{"game_joutai", 1},
          {"hasigo", 1},
          {"himo_omori", 1},
          {"bigbox_key", 1},
          {"item_hasigo", 1},
          {"item_omori1", 1},
          {"item_omori2", 1},
          {"item_last_key", 1},
          {"item", {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0}}}}},
       intoStage()},
      {"abandoned, exit door unlocked",
       {{"gameSelect", selectGame(3)},
        {"concreateData",
         {{"game_joutai", 1},
          {"last_door", 1},
          {"item_last_key", 1},
          {"item", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}}}}},
       intoStage()},
  };
  return rows;
}

// Either no files come out or all five do. "antique begun" patches only gameSelect and
// antiqueData, yet the result also holds isFirstAccess, tavernData and concreateData at their
// defaults.
std::map<std::string, std::string> startFiles(const StartRecord& row) {
  std::map<std::string, std::string> out;
  // A first launch must find no saves, so this row gets an empty map and not a set of default
  // files.
  if (row.files.empty()) return out;
  // The defaults come from the game's own functions, so a field added there reaches the rows with
  // no edit here. The three stage names must be ones that stageDefaults knows, since its results
  // are dereferenced directly.
  const std::map<std::string, Json> base = {
      {"isFirstAccess", game::initSaveDataT::firstAccessDefaults()},
      {"gameSelect", game::initSaveDataT::gameSelectDefaults()},
      {"antiqueData", *game::stageDefaults("antiqueData")},
      {"tavernData", *game::stageDefaults("tavernData")},
      {"concreateData", *game::stageDefaults("concreateData")},
  };
  // The walk goes over the defaults, not over the row's files, so a row can only patch names
  // listed in base; a new save record needs an entry there first.
  for (const auto& [name, record] : base) {
    // The patch works in place and base is const, hence the copy.
    Json r = record;
    // For "tavern begun", tavernData gets {"game_joutai":1} laid over it: that field becomes 1 and
    // the others stay. A name the row doesn't mention skips the patch and goes out as pure
    // defaults.
    if (auto it = row.files.find(name); it != row.files.end()) r.merge_patch(it->second);
    out[name] = r.dump();
  }
  return out;
}

}  // namespace monkey
