// The fields of the save records, one table per record: each row a field,
// its default and the values it may take. The default records are built from
// these tables, and a record read from a file is held to them: a field
// outside its values takes its default. A stage that gives a field a new
// value adds it here.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace game::recordFields {

// The values a field may take: listed whole numbers, or any whole number
// (for the fields that nothing reads or writes, which keep what they hold).
struct Values {
  std::vector<int> list;  // empty: any whole number
  bool allows(long long v) const;
};
Values anyNumber();
Values upTo(int last);  // 0 to last
Values of(std::initializer_list<int> values);

struct Field {
  std::string name;
  int def = 0;
  Values values;
  // Not in the default record: absent until a view writes it, and kept as
  // it stands, whatever it holds.
  bool optional = false;
};

struct Table {
  std::string file;
  std::vector<Field> fields;     // in the order of the defaults
  std::vector<Values> itemSlots;  // `item`, slot 1 first (each 0 by default); empty: no `item`
};

const Table& antique();
const Table& tavern();
const Table& concreate();
const Table& gameSelect();
// The table of a save file; null for "isFirstAccess" (a record without
// fields, whose content nothing reads) and any other name.
const Table* tableOf(const std::string& file);

// The default record: `item` first, then every field that is not optional.
eng::Json defaults(const Table& t);

// A record as read from a file, held to the table: a field that is missing,
// not a whole number or outside its values takes its default; `item` is
// padded with 0 or cut to the table's slots, each slot outside its values 0;
// optional and unknown fields are kept as they stand. Anything but a JSON
// object gives the defaults. `changed`, when given, gets the fields that
// were not already in shape.
eng::Json conform(const eng::Json& fromFile, const Table& t, std::vector<std::string>* changed = nullptr);

}  // namespace game::recordFields
