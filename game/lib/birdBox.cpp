#include "lib/birdBox.h"

#include <variant>

#include "engine/engine.h"
#include "engine/log.h"

namespace game::birdBox {

namespace {

// Callers dereference pointers and optionals straight after their check, which relies on this
// never returning.
[[noreturn]] void fatal(const std::string& message) { eng::fatal(message); }

// A record is read from, and written to, the documents folder only: a name
// that could reach elsewhere is refused.
bool safeName(const std::string& name) {
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos) {
    eng::warn() << "birdBox: refused file name \"" << name << "\"";
    return false;
  }
  return true;
}

// One part of a key path: nothing, an index (from 1) or a field name.
struct Nothing {};
using Key = std::variant<Nothing, size_t, std::string>;

// A first digit from 1 to 9 makes the part an index: "12" gives 12, while "3a" gives Nothing,
// which matches no element. "0" and the empty part stay field names. At most nine digits are
// taken, so the sum fits even a 32-bit size_t.
Key keyOf(const std::string& part) {
  if (part.empty() || part[0] < '1' || part[0] > '9') return part;
  if (part.size() > 9) return Nothing{};  // no list is that long
  size_t n = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return Nothing{};
    n = n * 10 + static_cast<size_t>(c - '0');
  }
  return n;
}

// The result points into `table`, so it is valid only while that tree stands. A field holding null
// counts as absent.
eng::Json* find(eng::Json& table, const Key& k) {
  if (const auto* n = std::get_if<size_t>(&k)) {
    if (table.is_array() && *n >= 1 && *n <= table.size()) return &table[*n - 1];
    return nullptr;
  }
  if (const auto* s = std::get_if<std::string>(&k)) {
    if (!table.is_object()) return nullptr;
    auto it = table.find(*s);
    if (it == table.end() || it->is_null()) return nullptr;
    return &*it;
  }
  return nullptr;
}

bool isTable(const eng::Json& j) { return j.is_object() || j.is_array(); }

struct Path {
  Key a, b, c;
  bool hasB = false, hasC = false;
};

// Split at the first "!", and the rest once more at its first "!".
Path split(const std::string& raw) {
  Path p;
  // "item!3!x" gives item, 3 and x; a further "!" stays in the last part, so "a!b!c!d" ends in the
  // name "c!d".
  auto first = raw.find('!');
  p.a = keyOf(raw.substr(0, first));
  if (first == std::string::npos) return p;
  std::string rest = raw.substr(first + 1);
  auto second = rest.find('!');
  p.hasB = true;
  p.b = keyOf(rest.substr(0, second));
  if (second == std::string::npos) return p;
  p.hasC = true;
  p.c = keyOf(rest.substr(second + 1));
  return p;
}

