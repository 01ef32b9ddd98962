/*
 * Keeps one process-wide Settings value. load() resets it to the built-in addresses and, when an
 * engine is current and the file opens, replaces it with the result of parse(). There take()
 * overwrites one address at a time, so a bad value costs just its own key.
 */
#include "config.h"

#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"

namespace game::config {

namespace {

Settings g_settings;

bool webAddress(const std::string& s) {
  return (s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0) && s.size() > 8 &&
         s.find_first_of(" \t\r\n\"'<>") == std::string::npos;
}

void take(const eng::Json& from, const char* key, std::string& into) {
  if (!from.is_object() || !from.contains(key)) return;
  const eng::Json& v = from[key];
  if (v.is_string() && webAddress(v.get<std::string>())) {
    into = v.get<std::string>();
  } else {
    eng::warn() << "config: ignored \"" << key << "\" (not a web address)";
  }
}

}  // namespace

std::string Settings::bbsAddress(int stage) const {
  switch (stage) {
    case 1: return bbsAntique;
    case 2: return bbsTavern;
    case 3: return bbsConcreate;
    default: return {};
  }
}

const Settings& settings() { return g_settings; }

Settings parse(const std::string& text) {
  Settings s;
  // With exceptions switched off by the last argument, malformed text comes back as a discarded
  // value, which the next check catches.
  eng::Json j = eng::Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    eng::warn() << "config: config.json is not a JSON object; built-in values kept";
    return s;
  }
  if (j.contains("bbs")) {
    const eng::Json& b = j["bbs"];
    take(b, "antique", s.bbsAntique);
    take(b, "tavern", s.bbsTavern);
    take(b, "concreate", s.bbsConcreate);
  }
  take(j, "houseAdOrigin", s.houseAdOrigin);
  while (s.houseAdOrigin.size() > 8 && s.houseAdOrigin.back() == '/') s.houseAdOrigin.pop_back();
  return s;
}

void load() {
  // Resetting first means that a repeated load without a file returns to the built-in values.
  g_settings = Settings{};
  if (!eng::Engine::hasCurrent()) return;
  std::ifstream in(eng::E().device().assetPath("config.json"), std::ios::binary);
  if (!in) return;  // optional
  std::ostringstream ss;
  ss << in.rdbuf();
  g_settings = parse(ss.str());
}

}  // namespace game::config
