#include "data/recordFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace game::recordFields {

bool Values::allows(long long v) const {
  return list.empty() || std::find(list.begin(), list.end(), v) != list.end();
}

Values anyNumber() { return {}; }

Values upTo(int last) {
  Values v;
  for (int i = 0; i <= last; ++i) v.list.push_back(i);
  return v;
}

Values of(std::initializer_list<int> values) { return {std::vector<int>(values)}; }

namespace {

// The tables may be asked for during another file's static set-up: what they
// are built from is made on first use too.
const Values& flag() {  // 0 or 1
  static const Values v = upTo(1);
  return v;
}

// n slots that hold 0 or 1.
std::vector<Values> flags(size_t n) { return std::vector<Values>(n, flag()); }

// A whole number as the records hold them; a float that is whole counts.
// Beyond 9e15 a double no longer holds every whole number, and nothing in a
// record comes near.
std::optional<long long> whole(const eng::Json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<long long>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<long long>(d);
  }
  return std::nullopt;
}

}  // namespace

// Fields in the order of the defaults. "nothing reads or writes it" fields
// keep any whole number.
const Table& antique() {
  static const Table t{
      .file = "antiqueData",
      .fields =
          {
              {"item_zennmai", 0, flag()},
              {"item_memo", 0, flag()},
              {"item_book1", 0, upTo(2)},  // 2 placed on the shelf
              {"item_brush", 0, upTo(2)},  // 2 dipped: it became the water brush
              {"item_key", 0, flag()},
              {"item_book2", 0, upTo(2)},
              {"item_water_brush", 0, flag()},
              {"item_sukureipa", 0, flag()},
              {"item_mini_key", 0, flag()},
              {"get_item", 1, anyNumber()},
              {"bag_key", 0, flag()},
              {"side_table_key", 0, flag()},
              {"desk_left_key", 0, flag()},
              {"desk_color", 0, flag()},
              {"canvas", 0, flag()},
              {"main_floor", 0, flag()},
              {"clock_zennmai", 0, flag()},
              {"clock_key", 0, flag()},
              // Shelf slots: empty, a shelf book (1, 2), the bag book (-1), the desk book (-2).
              {"book1", 1, of({-2, -1, 0, 1, 2})},
              {"book2", 1, of({-2, -1, 0, 1, 2})},
              {"book3", 1, of({-2, -1, 0, 1, 2})},
              {"book4", 0, of({-2, -1, 0, 1, 2})},
              {"book5", 0, of({-2, -1, 0, 1, 2})},
              {"last_key", 0, upTo(3)},  // padlock shut, opened, taken off, bolt drawn
              {"where_from", 1, anyNumber()},
              {"select_item", 0, anyNumber()},
              {"game_joutai", 0, flag()},
          },
      // Slot 3, the bag book, is 2 once the winding key was taken out of it.
      .itemSlots = {flag(), flag(), upTo(2), flag(), flag(), flag(), flag(), flag(), flag()},
  };
  return t;
}

const Table& tavern() {
  static const Table t{
      .file = "tavernData",
      .fields =
          {
              {"item_sennnuki", 0, flag()},
              {"item_saikoro", 0, upTo(2)},  // 2 in the bank lock
              {"item_driver", 0, flag()},
              {"item_kanagu", 0, upTo(3)},  // 2 laid on the hatch, 3 screwed on
              {"item_handle", 0, upTo(2)},  // 2 in the bank lock
              {"item_handle_hajime", 0, flag()},
              {"item_memo1", 0, flag()},
              {"item_match", 0, flag()},
              {"item_coin", 0, upTo(2)},  // 2 in the reel machine
              {"item_memo2", 0, flag()},
              {"item_sugoroku", 0, flag()},
              {"item_key_kakera", 0, flag()},
              {"item_gattai_key", 0, anyNumber()},
              {"item_key", 0, flag()},
              {"get_item", 1, anyNumber()},
              {"iti_jouhou", 1, of({1, 2, 3, 4, 5, 6, 7, 8, 9})},  // the last of nine views built
              {"bottle", 0, flag()},
              {"bottle_alcohol", 0, flag()},
              {"minibox_key", 0, flag()},
              {"woodbox_kanagu", 0, flag()},
              {"woodbox_key", 0, flag()},
              {"slot", 0, flag()},
              {"slot_neji", 0, flag()},
              {"bank_key", 0, upTo(5)},  // the bank lock's six states
              {"bank_hikidasi_sita", 0, flag()},
              {"bank_hikidasi_ue", 0, flag()},
              {"coin_tounyuu", 0, flag()},
              {"bank_hikidasi_sound", 0, upTo(2)},  // not due, due, played
              {"wall_key", 0, flag()},
              {"slot_start", 0, upTo(3)},  // not played, pulled, stopped, key bit fallen
              {"last_key", 0, flag()},
              {"game_joutai", 0, flag()},
              {"select_item", 0, anyNumber()},
          },
      // Slot 5, the handle, is 2 while the dice sits in its socket.
      .itemSlots = [] {
        std::vector<Values> slots = flags(14);
        slots[4] = upTo(2);
        return slots;
      }(),
  };
  return t;
}