// Whether the text nests deeper than `limit`: counted before parsing, so
// that a hostile file never reaches the parser or the copies of its tree.
bool nestedDeeper(const std::string& text, int limit) {
  // With limit 3, {"a":{"b":[]}} passes, and one more level inside it returns true. Brackets
  // within strings do not count, and `escaped` keeps an escaped quote from ending the string.
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

FileState readState(const std::string& name) {
  FileState s;
  auto text = eng::E().files().read(name);
  if (!text) {
    if (eng::E().files().exists(name)) {
      s.kind = FileState::Damaged;
      s.why = "cannot be read (not a regular file, larger than 1 MB, or no permission)";
    }
    return s;
  }
  // Damaged holds from here until the checks below have passed, so each early return adds only its
  // reason.
  s.kind = FileState::Damaged;
  if (nestedDeeper(*text, kMaxDepth)) {
    s.why = "is nested deeper than a record";
    return s;
  }
  // The last argument turns exceptions off: bad text comes back as a discarded value.
  eng::Json j = eng::Json::parse(*text, nullptr, false);
  if (j.is_discarded()) {
    s.why = "is not JSON";
    return s;
  }
  if (!isTable(j)) {
    s.why = "is not a record";
    return s;
  }
  s.kind = FileState::Record;
  s.record = std::move(j);
  return s;
}

std::optional<eng::Json> readRecord(const std::string& name) {
  auto& held = eng::E().files().held;
  if (auto it = held.find(name); it != held.end()) return eng::Json::parse(it->second.content);
  FileState s = readState(name);
  if (s.kind != FileState::Record) return std::nullopt;
  return std::move(s.record);
}

void write(const std::string& name, const eng::Json& record) {
  // The store replaces the file in one step; a failed write keeps the old
  // file and has already logged it. A record the run plays from memory stays
  // there until it reaches its file, or for good where the file must stay.
  eng::Files& files = eng::E().files();
  const std::string text = record.dump();
  auto it = files.held.find(name);
  if (it != files.held.end() && it->second.keepFile) {
    it->second.content = text;
  } else if (files.write(name, text)) {
    files.held.erase(name);
  } else if (it != files.held.end()) {
    it->second.content = text;
  }
}

// A free name for a damaged file's copy: the first of the few not taken, or,
// all taken, the last once the oldest went and the others moved up.
std::optional<std::string> freeCopyName(const std::string& name) {
  eng::Files& files = eng::E().files();
  for (int n = 0; n < kDamagedCopies; ++n)
    if (!files.exists(damagedCopyName(name, n))) return damagedCopyName(name, n);
  if (!files.remove(damagedCopyName(name, 0))) return std::nullopt;
  for (int n = 1; n < kDamagedCopies; ++n)
    if (!files.moveAside(damagedCopyName(name, n), damagedCopyName(name, n - 1))) return std::nullopt;
  return damagedCopyName(name, kDamagedCopies - 1);
}

std::string asText(const eng::Json& v) {
  if (v.is_null()) return "nil";
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

}  // namespace

void setFile(const std::string& name, const eng::Json& record) {
  if (name.empty() || record.is_null()) fatal("birdBox: No Parameter!!");
  if (!isTable(record)) fatal("birdBox: Parameter is no Table data!!");
  if (!safeName(name)) return;
  write(name, record);
}

// A plain first field is returned whatever follows it, and a missing second part gives the whole
// first table, but a missing third part gives nothing. For {"item":[4,5]}, "item!2" gives 5 and
// "item!9" gives [4,5].
std::optional<eng::Json> getValue(const std::string& name, const std::string& path) {
  if (name.empty()) fatal("birdBox.getValue: No Parameter!!");
  if (!safeName(name)) return std::nullopt;
  auto record = readRecord(name);
  if (!record || path.empty()) return record;

  const Path p = split(path);
  eng::Json* a = find(*record, p.a);
  if (!a) return std::nullopt;
  if (!isTable(*a)) return *a;
  eng::Json* b = p.hasB ? find(*a, p.b) : nullptr;
  if (!b) return *a;
  if (!p.hasC) return *b;
  eng::Json* c = find(*b, p.c);
  if (!c) return std::nullopt;
  return *c;
}

// Adds no fields or list elements: with {"item":[0,1]}, "item!2" and 7 write [0,7], while "item!3"
// is fatal.
void save(const std::string& name, const std::string& path, const eng::Json& value) {
  // A null is refused because find treats it as absent, so a saved one could not be reached again.
  if (name.empty() || path.empty() || value.is_null()) {
    fatal("birdBox.save:Error fileName:" + (name.empty() ? std::string("nil") : name) + " rawKey " +
          (path.empty() ? std::string("nil") : path) + " rawValue " + asText(value));
  }
  // A refused name leaves `record` empty too, and ends in the same fatal as a missing or damaged
  // file.
  auto record = safeName(name) ? readRecord(name) : std::nullopt;
  if (!record) fatal("birdBox.save: " + name + " is not Found!!");

  const Path p = split(path);
  eng::Json* a = find(*record, p.a);
  if (!a) fatal("birdBox.save: Key is Nothing!");

  if (p.hasB && isTable(*a)) {
    eng::Json* b = find(*a, p.b);
    if (p.hasC) {
      eng::Json* c = b && isTable(*b) ? find(*b, p.c) : nullptr;
      if (!c) fatal("birdBox.save: element is nil");
      *c = value;
    } else {
      if (!b) fatal("birdBox.save: element is nil");
      *b = value;
    }
    write(name, *record);
    return;
  }
  if (!p.hasB && !isTable(*a)) {
    *a = value;
    write(name, *record);
    return;
  }
  // A table for a table field, or over a plain field: the whole field goes.
  if (isTable(value)) {
    *a = value;
    write(name, *record);
  }
}

FileState inspect(const std::string& name) {
  // To the caller, a refused name looks the same as a missing file.
  if (name.empty() || !safeName(name)) return {};
  return readState(name);
}

std::string damagedCopyName(const std::string& name, int n) {
  return name + ".damaged" + (n == 0 ? std::string() : "." + std::to_string(n));
}

void replaceDamaged(const std::string& name, const eng::Json& record, const std::string& why) {
  eng::Files& files = eng::E().files();
  auto playFromMemory = [&](const std::string& because) {
    files.held[name] = {record.dump(), true};
    eng::warn() << "birdBox: " << name << " " << why << "; " << because
                << ", so it is left as it is and the game plays from memory";
  };
  const std::optional<std::string> copy = freeCopyName(name);
  // A second name for the file while it stays where it is; only what cannot
  // have one (a folder) is moved, and comes back should the write fail.
  bool moved = false;
  if (!copy || !(files.keepCopy(name, *copy) || (moved = files.moveAside(name, *copy)))) {
    playFromMemory("no copy of it could be kept");
    return;
  }
  if (files.write(name, record.dump())) {
    files.held.erase(name);
    eng::warn() << "birdBox: " << name << " " << why << "; its bytes are kept in " << *copy;
    return;
  }
  // The file stays as it stood: a folder comes back, a copy stays beside it
  // for when a later save gets through.
  files.held[name] = {record.dump(), false};
  if (moved && files.moveAside(*copy, name)) {
    eng::warn() << "birdBox: " << name << " " << why
                << "; it could not be written anew, so it is left as it is and the game plays from memory";
  } else {
    eng::warn() << "birdBox: " << name << " " << why << "; its bytes are kept in " << *copy
                << ", but it could not be written anew, so the game plays from memory";
  }
}

}  // namespace game::birdBox