const Table& concreate() {
  static const Table t = [] {
    Table c{
        .file = "concreateData",
        .fields =
            {
                {"item_omori1", 0, flag()},
                {"item_omori2", 0, flag()},
                {"item_hasigo", 0, flag()},
                {"item_bouennkyou", 0, flag()},
                {"item_memo", 0, flag()},
                {"item_hasami", 0, flag()},
                {"item_himo", 0, flag()},
                {"item_omori3", 0, flag()},
                {"item_key", 0, anyNumber()},  // reserved: nothing reads or writes it
                {"item_monosasi", 0, flag()},
                {"item_omori4", 0, flag()},
                {"item_last_key", 0, flag()},
                {"item_mini_key", 0, anyNumber()},
                {"item_magnet", 0, anyNumber()},
                {"item_g_key", 0, anyNumber()},
                {"item_syasin2", 0, anyNumber()},
                {"item_gen", 0, anyNumber()},
                {"item_omori_gen", 0, anyNumber()},
                {"bigbox_key", 0, flag()},
                {"hasigo", 0, flag()},
                {"himo_omori", 0, upTo(2)},  // hangs free, holds the high door, cut
                {"bigbox_sita_key", 0, flag()},
                {"bank_key", 0, flag()},
                {"bank_maru", 0, flag()},
                {"put_space1", 0, upTo(4)},  // empty or weight 1 to 4
                {"put_space2", 0, upTo(4)},
                {"put_space3", 0, upTo(4)},
                {"put_space4", 0, upTo(4)},
                {"bank_down", 0, flag()},
                {"key_get", 0, anyNumber()},
                {"game_joutai", 0, flag()},
                // Written by the views only: absent means locked, and so does any value but 1.
                {"last_door", 0, anyNumber(), true},
                {"game_start", 0, anyNumber(), true},
            },
        .itemSlots = flags(18),
    };
    // Slots 17 and 18 are reserved and stay 0.
    c.itemSlots[16] = c.itemSlots[17] = of({0});
    return c;
  }();
  return t;
}

const Table& gameSelect() {
  static const Table t{
      .file = "gameSelect",
      .fields =
          {
              {"game", 1, of({1, 2, 3})},  // antique shop, tavern, abandoned building
              {"antique_clear", 0, flag()},
              {"tavern_clear", 0, flag()},
              {"concreate_clear", 0, flag()},
          },
      .itemSlots = {},
  };
  return t;
}

const Table* tableOf(const std::string& file) {
  for (const Table* t : {&antique(), &tavern(), &concreate(), &gameSelect()})
    if (t->file == file) return t;
  return nullptr;
}

eng::Json defaults(const Table& t) {
  eng::Json r = eng::Json::object();
  if (!t.itemSlots.empty()) r["item"] = std::vector<int>(t.itemSlots.size(), 0);
  for (const Field& f : t.fields)
    if (!f.optional) r[f.name] = f.def;
  return r;
}

eng::Json conform(const eng::Json& fromFile, const Table& t, std::vector<std::string>* changed) {
  auto note = [changed](const std::string& field) {
    if (changed) changed->push_back(field);
  };
  if (!fromFile.is_object()) {
    note("(not a record)");
    return defaults(t);
  }
  eng::Json out = fromFile;
  if (!t.itemSlots.empty()) {
    const auto have = fromFile.find("item");
    const bool list = have != fromFile.end() && have->is_array();
    bool shaped = list && have->size() == t.itemSlots.size();
    eng::Json item = eng::Json::array();
    for (size_t i = 0; i < t.itemSlots.size(); ++i) {
      std::optional<long long> v;
      if (list && i < have->size()) v = whole((*have)[i]);
      const bool ok = v && t.itemSlots[i].allows(*v);
      shaped = shaped && ok;
      item.push_back(ok ? *v : 0);
    }
    if (!shaped) note("item");
    out["item"] = std::move(item);
  }
  for (const Field& f : t.fields) {
    if (f.optional) continue;
    const auto have = fromFile.find(f.name);
    std::optional<long long> v;
    if (have != fromFile.end()) v = whole(*have);
    if (v && f.values.allows(*v)) {
      out[f.name] = *v;
    } else {
      note(f.name);
      out[f.name] = f.def;
    }
  }
  return out;
}

}  // namespace game::recordFields
